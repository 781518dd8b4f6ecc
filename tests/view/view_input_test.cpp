/*
 * Sends key and mouse messages straight to the view and checks what comes of them: the keys the
 * scene records, the application's unlock flag and the mouse capture. The last tests call the
 * view's list of dirty rectangles directly, whose front is the newest entry. No frame clock is
 * started, so nothing here depends on time.
 */
#include <gtest/gtest.h>

#include "platform/message_queue.h"
#include "platform/messages.h"
#include "support/recording_scene.h"
#include "support/test_app.h"
#include "view/vw.h"

namespace {

using namespace platform;

class ViewInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.Start());
        t.app->SwitchScene(&scene, 0);
        view = t.app->m_pView;
    }
    // flags travels as the message's second parameter and carries KEY_WAS_DOWN and KEY_EXTENDED.
    // Send delivers at once, so results can be checked right after it.
    void KeyDown(int key, intptr_t flags = 0) { Queue().Send(view, WM_KEYDOWN, key, flags); }

    TestApp t;
    RecordingScene scene;
    CVw* view = nullptr;
};

TEST_F(ViewInputTest, OnlyTheFirstKeyDownOfAHeldKeyReachesTheScene) {
    KeyDown(VK_RIGHT);
    KeyDown(VK_RIGHT, KEY_WAS_DOWN);
    KeyDown(VK_RIGHT, KEY_WAS_DOWN);
    EXPECT_EQ(scene.keys, std::vector<int>({VK_RIGHT}));
}

TEST_F(ViewInputTest, ControlKeysArriveAsArrowsOfTheirSide) {
    KeyDown(VK_CONTROL);
    // KEY_EXTENDED marks the right control key: without it control becomes VK_LEFT, with it
    // VK_RIGHT. Return passes unchanged.
    KeyDown(VK_CONTROL, KEY_EXTENDED);
    KeyDown(VK_RETURN);
    EXPECT_EQ(scene.keys, std::vector<int>({VK_LEFT, VK_RIGHT, VK_RETURN}));
}

TEST_F(ViewInputTest, TheThreeKeyChordOpensEverythingAndOnlyTheWholeChordDoes) {
    // keysDown is the state the view can ask for, KeyDown the message that makes it look. Two of
    // the three keys are held here, which must not be enough.
    t.services.keysDown = {VK_SHIFT, VK_TAB};
    KeyDown(VK_TAB, KEY_WAS_DOWN);
    EXPECT_EQ(t.app->m_unlockAll, 0);
    // VK_F1 + 11 is F12, the third key of the chord.
    t.services.keysDown.insert(VK_F1 + 11);
    KeyDown(VK_F1 + 11);
    EXPECT_EQ(t.app->m_unlockAll, 1);
    t.services.keysDown.clear();
    KeyDown(VK_LEFT);
    EXPECT_EQ(t.app->m_unlockAll, 1) << "the open mode is never cleared";
}

TEST_F(ViewInputTest, AReleaseReachesTheSceneOnlyAfterAPressInTheView) {
    // A release without a press before it must leave the capture off.
    Queue().Send(view, WM_LBUTTONUP, 0, MakePointParam(10, 10));
    EXPECT_FALSE(t.services.mouseCaptured);
    Queue().Send(view, WM_LBUTTONDOWN, 1, MakePointParam(10, 10));
    EXPECT_TRUE(t.services.mouseCaptured);
    // The point lies outside the view, yet the release still ends the capture that the press
    // began.
    Queue().Send(view, WM_LBUTTONUP, 0, MakePointParam(-40, 900));
    EXPECT_FALSE(t.services.mouseCaptured);
}

TEST_F(ViewInputTest, DirtyRectanglesMergeOnlyWithTheNewest) {
    view->AddDirtyRect({0, 0, 10, 10});
    // Overlaps the first from 5 to 10 on both axes, so the two become their union, 0 to 20.
    view->AddDirtyRect({5, 5, 20, 20});
    ASSERT_EQ(view->DirtyRects().size(), 1u);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(view->DirtyRects().front(), (Rect{0, 0, 20, 20}));

    // Touches nothing and becomes the newest entry, which hides the merged one from the next call.
    view->AddDirtyRect({100, 100, 110, 110});
    // Overlaps only the older of the two: it stays separate.
    view->AddDirtyRect({15, 15, 30, 30});
    ASSERT_EQ(view->DirtyRects().size(), 3u);
    EXPECT_EQ(view->DirtyRects().front(), (Rect{15, 15, 30, 30}));
}

TEST_F(ViewInputTest, AnEmptyDirtyRectangleOverlapsNothingAndIsKeptAsTheNewest) {
    view->AddDirtyRect({0, 0, 10, 10});
    // Left equals right and top equals bottom, so it has no area to share.
    view->AddDirtyRect({5, 5, 5, 5});  // inside the first, but without any area
    ASSERT_EQ(view->DirtyRects().size(), 2u);
    EXPECT_EQ(view->DirtyRects().front(), (Rect{5, 5, 5, 5}));
    // Only the newest is tried, and an empty one meets nothing.
    view->AddDirtyRect({2, 2, 8, 8});
    EXPECT_EQ(view->DirtyRects().size(), 3u);
}

TEST_F(ViewInputTest, FlushWithoutASceneLeavesTheDirtyListAlone) {
    // The rectangle must still be listed after Flush, since no scene is there to draw it.
    t.app->SwitchScene(nullptr, 0);
    view->AddDirtyRect({0, 0, 10, 10});
    view->Flush();
    EXPECT_EQ(view->DirtyRects().size(), 1u);
}

}  // namespace
