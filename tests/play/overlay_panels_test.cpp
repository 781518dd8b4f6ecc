/*
 * Checks the panels and pictures that a play scene lays over the game: which ones each stage has,
 * where they stand and how their buttons light up. Entering a stage decides which table applies, a
 * loader then creates hidden sprites from it, and a separate call shows them. The loaders return 1
 * even when the stage simply has no such picture, so a null sprite pointer, not the result, tells
 * that there is nothing to show. Leaving the scene sets the pointers checked here back to null.
 */
#include "play/overlay_panels.h"

#include <string>

#include "play_scene_fixture.h"
#include "view/vw.h"

namespace {

using playtest::PlaySceneTest;

struct At {
    int x, y;
};

// Call this after the loader and before the panel is shown, since it also expects the sprite to be
// hidden. A null sprite ends only this helper; the calling test runs on.
void ExpectAt(const CSprite* sprite, At at, const char* what) {
    ASSERT_NE(sprite, nullptr) << what;
    EXPECT_EQ(sprite->GetX(), at.x) << what;
    EXPECT_EQ(sprite->GetY(), at.y) << what;
    EXPECT_FALSE(sprite->IsVisible()) << what << " loads hidden";
}

struct KeyDownCase {
    int stage;
    At panel, yes;
};

TEST_F(PlaySceneTest, KeyReminderPanelsStandWhereTheirStagePutsThem) {
    // Stages 4 and 5 have no reminder of their own and use the first stage's.
    const KeyDownCase cases[] = {{1, {170, 150}, {285, 251}},
                                 {2, {0, 0}, {277, 316}},
                                 {3, {80, 70}, {277, 269}},
                                 {4, {170, 150}, {285, 251}},
                                 {5, {170, 150}, {285, 251}}};
    for (const KeyDownCase& c : cases) {
        SCOPED_TRACE(c.stage);
        EnterStage(c.stage);
        ASSERT_EQ(scene.LoadKeyDownPanel(), 1);
        EXPECT_EQ(scene.keyDownPanelLoaded, 1);
        ExpectAt(scene.keyDownPanel, c.panel, "panel");
        ExpectAt(scene.keyDownYes, c.yes, "yes");
        // Only the button is enabled; the panel behind it is not.
        EXPECT_TRUE(scene.keyDownYes->IsEnabled());
        EXPECT_FALSE(scene.keyDownPanel->IsEnabled());
        scene.ShowKeyDownPanel(true);
        EXPECT_TRUE(scene.keyDownPanel->IsVisible() && scene.keyDownYes->IsVisible());
    }
    // Stage 4 shares the first stage's picture file, not just its coordinates.
    EXPECT_STREQ(overlay::PanelsForStage(4)->keyDown.panel.name, "Data\\Common\\MB_KeyDown_S1.bmp");
}

TEST_F(PlaySceneTest, OnlyTheFirstThreeStagesHaveAnExplanationPanel) {
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        EnterStage(stage);
        // Stages 4 and 5 have no explanation panel, yet the loader reports success: having nothing
        // to load is not an error.
        ASSERT_EQ(scene.LoadAccountPanel(), 1);
        if (stage <= 3) {
            ExpectAt(scene.accountPanel, {0, 0}, "panel");
            ExpectAt(scene.accountYes, {261, 355}, "yes");
            scene.ShowAccountPanel(true);
            EXPECT_TRUE(scene.accountPanel->IsVisible() && scene.accountYes->IsVisible());
        } else {
            EXPECT_EQ(scene.accountPanel, nullptr);
            EXPECT_EQ(scene.accountYes, nullptr);
            scene.ShowAccountPanel(true);  // nothing to show, nothing to break
        }
        // Leaving clears the sprite pointers, so the null checks on stage 4 do not meet what stage
        // 3 loaded.
        t.app->SwitchScene(nullptr, 0);
    }
}

// Finish and Retry exist on all five stages, Rest only on stage 3, Next on stages 4 and 5, and
// ALLClear only on stage 5. Stage 5 thus loads four pictures, stages 3 and 4 three, and stages 1
// and 2 two.
TEST_F(PlaySceneTest, ResultPicturesExistOnlyOnTheStagesThatUseThem) {
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        EnterStage(stage);
        ASSERT_EQ(scene.LoadResultPictures(), 1);
        EXPECT_EQ(scene.resultLoaded, 1);
        ExpectAt(scene.finishPicture, {122, 183}, "Finish");
        ExpectAt(scene.retryPicture, {71, 185}, "Retry");
        if (stage == 3) {
            ExpectAt(scene.restPicture, {124, 180}, "Rest");
        } else {
            EXPECT_EQ(scene.restPicture, nullptr);
        }
        if (stage >= 4) {
            ExpectAt(scene.nextPicture, {140, 182}, "Next");
        } else {
            EXPECT_EQ(scene.nextPicture, nullptr);
        }
        if (stage == 5) {
            ExpectAt(scene.allClearPicture, {103, 194}, "ALLClear");
        } else {
            EXPECT_EQ(scene.allClearPicture, nullptr);
        }
        t.app->SwitchScene(nullptr, 0);
    }
}

TEST_F(PlaySceneTest, StageTwoAsksForTheReplayWithItsOwnPanel) {
    for (int stage : {1, 2, 3, 5}) {
        SCOPED_TRACE(stage);
        EnterStage(stage);
        ASSERT_EQ(scene.LoadReplayBox(), 1);
        // Stage 2's panel stands 30 pixels further right and 15 lower than the common one, but its
        // buttons move only 18 to the right and stay at the same height. The two buttons are 88
        // pixels apart in both layouts.
        bool own = stage == 2;
        ExpectAt(scene.replayPanel, own ? At{170, 150} : At{140, 135}, "question");
        ExpectAt(scene.replayYes, own ? At{240, 251} : At{222, 251}, "yes");
        ExpectAt(scene.replayNo, own ? At{328, 251} : At{310, 251}, "no");
        ExpectAt(scene.replayBadge, {5, 5}, "badge");
        EXPECT_TRUE(scene.replayBadge->IsEnabled()) << "the badge is clickable";
        scene.ShowReplayBox(true);
        EXPECT_TRUE(scene.replayPanel->IsVisible() && scene.replayYes->IsVisible() &&
                    scene.replayNo->IsVisible());
        // The loader creates the badge together with the box, but showing the box leaves it
        // hidden.
        EXPECT_FALSE(scene.replayBadge->IsVisible()) << "the badge is not part of the box";
        t.app->SwitchScene(nullptr, 0);
    }
    EXPECT_STREQ(overlay::PanelsForStage(2)->replay.panel.name, "Data\\Common\\MB_Replay2.bmp");
}

TEST_F(PlaySceneTest, EachStageOffersItsOwnWallpaperPanel) {
    // The table holds the wallpaper's name in lower case, while the panel's file name has it
    // capitalised, so the two are listed apart. Stages count from 1, hence the index stage - 1:
    // stage 1 gives "corra" and MB_KabeGet_Corra.bmp.
    const char* names[] = {"corra", "senna", "tavi", "zibbi", "mimsi"};
    const char* panels[] = {"Corra", "Senna", "Tavi", "Zibbi", "Mimsi"};
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const overlay::StagePanels* table = overlay::PanelsForStage(stage);
        ASSERT_NE(table, nullptr);
        EXPECT_STREQ(table->wallpaperName, names[stage - 1]);
        EXPECT_EQ(std::string(table->wallpaper.panel.name),
                  std::string("Data\\Common\\MB_KabeGet_") + panels[stage - 1] + ".bmp");
        EnterStage(stage);
        ASSERT_EQ(scene.LoadWallpaperPanel(), 1);
        ExpectAt(scene.wallpaperPanel, {110, 80}, "panel");
        ExpectAt(scene.wallpaperYes, {243, 281}, "yes");
        ExpectAt(scene.wallpaperNo, {331, 281}, "no");
        scene.ShowWallpaperPanel(true);
        EXPECT_TRUE(scene.wallpaperPanel->IsVisible() && scene.wallpaperYes->IsVisible() &&
                    scene.wallpaperNo->IsVisible());
        t.app->SwitchScene(nullptr, 0);
    }
    // Outside stages 1 to 5 there is no table, so a caller must check for null before reading from
    // the result.
    EXPECT_EQ(overlay::PanelsForStage(0), nullptr);
    EXPECT_EQ(overlay::PanelsForStage(6), nullptr);
}

// Here the stage has no table at all, and the loader fails with 0. That differs from a known stage
// that merely lacks one panel, where loading succeeds.
TEST_F(PlaySceneTest, WallpaperPanelOfAnUnknownStageFails) {
    EnterStage(7);
    EXPECT_EQ(scene.LoadWallpaperPanel(), 0);
    EXPECT_EQ(scene.wallpaperPanel, nullptr);
}

TEST_F(PlaySceneTest, AMissingPanelPictureFailsItsLoader) {
    // Both the replay box and the wallpaper panel need this button picture, so removing the one
    // file makes both loaders fail. It has to go before anything is loaded.
    std::filesystem::remove(std::filesystem::path(t.folder) / "Data/Common/MB_NoBtn.bmp");
    EnterStage(1);
    EXPECT_EQ(scene.LoadReplayBox(), 0);
    // A failing loader does not undo its earlier steps. A sprite pointer that is not null is
    // therefore no proof that the whole box was loaded; only the result is.
    EXPECT_NE(scene.replayYes, nullptr) << "what was made before stays";
    EXPECT_EQ(scene.replayNo, nullptr);
    EXPECT_EQ(scene.LoadWallpaperPanel(), 0);
}

class ButtonHoverTest : public PlaySceneTest {
  protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        // Stage 1 has every panel that carries a button. On stages 4 and 5 the explanation button
        // would be null.
        EnterStage(1);
        ASSERT_TRUE(scene.LoadKeyDownPanel() && scene.LoadAccountPanel() && scene.LoadReplayBox() &&
                    scene.LoadWallpaperPanel() && scene.LoadResultPictures());
    }
};

TEST_F(ButtonHoverTest, EveryPanelButtonLightsUnderThePointer) {
    for (CPhasedSprite* button : {scene.keyDownYes, scene.accountYes, scene.replayYes,
                                  scene.replayNo, scene.wallpaperYes, scene.wallpaperNo}) {
        // The result says whether the sprite is a panel button, and the phase says whether it is
        // lit: 1 under the pointer, 0 after it has left.
        EXPECT_EQ(scene.OnHover(button, 1), 1);
        EXPECT_EQ(button->GetPhase(), 1);
        EXPECT_EQ(scene.OnHover(button, 0), 1);
        EXPECT_EQ(button->GetPhase(), 0);
    }
}

// The badge is enabled for clicks but has no hover state, so it is refused like a plain picture.
// Null is a valid argument.
TEST_F(ButtonHoverTest, OtherSpritesAreNotButtons) {
    EXPECT_EQ(scene.OnHover(scene.finishPicture, 1), 0);
    EXPECT_EQ(scene.OnHover(scene.replayBadge, 1), 0);
    EXPECT_EQ(scene.OnHover(nullptr, 1), 0);
}

TEST_F(ButtonHoverTest, HoveringAnAlreadyLitButtonDoesNotRedraw) {
    CVw* view = t.app->m_pView;
    scene.OnHover(scene.replayYes, 1);
    EXPECT_TRUE(view->DirtyRects().empty()) << "a new highlight is flushed at once";
    // The small rectangle is a marker: a flush would empty the list, so finding it still there
    // proves that the second hover drew nothing. That hover still returns 1, because the sprite is
    // a button whether or not its phase changed.
    view->AddDirtyRect({0, 0, 1, 1});
    EXPECT_EQ(scene.OnHover(scene.replayYes, 1), 1);
    EXPECT_EQ(view->DirtyRects().size(), 1u) << "no flush without a change";
}

TEST_F(PlaySceneTest, LeavingForgetsEveryPanelSoASkippedLoaderLeavesNull) {
    // The partner stages load their explanation panel on the first course only.
    EnterStage(3);
    // The sprites have to exist first, or the null checks after leaving would prove nothing.
    ASSERT_TRUE(scene.LoadAccountPanel() && scene.LoadKeyDownPanel() && scene.LoadCupTree());
    t.app->SwitchScene(nullptr, 0);
    EXPECT_EQ(scene.accountPanel, nullptr);
    EXPECT_EQ(scene.keyDownYes, nullptr);
    EXPECT_EQ(scene.cupTree, nullptr);
    EXPECT_EQ(scene.keyDownPanelLoaded, 0);
    EnterStage(3);
    scene.ShowAccountPanel(true);  // nothing loaded: nothing touched
    // The argument and the scene's own accountYes are both null here. Comparing pointers alone
    // would call them equal, so null has to be ruled out before a button is looked for.
    EXPECT_EQ(scene.OnHover(scene.accountYes, 1), 0);
}

}  // namespace
