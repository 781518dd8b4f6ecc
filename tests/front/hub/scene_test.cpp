/*
 * Exercises the hub scene inside a test application, without starting the game program. A test
 * sets users and options on the application, enters the hub, presses its sprites and then reads
 * back sprite phases, visibility, application fields and the trace. The options that shape the
 * first view must be set before Enter, while those read at a click may change later. Most steps
 * call the scene's click handler directly; the ones about what a mouse press can reach send
 * coordinates instead.
 */
#include "front/hub/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/system.h"
#include "scene/scene_ids.h"
#include "support/file_limits.h"
#include "support/files.h"
#include "support/test_app.h"

namespace {

using S = CSceneSelectScene;

// The hub on the application with the generated tree (the tests run beside Data).
class HubTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(t.Start()); }
    // Goes in through the application's scene command, so the entry code runs as part of the test,
    // and keeps a typed pointer to the scene that the application now holds.
    S& Enter() {
        t.app->OnSceneCommand(ID_SCENE_SELECT, 0);
        hub = dynamic_cast<S*>(t.app->m_pScene);
        EXPECT_NE(hub, nullptr);
        return *hub;
    }
    CPhasedSprite* At(S::Sprite which) { return hub->SpriteAt(which); }
    // Hands the sprite straight to OnClick, with no search by coordinates. A test of what lies
    // under the mouse must use OnLButtonDown and OnLButtonUp.
    void Click(S::Sprite which) { hub->OnClick(At(which)); }
    // Compares only the end of each line, since a time stands before the event: "0 command ID_QUIT
    // 0" matches "command ID_QUIT 0". The event must be given through to its last argument.
    bool Traced(const std::string& event) {
        const std::vector<std::string> lines = t.TraceLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.size() > event.size() &&
                   l.compare(l.size() - event.size(), event.size(), event) == 0;
        });
    }
    // "o" for an open stage button (phase 0, enabled), "-" for a closed one (phase 2, disabled).
    std::string Stages() {
        // A button whose phase and enabled state do not fit together gives "?", so one that looks
        // open but is disabled fails the comparison with the expected string.
        std::string shown;
        for (int s = S::kStage1; s <= S::kStage5; ++s) {
            CPhasedSprite* b = At(static_cast<S::Sprite>(s));
            shown += b->GetPhase() == 0 && b->IsEnabled()    ? 'o'
                     : b->GetPhase() == 2 && !b->IsEnabled() ? '-'
                                                             : '?';
        }
        return shown;
    }

    TestApp t;
    S* hub = nullptr;
};

// One row of the table: the state before entering the hub and the five stage buttons expected
// after it, in the notation of Stages.
struct StageCase {
    const char* name;
    int progress;  // -1: no current user
    int easy;
    int unlockAll;
    const char* stages;
};

class HubStageButtons : public HubTest, public testing::WithParamInterface<StageCase> {};

// Progress 3 opens four stages in normal play but only three in easy play. With no current user
// stage 1 alone is open, unless the unlock flag is set, which opens all five even in easy play.
TEST_P(HubStageButtons, OpenByTheCurrentUsersProgress) {
    const StageCase& c = GetParam();
    if (c.progress >= 0) {
        // The user sits in slot 2, so the buttons must follow m_currentUser and not simply the
        // first slot.
        t.app->m_currentUser = 2;
        t.app->m_users[2].m_name = "아이";
        t.app->m_users[2].SetScene(c.progress);
    }
    t.app->m_playEasy = c.easy;
    t.app->m_unlockAll = c.unlockAll;
    Enter();
    EXPECT_EQ(Stages(), c.stages);
    EXPECT_EQ(At(S::kEasyBadge)->IsVisible(), c.easy);
}

INSTANTIATE_TEST_SUITE_P(Table, HubStageButtons,
                         testing::Values(StageCase{"NoUser", -1, 0, 0, "o----"},
                                         StageCase{"ThreeEasy", 3, 1, 0, "ooo--"},
                                         StageCase{"ThreeNormal", 3, 0, 0, "oooo-"},
                                         StageCase{"FiveNormal", 5, 0, 0, "ooooo"},
                                         StageCase{"ChordInEasyPlay", -1, 1, 1, "ooooo"}),
                         [](const testing::TestParamInfo<StageCase>& info) {
                             // GoogleTest puts this into the test's name, so each case name must
                             // be unique and made of letters and digits.
                             return info.param.name;
                         });

TEST_F(HubTest, TheSettingsChangeTheOptionsAndSwitchingToNormalPlayOpensStageFour) {
    t.app->m_currentUser = 0;
    t.app->m_users[0].m_name = "아이";
    t.app->m_users[0].SetScene(3);
    t.app->m_playEasy = 1;
    Enter();
    EXPECT_EQ(Stages(), "ooo--");
    Click(S::kSettings);
    EXPECT_TRUE(At(S::kSettingsPanel)->IsVisible());
    EXPECT_TRUE(Traced("panel settings 1"));
    EXPECT_FALSE(At(S::kStage1)->IsEnabled()) << "the buttons beneath do not react";
    EXPECT_EQ(At(S::kEasyPlay)->GetPhase(), 2) << "the current setting shows selected";
    EXPECT_EQ(hub->OnKeyDown(platform::VK_ESCAPE), 0);
    EXPECT_FALSE(At(S::kExitBox)->IsVisible()) << "Escape does nothing over the settings";

    Click(S::kMovieOff);
    Click(S::kNormalPlay);
    Click(S::kReplayOff);
    // The volume is set directly to each end of its range, 7 and 1, to show that a further click
    // leaves it there. From 1 a click up gives 2, and the gauge, whose phases count from 0, then
    // shows phase 1.
    t.app->m_volume = 7;
    Click(S::kVolumeUp);
    EXPECT_EQ(t.app->m_volume, 7);
    t.app->m_volume = 1;
    Click(S::kVolumeDown);
    EXPECT_EQ(t.app->m_volume, 1);
    Click(S::kVolumeUp);
    EXPECT_EQ(t.app->m_volume, 2);
    EXPECT_EQ(At(S::kVolumeGauge)->GetPhase(), 1);
    EXPECT_EQ((std::vector<int>{t.app->m_movieOn, t.app->m_playEasy, t.app->m_replayOn}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(At(S::kMovieOff)->GetPhase(), 2);
    EXPECT_EQ(At(S::kMovieOn)->GetPhase(), 0);

    Click(S::kSettingsReturn);
    EXPECT_FALSE(At(S::kSettingsPanel)->IsVisible());
    // Progress is still 3; leaving the panel works out the buttons anew, and normal play adds
    // stage 4.
    EXPECT_EQ(Stages(), "oooo-");
    EXPECT_FALSE(At(S::kEasyBadge)->IsVisible());
}

// Walks the exit twice. The unsaved mark makes the save question come first; No keeps the mark and
// Yes clears it, and both go on to the end question. Only Yes there sends ID_QUIT.
TEST_F(HubTest, LeavingAsksToSaveThenToEndAndNoComesBack) {
    t.app->m_usersDirty = 1;
    Enter();
    EXPECT_EQ(hub->OnKeyDown(platform::VK_ESCAPE), 0);
    EXPECT_TRUE(At(S::kSaveBox)->IsVisible()) << "Escape is the exit button";
    hub->OnLButtonDown(60 + 55, 100 + 50);  // stage 1 lies beneath the box: nothing is hit
    hub->OnLButtonUp(60 + 55, 100 + 50);
    EXPECT_TRUE(At(S::kSaveBox)->IsVisible()) << "only the box's buttons answer";
    Click(S::kSaveNo);
    EXPECT_FALSE(At(S::kSaveBox)->IsVisible());
    EXPECT_TRUE(At(S::kExitBox)->IsVisible()) << "no save still leads to the end question";
    EXPECT_EQ(t.app->m_usersDirty, 1);
    Click(S::kExitNo);
    EXPECT_FALSE(At(S::kExitBox)->IsVisible());
    // Declining to quit must also give the hub its buttons back, which were out of reach beneath
    // the boxes.
    EXPECT_EQ(Stages(), "o----");
    EXPECT_TRUE(At(S::kExit)->IsEnabled());

    Click(S::kExit);
    Click(S::kSaveYes);
    EXPECT_EQ(t.app->m_usersDirty, 0);
    EXPECT_TRUE(At(S::kExitBox)->IsVisible());
    Click(S::kExitYes);
    EXPECT_TRUE(Traced("command ID_QUIT 0"));
    EXPECT_TRUE(Traced("panel save 1"));
    EXPECT_TRUE(Traced("panel end 1"));
}

TEST_F(HubTest, ASaveThatFailsLeavesTheSaveQuestionUp) {
    t.app->m_users[0].m_name = "아이";
    t.app->SaveUsers();
    const std::string old = ReadWholeFile(platform::SettingsFilePath());
    // The long name makes the new settings larger than the file saved above, so a limit of the old
    // file's size is sure to be too small for them.
    t.app->m_users[0].m_name = std::string(3000, 'x');
    t.app->m_usersDirty = 1;
    Enter();
    Click(S::kExit);
    {
        // The limit is held in its own scope around the one click, so that only the save runs
        // under it.
        FileSizeLimit limit(old.size());
        Click(S::kSaveYes);
    }
    EXPECT_TRUE(At(S::kSaveBox)->IsVisible());
    EXPECT_FALSE(At(S::kExitBox)->IsVisible());
    EXPECT_EQ(t.app->m_usersDirty, 1);
    // A failed save must leave the earlier file byte for byte, not cut short or half replaced.
    EXPECT_EQ(ReadWholeFile(platform::SettingsFilePath()), old);
}

TEST_F(HubTest, TheEasyCourseNoticeComesOnceAndItsYesEndsEasyPlay) {
    t.app->m_currentUser = 0;
    t.app->m_users[0].m_name = "아이";
    t.app->m_users[0].SetScene(3);
    t.app->m_playEasy = 1;
    t.app->m_easyCourseDone = 1;
    Enter();
    EXPECT_TRUE(At(S::kEasyCourseBox)->IsVisible());
    // Showing the notice uses up the flag, which is what keeps it from coming again at the next
    // entry.
    EXPECT_EQ(t.app->m_easyCourseDone, 0);
    EXPECT_FALSE(At(S::kStage1)->IsEnabled());
    Click(S::kEasyCourseYes);
    EXPECT_EQ(t.app->m_playEasy, 0);
    EXPECT_FALSE(At(S::kEasyCourseBox)->IsVisible());
    EXPECT_FALSE(At(S::kEasyBadge)->IsVisible());
    EXPECT_EQ(Stages(), "oooo-");
}

TEST_F(HubTest, StagesSendTheirMovieOrTheirSceneAndClosedOnesDoNotAnswerAClick) {
    Enter();
    // With movies off an open stage sends its own scene command at once, so the trace can be
    // checked for ID_STAGE1.
    t.app->m_movieOn = 0;
    hub->OnLButtonDown(200 + 40, 135 + 50);  // stage 2, closed: nothing is hit
    hub->OnLButtonUp(200 + 40, 135 + 50);
    EXPECT_FALSE(Traced("command ID_STAGE2 0"));
    hub->OnLButtonDown(60 + 55, 100 + 50);
    hub->OnLButtonUp(60 + 55, 100 + 50);
    EXPECT_TRUE(Traced("command ID_STAGE1 0"));
}

TEST_F(HubTest, TheAllOpenChordGivesOpenStagesTheirLookWhenTheButtonsComeBack) {
    Enter();
    Click(S::kHelp);
    EXPECT_TRUE(At(S::kHelpPicture)->IsVisible());
    // The flag is set while the help picture covers the hub; the buttons take it up when Return
    // brings them back.
    t.app->m_unlockAll = 1;
    Click(S::kHelpReturn);
    EXPECT_EQ(Stages(), "ooooo");
}

}  // namespace
