/*
 * Checks the rules of the eleven courses as plain functions, without starting the game: points,
 * the good-bar rule, percentages, the stage a course belongs to, the panel shown at its end and
 * the scene that follows. Most tests run a table of cases through one function.
 */
#include "stages/course/courses.h"

#include <gtest/gtest.h>

#include "scene/scene_ids.h"

namespace {

TEST(Courses, HitsAddTenTimesTheStreakUpToAHundredAndWrongPressesTakeTenTimesTheirs) {
    int hit = 0, miss = 0, points = 0;
    // The streak grows before it is paid: 10 + 20 + ... + 100 = 550 for ten hits, and the eleventh
    // still earns 100.
    for (int i = 0; i < 10; ++i) points += course::ScoreHit(&hit, &miss);
    EXPECT_EQ(points, 550);
    EXPECT_EQ(course::ScoreHit(&hit, &miss), 100);
    EXPECT_EQ(course::ScoreHit(&hit, &miss), 100);
    EXPECT_EQ(course::ScoreWrongPress(&hit, &miss), -10);
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(course::ScoreWrongPress(&hit, &miss), -20);
    // Two wrong presses came before, so these twelve would bring the streak to 14. The next one
    // still costs only 100, and the hit after it clears the miss streak and starts again at 10.
    for (int i = 0; i < 12; ++i) course::ScoreWrongPress(&hit, &miss);
    EXPECT_EQ(course::ScoreWrongPress(&hit, &miss), -100) << "the miss streak stops at ten";
    EXPECT_EQ(course::ScoreHit(&hit, &miss), 10);
    EXPECT_EQ(miss, 0);
}

TEST(Courses, ABarIsGoodWithFourToEightPressesOnTheGridAndAtMostThreeOff) {
    // Both limits have to hold at once: {4, 4} has enough presses on the grid but one too many off
    // it, and {9, 0} has one too many on it.
    const struct {
        int on, off;
        bool good;
    } cases[] = {{4, 0, true},  {3, 0, false}, {8, 3, true}, {9, 0, false},
                 {4, 4, false}, {5, 3, true},  {0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(course::IsGoodBar(c.on, c.off), c.good) << c.on << "/" << c.off;
}

TEST(Courses, PercentagesTruncateAndNothingToCountPassesWhole) {
    EXPECT_EQ(course::Percent(2, 3), 66);
    EXPECT_EQ(course::Percent(80, 100), 80);
    // A total of zero gives 100 whatever the count is, which also avoids a division by zero.
    EXPECT_EQ(course::Percent(0, 0), 100);
    EXPECT_EQ(course::Percent(5, 0), 100);
}

TEST(Courses, EachCourseBelongsToItsStage) {
    // Courses are numbered through all stages: 0 to 2 are stage 3, 3 to 6 stage 4, and 7 to 10
    // stage 5.
    const int stages[course::kCourseCount] = {3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
    for (int c = 0; c < course::kCourseCount; ++c) EXPECT_EQ(course::StageOfCourse(c), stages[c]);
    for (int c : {0, 3, 7}) EXPECT_TRUE(course::IsFirstOfStage(c)) << c;
    for (int c : {2, 6, 10}) EXPECT_TRUE(course::IsLastOfStage(c)) << c;
    EXPECT_FALSE(course::IsFirstOfStage(1));
    EXPECT_FALSE(course::IsLastOfStage(9));
    // Stage 3 has easy music and charts of its own; the others play their own for easy.
    EXPECT_STRNE(course::kCourses[1].easyMusic, course::kCourses[1].music);
    EXPECT_STREQ(course::kCourses[5].easyMusic, course::kCourses[5].music);
    EXPECT_STREQ(course::kCourses[0].partnerChart, course::kCourses[0].chart);
}

TEST(Courses, TheCoursePanelFollowsTheCourse) {
    using course::Panel;
    const Panel passed[course::kCourseCount] = {
        Panel::kRest,   Panel::kRest, Panel::kFinish, Panel::kNext, Panel::kNext,    Panel::kNext,
        Panel::kFinish, Panel::kNext, Panel::kNext,   Panel::kNext, Panel::kAllClear};
    for (int c = 0; c < course::kCourseCount; ++c) {
        // The position in the stage matters only after a pass; a failed course shows Retry
        // everywhere.
        EXPECT_EQ(course::CoursePanel(c, true), passed[c]) << c;
        EXPECT_EQ(course::CoursePanel(c, false), Panel::kRetry) << c;
    }
}

TEST(Courses, AfterEachCourseTheGameGoesWhereTheTableSays) {
    const struct {
        int course;
        bool easy, movie;
        uint32_t scene;
        // For a session account this is the next course, so course 3 leads to 4. The 0 given with
        // ID_MOVIE4 or a score account is not what the scene receives, since the switch puts in
        // that identifier's own number.
        int param;
        bool easyDone;
    } cases[] = {
        {0, false, true, ID_ANIMATION, 0, false},
        {1, true, false, ID_ANIMATION, 1, false},
        {2, true, true, ID_SCENE_SELECT, 0, true},
        {2, false, false, ID_SCORE_ACCOUNT4, 0, false},
        {2, false, true, ID_MOVIE4, 0, false},
        {3, false, true, ID_SESSION_ACCOUNT4, 4, false},
        {5, true, true, ID_SESSION_ACCOUNT4, 6, false},
        {6, false, true, ID_SCORE_ACCOUNT5, 0, false},
        {7, false, true, ID_SESSION_ACCOUNT5, 8, false},
        {9, false, false, ID_SESSION_ACCOUNT5, 10, false},
        {10, true, true, ID_ENDING, 0, false},
    };
    // Easy mode changes the way only after course 2, where it returns to the hub and marks the
    // easy course as done; course 5 goes on to 6 in easy mode too.
    for (const auto& c : cases) {
        const course::Next next = course::AfterCourse(c.course, c.easy, c.movie);
        EXPECT_EQ(next.scene, c.scene) << c.course;
        EXPECT_EQ(next.param, c.param) << c.course;
        EXPECT_EQ(next.easyCourseDone, c.easyDone) << c.course;
    }
}

}  // namespace
