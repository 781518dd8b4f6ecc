/*
 * Drives the stage 2 scene directly inside a test application, setting the clock and handing over
 * ticks and keys by hand. The fixture enters the stage and accepts the explanation, so each test
 * starts in song 0 before its first pass; a row tick then begins the pass. The tests read and
 * sometimes set the scene's own fields, which lets them jump to a late song or a replay without
 * playing up to it. Time moves only when a test sets it, so a key acts at the last time set.
 */
#include "stages/stage2/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "support/test_app.h"

namespace {

// Stage 2 on the application with the generated tree (the tests run beside Data), its ticks
// handed to the scene at the times the test sets.
class Stage2Test : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.Start());
        t.app->m_currentUser = 0;
        t.app->OnSceneCommand(ID_STAGE2, 0);
        s = dynamic_cast<CStage2Scene*>(t.app->m_pScene);
        ASSERT_NE(s, nullptr);
        // The time must be set before the click, because the song begins at the clock's present
        // value.
        At(1000);
        s->OnClick(s->accountYes);  // song 0 begins
        ASSERT_EQ(s->songIndex, 0);
    }
    // Moves the clock alone; the scene notices nothing until a tick or a key is handed to it.
    void At(uint32_t ms) { t.clock.now = ms; }
    void TickAt(uint32_t ms) {
        At(ms);
        s->OnTick();
    }
    void Key(char letter) { s->OnKeyDown(letter); }
    // The first tick of a row at ms (the scene alternates row and second ticks).
    void RowTickAt(uint32_t ms) {
        // Forces the next tick to count as a row tick, whichever half of the pair was due. Passes
        // begin and end on row ticks only.
        s->rowPhase = 0;
        TickAt(ms);
    }
    // Follows songIndex: after the tick that ends a song this is already the next song's length.
    uint32_t LoopLength() const { return stage2::kSongs[s->songIndex].loopLength; }
    // Counts trace lines by a part of the path, so a folder counts everything in it and an empty
    // string counts every sound.
    int Plays(const std::string& what) {
        const std::vector<std::string> lines = t.TraceLines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find("sound play " + what) != std::string::npos;
            }));
    }
    // Plays song 0's first pass: its music starts on the first tick, at 1067 ms.
    uint32_t BeginPass() {
        // The song began at 1000 ms, and its first tick is 67 ms later.
        RowTickAt(1067);
        EXPECT_EQ(s->loopStart, 1067u);
        return s->loopStart;
    }

    TestApp t;
    // Borrowed from the application, which holds the scene; it is valid only while that scene is
    // the current one.
    CStage2Scene* s = nullptr;
};

TEST_F(Stage2Test, APassEndsOnTheFirstRowTickAfterItsLengthNotARowEarly) {
    const uint32_t start = BeginPass();
    // Without a right letter the pass would start over at its end, and the song would not change.
    Key('A');
    RowTickAt(start + LoopLength() - 1);
    EXPECT_EQ(s->songIndex, 0) << "a millisecond short of the pass";
    RowTickAt(start + LoopLength());
    EXPECT_EQ(s->songIndex, 1);
    EXPECT_EQ(s->points, 1000);
    EXPECT_EQ(s->chosenLetters[0], 'A' - 'A');
}

TEST_F(Stage2Test, TheSongsPointsComeFromItsFirstRightPress) {
    const uint32_t start = BeginPass();
    Key('B');  // song 2's
    Key('C');
    Key('G');  // right, third press
    // The last letter decides whether the pass may end the song, while the first right press
    // decides the points; this press separates the two.
    Key('D');  // wrong again: the pass ends without the song
    RowTickAt(start + LoopLength());
    EXPECT_EQ(s->songIndex, 0);
    Key('R');  // right again: the points still count from the third press
    RowTickAt(start + 2 * LoopLength());
    EXPECT_EQ(s->songIndex, 1);
    EXPECT_EQ(s->points, 800);
    // The letter kept for the replay is also the first right one, G, and not the later R.
    EXPECT_EQ(s->chosenLetters[0], 'G' - 'A');

    RowTickAt(start + 2 * LoopLength() + 67);
    for (int i = 0; i < 10; ++i) Key('A');  // ten wrong letters, then the right one
    Key('N');
    RowTickAt(start + 2 * LoopLength() + 67 + stage2::kSongs[1].loopLength);
    EXPECT_EQ(s->songIndex, 2);
    EXPECT_EQ(s->points, 800) << "an eleventh press gives nothing";
}

TEST_F(Stage2Test, ALetterJoinsThePhraseAtThePassesRowAndANewPassStartsItFromTheHead) {
    const uint32_t start = BeginPass();
    CScore* phrase = s->letterCharts['A' - 'A'].get();
    const double elapse = phrase->GetElapse();
    // Half a row past the boundary, so that cutting the time to whole milliseconds cannot land in
    // row 4.
    At(start + static_cast<uint32_t>(5.5 * elapse));
    Key('A');
    ASSERT_TRUE(s->letterPos);
    EXPECT_EQ(phrase->GetAt(s->letterPos), phrase->GetAt(phrase->FindIndex(5)));
    // One full phrase length wraps to row 0. Rounding up matters: a fraction of a millisecond less
    // would still be the last row.
    At(start + static_cast<uint32_t>(std::ceil(phrase->GetRowCount() * elapse)));
    Key('A');
    EXPECT_FALSE(s->letterPos) << "row 0 joins from the head";
    // A wrong letter last: the pass goes on, and the new pass starts the phrase at its head.
    At(start + 100);
    Key('B');
    At(start + static_cast<uint32_t>(7.2 * elapse));
    Key('B');
    // The tick that starts the new pass also strikes row 0, so the position already stands at row
    // 1 and not at the 7 the press had joined.
    RowTickAt(start + LoopLength());
    EXPECT_EQ(s->loopStart, start + LoopLength());
    CScore* b = s->letterCharts['B' - 'A'].get();
    ASSERT_TRUE(s->letterPos);
    EXPECT_EQ(b->GetAt(s->letterPos), b->GetAt(b->FindIndex(1))) << "row 0 was just played";
}

TEST_F(Stage2Test, TheFiguresStandStillUntilARightLetterPlays) {
    uint32_t now = BeginPass();
    for (int i = 0; i < 20; ++i) TickAt(now += 67);
    for (CPhasedSprite* nubla : s->nublaSprites) EXPECT_EQ(nubla->GetPhase(), 0);
    EXPECT_EQ(s->spiral->GetPhase(), 0);
    Key('B');  // wrong: still nothing
    for (int i = 0; i < 4; ++i) TickAt(now += 67);
    EXPECT_EQ(s->spiral->GetPhase(), 0);
    // X belongs to song 0, so the figures start to move; the spiral and the wobbet go one phase a
    // tick, 4 in four ticks.
    Key('X');
    for (int i = 0; i < 4; ++i) TickAt(now += 67);
    EXPECT_EQ(s->spiral->GetPhase(), 4);
    EXPECT_EQ(s->wobbet->GetPhase(), 4);
    int moved = 0;
    // The sum is enough because the test does not fix which of the nubla sprites moves.
    for (CPhasedSprite* nubla : s->nublaSprites) moved += nubla->GetPhase();
    EXPECT_GT(moved, 0);
}

TEST_F(Stage2Test, WithEverythingOpenASongWithoutARightLetterScoresNothingAndReplaysAsMusic) {
    t.app->m_unlockAll = 1;
    const uint32_t start = BeginPass();
    RowTickAt(start + LoopLength());
    EXPECT_EQ(s->songIndex, 1);
    EXPECT_EQ(s->points, 0);
    EXPECT_EQ(s->chosenLetters[0], -1);
    s->replayMode = 1;
    // NextSong steps the index before it starts a song, so -1 leads to song 0.
    s->songIndex = -1;
    s->NextSong();
    EXPECT_EQ(s->letterChart, nullptr) << "music alone";
    // Counted before the tick, so that only strikes made by the replay's pass could change the
    // number.
    const int phrases = Plays("Data\\Scene2\\SoundSource");
    RowTickAt(start + 2 * LoopLength());
    EXPECT_EQ(Plays("Data\\Scene2\\SoundSource"), phrases);
    EXPECT_GT(Plays("Data\\Scene2\\F1_Bgm.wav"), 1);
}

TEST_F(Stage2Test, LettersAfterTheSixthSongDoNothingButEscapeStillLeaves) {
    // Stepping on from the last song, index 5, leaves the index at 6, which means that no song is
    // playing.
    s->songIndex = 5;
    s->NextSong();  // after the sixth song: the points blink
    ASSERT_EQ(s->scoreBlinking, 1);
    uint32_t now = 5000;
    // Half-second steps match the blink; the replay question is up once the last of them has been
    // handed over.
    for (int i = 0; i < CPlayScene::kBlinkTicks; ++i) TickAt(now += 500);
    ASSERT_TRUE(s->replayPanel->IsVisible()) << "the replay question";
    const int sounds = Plays("");
    const int presses = s->pressCount;
    Key('A');
    Key('S');
    EXPECT_EQ(s->pressCount, presses);
    EXPECT_EQ(s->songIndex, 6);
    EXPECT_EQ(Plays(""), sounds);
    s->OnKeyDown(platform::VK_ESCAPE);
    const std::vector<std::string> lines = t.TraceLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("command ID_SCENE_SELECT 0") != std::string::npos;
                            }),
              1);
    // The one result comes from the end of the songs; leaving with Escape must not report a
    // second.
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find(" result 2 ") != std::string::npos; }),
              1);
}

TEST_F(Stage2Test, AfterTwentySecondsWithoutARightLetterTheReminderRestartsTheSameSong) {
    uint32_t now = BeginPass();
    s->points = 1700;  // as if earlier songs were made
    // The limit of 400 ticks, 26.8 s, only keeps a reminder that does not come from looping for
    // ever.
    for (int i = 0; i < 400 && !s->keyDownPanel->IsVisible(); ++i) TickAt(now += 67);
    ASSERT_TRUE(s->keyDownPanel->IsVisible());
    EXPECT_EQ(s->idleTicks, 0);
    s->OnClick(s->keyDownYes);
    EXPECT_FALSE(s->keyDownPanel->IsVisible());
    EXPECT_EQ(s->songIndex, 0);
    EXPECT_EQ(s->points, 1700);
    // Zero means that no pass has begun, so the next row tick starts the song's music afresh.
    EXPECT_EQ(s->loopStart, 0u);
}

}  // namespace
