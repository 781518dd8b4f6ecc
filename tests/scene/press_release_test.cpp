/*
 * Checks how mouse messages sent to the view turn into presses, clicks and hovers on the current
 * scene. The fixture starts the app, makes a recording scene current and gives it two buttons.
 * Each test then sends presses, moves and releases, and reads what the scene recorded and which
 * look the buttons were given.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/message_queue.h"
#include "platform/messages.h"
#include "support/recording_scene.h"
#include "support/test_app.h"
#include "view/vw.h"

namespace {

using namespace platform;

// An opaque 40 x 20 button whose pressed look the test can see.
class TestButton : public CPhasedSprite {
  public:
    TestButton(int x, int y) {
        Create(40, 20);
        // Filling by stride rather than by width covers any row padding too. The one pixel of
        // colour 0 must be in place before ResetTransparency, since the last test expects exactly
        // that corner to be missed.
        std::memset(GetPixels(), 1, static_cast<size_t>(RowStride()) * 20);
        *PixelAddress(0, 0) = 0;  // the see-through colour, used nowhere else
        ResetTransparency();
        SetPosition(x, y);
    }
    // Returns 1 only when the look changes, so setting the same state twice reports no change the
    // second time.
    int SetPressed(int p) override {
        if (p == pressed) return 0;
        pressed = p;
        return 1;
    }
    int pressed = 0;
};

class PressReleaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.Start());
        t.app->SwitchScene(&scene, 0);
        scene.m_sprites.Insert(a);
        scene.m_sprites.Insert(b);
        view = t.app->m_pView;
    }
    void Down(int x, int y) { Queue().Send(view, WM_LBUTTONDOWN, 1, MakePointParam(x, y)); }
    void Up(int x, int y) { Queue().Send(view, WM_LBUTTONUP, 0, MakePointParam(x, y)); }
    void Move(int x, int y) { Queue().Send(view, WM_MOUSEMOVE, 1, MakePointParam(x, y)); }

    TestApp t;
    RecordingScene scene;
    TestButton* a = new TestButton(100, 100);
    TestButton* b = new TestButton(300, 100);
    CVw* view = nullptr;
};

TEST_F(PressReleaseTest, PressAndReleaseOnOneButtonClicksIt) {
    Down(110, 110);
    EXPECT_EQ(a->pressed, 1);
    Up(120, 110);
    EXPECT_EQ(scene.clicks, std::vector<CSprite*>({a}));
    EXPECT_EQ(a->pressed, 0) << "a click the scene did not take un-presses the button";
}

TEST_F(PressReleaseTest, MovingOffAndBackFollowsThePointerAndOnlyReleasingOnItClicks) {
    Down(110, 110);
    Move(200, 110);
    EXPECT_EQ(a->pressed, 0);
    Up(200, 110);
    EXPECT_TRUE(scene.clicks.empty());

    Down(110, 110);
    Move(200, 110);
    Move(139, 119);  // the last pixel inside: right and bottom are exclusive
    EXPECT_EQ(a->pressed, 1);
    Up(139, 119);
    EXPECT_EQ(scene.clicks, std::vector<CSprite*>({a}));
}

TEST_F(PressReleaseTest, ReleasingOnAnotherButtonClicksNeither) {
    // No move comes between press and release, so the release alone has to notice that the pointer
    // is on b and un-press a.
    Down(110, 110);
    Up(310, 110);
    EXPECT_TRUE(scene.clicks.empty());
    EXPECT_EQ(a->pressed, 0);
    EXPECT_EQ(b->pressed, 0);
}

TEST_F(PressReleaseTest, AClickTheSceneTakesLeavesTheButtonToTheScene) {
    scene.clickResult = 1;
    Down(110, 110);
    Up(110, 110);
    EXPECT_EQ(a->pressed, 1);
    EXPECT_EQ(scene.m_pPressed, a);
}

TEST_F(PressReleaseTest, HoverRepeatsOverASpriteAndEndsOnceWhenThePointerLeaves) {
    Move(110, 110);
    Move(111, 110);
    // Going straight from a to b ends the hover on a before the one on b begins: {a, 0}, then {b,
    // 1}. The last move is over no sprite and adds no entry.
    Move(310, 110);
    Move(500, 400);
    Move(501, 400);
    using Hover = std::pair<CSprite*, int>;
    EXPECT_EQ(scene.hovers, std::vector<Hover>({{a, 1}, {a, 1}, {a, 0}, {b, 1}, {b, 0}}));
}

TEST_F(PressReleaseTest, TransparentPixelsAndDisabledSpritesAreNotHit) {
    Down(100, 100);  // the see-through top-left pixel of a
    Up(100, 100);
    b->SetEnabled(0);
    Down(310, 110);
    Up(310, 110);
    EXPECT_TRUE(scene.clicks.empty());
}

}  // namespace
