/*
 * Checks the played courses of stages 3 to 5 and the account pages around them by sending scene
 * commands to a whole application and reading the members of the scene that results. Input goes
 * straight to the scene through OnKeyDown and OnClick, and the tests move time on through Ticks,
 * so the tick on which a change must show is exact. Sounds, records and the next scene command are
 * looked for in the application's trace. That trace grows through a test, so a check that
 * something is absent must come before the step that causes it.
 */
#include "stages/course/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "front/accounts/score_account_scene.h"
#include "front/accounts/session_account_scene.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "support/test_app.h"

namespace {

// The scenes on the application with the generated tree (the tests run beside Data), their
// ticks handed to them at the times the test sets.
class CourseTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.Start());
        t.app->m_currentUser = 0;
    }
    // Gives null when the scene now current is not of the type asked for, which is why callers
    // assert on the pointer before using it.
    template <typename Scene>
    Scene* Enter(uint32_t id, int param) {
        t.app->OnSceneCommand(id, param);
        return dynamic_cast<Scene*>(t.app->m_pScene);
    }
    // Course numbers run on through the stages: 0 to 2 go to stage 3, 3 to 6 to stage 4 and higher
    // ones to stage 5.
    CPartnerStageScene* EnterCourse(int course) {
        auto* s = Enter<CPartnerStageScene>(course <= 2   ? ID_STAGE3
                                            : course <= 6 ? ID_STAGE4
                                                          : ID_STAGE5,
                                            course);
        EXPECT_NE(s, nullptr);
        return s;
    }
    // The clock moves before OnTick is called, so the scene sees the new time: 10 ticks put it 600
    // ms on.
    void Ticks(CPartnerStageScene* s, int n) {
        for (int i = 0; i < n; ++i) {
            t.clock.now += 60;
            s->OnTick();
        }
    }
    // Matches part of a line anywhere in the trace so far, so an event from an earlier step of the
    // same test also counts.
    bool Traced(const std::string& event) const {
        const std::vector<std::string> lines = t.TraceLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(event) != std::string::npos;
        });
    }

    TestApp t;
};

TEST_F(CourseTest, ACourseOutsideTheTableIsRefused) {
    for (int course : {-1, 11}) {
        CPartnerStageScene scene;
        EXPECT_EQ(scene.Enter(course), 0) << course;
    }
    // Course 2 can be played, but it belongs to stage 3 and has no session page; 11 lies past the
    // table for both scenes.
    for (int course : {2, 11}) {
        CSessionAccountScene page;
        EXPECT_EQ(page.Enter(course), 0) << course;
    }
}

TEST_F(CourseTest, ACourseEnteredDirectlyStartsAtOnceWithNothingCarried) {
    CPartnerStageScene* s = EnterCourse(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stageNumber, 3);
    EXPECT_EQ(s->points, 0);
    EXPECT_EQ(s->accountPanel, nullptr) << "only course 0 explains the stage";
    EXPECT_TRUE(Traced("sound play Data\\Scene3\\C2_Bgm.wav"));
}

TEST_F(CourseTest, APressIsTakenOnlyOnceTheLastHasShownItsFirstStrikePhase) {
    CPartnerStageScene* s = EnterCourse(3);
    ASSERT_NE(s, nullptr);
    // The count-in has to run out first, so that the presses below fall in the played part.
    Ticks(s, CPartnerStageScene::kCountInTicks);
    s->OnKeyDown(platform::VK_LEFT);
    EXPECT_EQ(s->playerAnimL, 1);
    s->OnKeyDown(platform::VK_RIGHT);
    EXPECT_EQ(s->playerAnimR, 0) << "state 1: refused";
    // playerAnimL goes 1, 2, 4, 4, 0 over the press and the four ticks after it, while the
    // sprite's phase follows as 1, 2, 3, 0. States 1 and 2 block both sides, not just the one that
    // struck.
    Ticks(s, 1);
    EXPECT_EQ(s->playerAnimL, 2);
    EXPECT_EQ(s->playerSpriteL->GetPhase(), 1);
    s->OnKeyDown(platform::VK_RETURN);
    EXPECT_EQ(s->playerAnimR, 0) << "state 2: refused";
    // The strike shows phases 1, 2, 3 and rests on the fourth tick.
    Ticks(s, 1);
    EXPECT_EQ(s->playerAnimL, 4);
    EXPECT_EQ(s->playerSpriteL->GetPhase(), 2);
    Ticks(s, 1);
    EXPECT_EQ(s->playerSpriteL->GetPhase(), 3);
    Ticks(s, 1);
    EXPECT_EQ(s->playerAnimL, 0);
    EXPECT_EQ(s->playerSpriteL->GetPhase(), 0);
    // From state 4 on a new press is taken: the other side shows, the first is hidden.
    s->OnKeyDown(platform::VK_LEFT);
    Ticks(s, 2);
    ASSERT_EQ(s->playerAnimL, 4);
    // Return strikes on the right, as the right arrow does. The press sets the state at once, but
    // the pictures change over on the next tick.
    s->OnKeyDown(platform::VK_RETURN);
    EXPECT_EQ(s->playerAnimR, 1);
    Ticks(s, 1);
    EXPECT_TRUE(s->playerSpriteR->IsVisible());
    EXPECT_EQ(s->playerSpriteR->GetPhase(), 1);
    EXPECT_FALSE(s->playerSpriteL->IsVisible());
}

TEST_F(CourseTest, APressWhileTheSlotIsEmptyStrikesAndIsRecordedButScoresNothing) {
    CPartnerStageScene* s = EnterCourse(3);
    ASSERT_NE(s, nullptr);
    Ticks(s, CPartnerStageScene::kCountInTicks + 2);
    // The case rests on there being no note to judge at this moment; with one there, the press
    // could score.
    ASSERT_FALSE(s->GetJudgedNote());
    s->OnKeyDown(platform::VK_RIGHT);
    Ticks(s, 1);
    EXPECT_EQ(s->points, 0);
    EXPECT_EQ(s->hitCount, 0);
    // Two play ticks passed before the press and one after it, which makes three rows; the press
    // is in the last.
    ASSERT_EQ(s->answers.GetCount(), 3u) << "one row a play tick";
    EXPECT_EQ(s->answers.GetTail()->GetBeatR(), 1);
    EXPECT_TRUE(Traced("sound play Data\\Scene4\\Razzo_vs_Lumo_R.wav"));
}

TEST_F(CourseTest, ATargetLeavingTheMeterUnhitEndsTheStreakButCostsNothing) {
    CPartnerStageScene* s = EnterCourse(3);
    ASSERT_NE(s, nullptr);
    // A streak is planted so that its loss can be seen. 200 ticks are enough for many chart rows
    // to pass their judging ticks with no key pressed.
    s->hitStreak = 5;
    Ticks(s, 200);
    EXPECT_EQ(s->hitStreak, 0);
    EXPECT_EQ(s->points, 0);
}

TEST_F(CourseTest, ThePartnersChartStartsAgainFromItsHead) {
    CPartnerStageScene* s = EnterCourse(3);
    ASSERT_NE(s, nullptr);
    // The chart becomes two rows, a left strike and a right one. The position is cleared with it,
    // as it must not go on referring to a row that DeleteAll removed.
    s->partnerScore.DeleteAll();
    s->partnerScore.AddNoteTail(1, 0);
    s->partnerScore.AddNoteTail(0, 1);
    s->partnerPos = CScore::Position();
    // A strike shows its side's picture at phase 1 on the tick it comes.
    std::string sides;
    // Five strikes from two rows need the chart to start again twice. The limit of 200 ticks ends
    // the loop if the strikes stop coming, and the comparison then fails on a short string.
    for (int i = 0; i < 200 && sides.size() < 5; ++i) {
        Ticks(s, 1);
        if (s->partnerSpriteL->IsVisible() && s->partnerSpriteL->GetPhase() == 1) sides += 'L';
        if (s->partnerSpriteR->IsVisible() && s->partnerSpriteR->GetPhase() == 1) sides += 'R';
    }
    EXPECT_EQ(sides, "LRLRL");
}

TEST_F(CourseTest, TheLastCourseOfAStageRecordsItsPointsAndMayOfferItsWallpaper) {
    CPartnerStageScene* s = EnterCourse(5);
    ASSERT_NE(s, nullptr);
    s->points = 40000;
    s->FinishCourse();
    // Must be checked before course 6 finishes, since that writes a record for stage 4 into the
    // same trace. Course 5 has more points than course 6 is given, so it is the place in the
    // stage, not the score, that decides.
    EXPECT_FALSE(Traced("record 4"));
    EXPECT_TRUE(Traced("command ID_SESSION_ACCOUNT4 6"));

    s = EnterCourse(6);
    ASSERT_NE(s, nullptr);
    s->points = 35000;
    s->FinishCourse();
    EXPECT_TRUE(Traced("record 4 35000"));
    EXPECT_TRUE(s->wallpaperPanel->IsVisible());

    t.app->m_playEasy = 1;
    s = EnterCourse(2);
    ASSERT_NE(s, nullptr);
    // An odd number shows the rounding: 70001 halved is recorded as 35000. Stage 4 offered its
    // wallpaper at that same figure.
    s->points = 70001;
    s->FinishCourse();
    EXPECT_TRUE(Traced("record 3 35000")) << "easy mode halves the points";
    EXPECT_TRUE(Traced("command ID_SCENE_SELECT 0")) << "and offers no stage-3 wallpaper";
    EXPECT_TRUE(Traced("panel easy 1")) << "the hub says easy mode's stage 3 is done";
}

TEST_F(CourseTest, TheScoreAccountLeadsToTheFirstSessionOfItsStage) {
    // The expected numbers are the first courses of their stages, 3 and 7, matching the split in
    // EnterCourse.
    for (const auto& [stage, next] : {std::pair{4, "command ID_SESSION_ACCOUNT4 3"},
                                      std::pair{5, "command ID_SESSION_ACCOUNT5 7"}}) {
        auto* page =
            Enter<CScoreAccountScene>(stage == 4 ? ID_SCORE_ACCOUNT4 : ID_SCORE_ACCOUNT5, 0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->accountStage, stage);
        EXPECT_EQ(page->OnClick(page->okButton), 1);
        EXPECT_TRUE(Traced(next)) << next;
    }
}

TEST_F(CourseTest, PlayButtonsMoveWhileHighlightedOrSounding) {
    auto* page = Enter<CSessionAccountScene>(ID_SESSION_ACCOUNT4, 3);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->lumoButton, nullptr);
    // State 1 highlights a button: it takes phase 1 and sits 4 pixels lower, at 159 where it rests
    // at 155.
    page->SetButtonState(page->rivalButton, 1);
    EXPECT_EQ(page->rivalButton->GetX(), 422);
    EXPECT_EQ(page->rivalButton->GetY(), 159);
    EXPECT_EQ(page->rivalButton->GetPhase(), 1);
    EXPECT_EQ(page->lumoButton->GetX(), 390);
    // Lumo's part sounds; the rival's button then takes the highlight, Lumo's keeps its look.
    page->OnClick(page->lumoButton);
    EXPECT_EQ(page->lumoButton->GetPhase(), 2);
    EXPECT_EQ(page->lumoButton->GetY(), 71);
    page->SetButtonState(page->rivalButton, 1);
    EXPECT_EQ(page->lumoButton->GetPhase(), 2);
    EXPECT_EQ(page->lumoButton->GetY(), 71);
    // A null button with state 0 takes the highlight away, and the rival's button returns to its
    // resting height.
    page->SetButtonState(nullptr, 0);
    EXPECT_EQ(page->rivalButton->GetY(), 155);

    page = Enter<CSessionAccountScene>(ID_SESSION_ACCOUNT5, 7);
    ASSERT_NE(page, nullptr);
    // Stage 5's page has the rival's button but neither of these two, so code shared by both pages
    // has to allow for null here.
    EXPECT_EQ(page->lumoButton, nullptr);
    EXPECT_EQ(page->sessionButton, nullptr);
    EXPECT_EQ(page->rivalButton->GetX(), 516);
    // State 2 moves the button as well, from 516, 205 to 514, 209: 2 pixels left and 4 down.
    page->SetButtonState(page->rivalButton, 2);
    EXPECT_EQ(page->rivalButton->GetX(), 514);
    EXPECT_EQ(page->rivalButton->GetY(), 209);
    page->SetButtonState(nullptr, 0);
    EXPECT_EQ(page->rivalButton->GetY(), 205);
    EXPECT_EQ(page->rivalButton->GetPhase(), 0);
}

}  // namespace
