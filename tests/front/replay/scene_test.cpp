/*
 * Works the replay gallery as a child would, with mouse presses and virtual-clock ticks, and
 * checks which pieces sound and how their buttons look. Enter() has the application open the scene
 * and keeps the pointer that Button() and Click() work on, so it comes first in each test. Results
 * are read from two sides: the scene's own members for looks and positions, and the application's
 * trace, through Plays(), for the sounds.
 */
#include "front/replay/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "support/test_app.h"

namespace {

// The gallery on the application with the generated tree (the tests run beside Data); the
// current child has reached stage 3 (progress 2).
class ReplayTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.Start());
        t.app->m_currentUser = 1;
        t.app->m_users[1].m_name = "민지";
        t.app->m_users[1].SetScene(2);
    }
    // Each call sets gallery again, so a reference kept from an earlier call should not be used
    // afterwards; go through gallery instead.
    CReplayScene& Enter() {
        t.app->OnSceneCommand(ID_REPLAY, 0);
        gallery = dynamic_cast<CReplayScene*>(t.app->m_pScene);
        EXPECT_NE(gallery, nullptr);
        return *gallery;
    }
    CPhasedSprite* Button(int entry) { return gallery->m_entries[entry].button; }
    // A press and release on a button's middle, as the player does it.
    void Click(int entry) {
        platform::Rect r;
        Button(entry)->GetRect(&r);
        gallery->OnLButtonDown((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        gallery->OnLButtonUp((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Gives the pieces in the order they started, over the whole trace and not since the last
    // call. The text searched for is 24 characters long, so what is left of a line is the bare
    // file name, such as "S1.wav".
    std::vector<std::string> Plays() {
        std::vector<std::string> plays;
        for (const std::string& line : t.TraceLines()) {
            const size_t at = line.find(" sound play Data\\Replay\\");
            if (at != std::string::npos) plays.push_back(line.substr(at + 24));
        }
        return plays;
    }

    TestApp t;
    CReplayScene* gallery = nullptr;
};

TEST_F(ReplayTest, TheStagesReachedAreOpenAndAClosedButtonNeitherPlaysNorLightsUp) {
    CReplayScene& g = Enter();
    // Progress 2 opens entries 0 to 4, shown in phase 1; the others stay closed in phase 0. Entry
    // 5, clicked below, is therefore the first closed one.
    for (int e = 0; e < CReplayScene::kEntries; ++e) {
        EXPECT_EQ(g.m_entries[e].open, e <= 4 ? 1 : 0) << e;
        EXPECT_EQ(Button(e)->GetPhase(), e <= 4 ? 1 : 0) << e;
    }
    Click(5);
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(g.m_pPlaying, nullptr);
    t.app->m_unlockAll = 1;
    Enter();
    for (int e = 0; e < CReplayScene::kEntries; ++e) EXPECT_EQ(gallery->m_entries[e].open, 1);
}

TEST_F(ReplayTest, APieceShowsThePlayingLookAndAnotherStartsFromItsBeginning) {
    CReplayScene& g = Enter();
    Click(2);
    EXPECT_EQ(g.m_pPlaying, Button(2));
    EXPECT_EQ(Button(2)->GetPhase(), 3);
    // The button rests at (45, 384). The playing look moves it 2 left and 4 down, while the note
    // is placed from the resting corner, at (95, 352).
    EXPECT_EQ(Button(2)->GetX(), 45 - 2);
    EXPECT_EQ(Button(2)->GetY(), 384 + 4);
    ASSERT_TRUE(g.m_pNote->IsVisible()) << "a note bobs over the piece playing";
    EXPECT_EQ(g.m_pNote->GetX(), 45 + 50);
    EXPECT_EQ(g.m_pNote->GetY(), 384 - 32);
    const int firstCell = g.m_pNote->GetPhase();
    for (int poll = 1; poll <= 4; ++poll) t.TickAt(t.clock.now + 67);
    EXPECT_NE(g.m_pNote->GetPhase(), firstCell);
    t.clock.now += 500;
    Click(0);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S3C1.wav", "S1.wav"}));
    EXPECT_EQ(Button(2)->GetPhase(), 1);
    EXPECT_EQ(Button(2)->GetX(), 45);
    EXPECT_EQ(g.m_pPlaying, Button(0));
}

TEST_F(ReplayTest, ASecondClickOnThePlayingPieceStopsIt) {
    CReplayScene& g = Enter();
    Click(2);
    t.clock.now += 300;
    Click(2);
    EXPECT_EQ(g.m_pPlaying, nullptr);
    EXPECT_FALSE(g.m_pNote->IsVisible());
    EXPECT_EQ(Button(2)->GetPhase(), 1);
    EXPECT_EQ(Button(2)->GetX(), 45);
    const std::vector<std::string> lines = t.TraceLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.ends_with("sound stop Data\\Replay\\S3C1.wav");
    }));
    Click(2);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S3C1.wav", "S3C1.wav"})) << "a third plays again";
}

TEST_F(ReplayTest, WhenThePieceEndsItsButtonComesBackWithinOnePoll) {
    CReplayScene& g = Enter();
    Click(1);
    ASSERT_EQ(g.m_pPlaying, Button(1));
    // Poll until the recording has ended (at most a few minutes of virtual time).
    uint32_t now = t.clock.now;
    // The limit is 600000 ms, about 8956 polls of 67 ms. Without it a piece that never ended would
    // hang the loop instead of failing the check after it.
    const uint32_t giveUp = now + 600000;
    while (g.m_pPlaying != nullptr && now < giveUp) {
        now += 67;
        t.TickAt(now);
    }
    EXPECT_EQ(g.m_pPlaying, nullptr);
    EXPECT_EQ(Button(1)->GetPhase(), 1);
    EXPECT_EQ(Button(1)->GetY(), 224);
}

TEST_F(ReplayTest, AfterComingBackEachButtonPlaysItsOwnPiece) {
    Enter();
    Click(0);
    Click(1);
    gallery->OnKeyDown(platform::VK_ESCAPE);
    // gallery still holds the address from the first visit; it is only compared here, not
    // followed, and the next Enter() replaces it.
    EXPECT_EQ(t.app->m_pScene == gallery, false);
    Enter();
    Click(3);
    Click(0);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"S1.wav", "S2.wav", "S3C2.wav", "S1.wav"}));
}

TEST_F(ReplayTest, APressReleasedOffItsButtonLeavesNoPressedLook) {
    CReplayScene& g = Enter();
    platform::Rect r;
    Button(0)->GetRect(&r);
    g.OnLButtonDown(r.left + 20, r.top + 20);
    EXPECT_EQ(Button(0)->GetPhase(), 3);
    // The point (5, 5) is off the button, so the release has to undo the press: phase 3 back to 1,
    // x back to 81, and no sound.
    g.OnLButtonUp(5, 5);
    EXPECT_EQ(Button(0)->GetPhase(), 1);
    EXPECT_EQ(Button(0)->GetX(), 81);
    EXPECT_TRUE(Plays().empty());
}

}  // namespace
