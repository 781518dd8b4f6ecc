/*
 * Checks the stage 1 scoring rules on a bare tally, with no scene or clock. The tests that need a
 * tally make a fresh one, feed it events and read points and streaks back, so the order of the
 * calls decides the expected numbers.
 */
#include "stages/stage1/tally.h"

#include <gtest/gtest.h>

namespace {

TEST(Stage1Tally, CatchesEarnTenTimesTheStreakUpToAHundred) {
    stage1::Tally tally;
    const int gains[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100};
    for (int gain : gains) {
        int before = tally.points;
        tally.Catch();
        EXPECT_EQ(tally.points - before, gain);
    }
    EXPECT_EQ(tally.hitCount, 12u);
    tally.LoseHitStreak();  // a fish that left uncaught
    tally.Catch();
    // The gains 10 to 90 add up to 450 and three of 100 to 300; the final 10 shows that a lost
    // streak starts again at the lowest step.
    EXPECT_EQ(tally.points, 10 + 20 + 30 + 40 + 50 + 60 + 70 + 80 + 90 + 300 + 10);
}

TEST(Stage1Tally, PressesAtNothingCostTenTimesTheirStreakUntilACatch) {
    stage1::Tally tally;
    const int costs[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100};
    for (int cost : costs) {
        int before = tally.points;
        tally.PressAtNothing();
        EXPECT_EQ(before - tally.points, cost);
    }
    EXPECT_EQ(tally.points, -650) << "points go below 0 during play";
    EXPECT_EQ(tally.missCount, 11u);
    tally.Catch();
    EXPECT_EQ(tally.missStreak, 0u);
    tally.PressAtNothing();
    EXPECT_EQ(tally.points, -650 + 10 - 10);
}

TEST(Stage1Tally, GrollaAndTreesBreakTheHitStreakButNotTheMissStreak) {
    stage1::Tally tally;
    tally.PressAtNothing();
    tally.Catch();
    tally.Catch();
    tally.BiteGrolla();
    EXPECT_EQ(tally.hitStreak, 0u);
    // The catches cleared the first press's streak, so this press costs 10 again, not 20.
    tally.PressAtNothing();
    tally.BiteTree();
    EXPECT_EQ(tally.missStreak, 1u);
    tally.FindHiddenNote();
    tally.CompleteTrio();
    EXPECT_EQ(tally.points, -10 + 10 + 20 - 100 - 10 - 50 + 500 + 1000);
    EXPECT_EQ(tally.missStreak, 1u);
    EXPECT_EQ(tally.hitCount, 2u);
}

TEST(Stage1Tally, ThePercentageIsTruncatedAndAStageWithoutTargetsIsFull) {
    EXPECT_EQ(stage1::CatchPercent(799, 1000), 79);
    EXPECT_EQ(stage1::CatchPercent(80, 100), 80);
    EXPECT_EQ(stage1::CatchPercent(0, 37), 0);
    EXPECT_EQ(stage1::CatchPercent(0, 0), 100);
    // Half of 25001 is 12500.5, and the half point is dropped.
    EXPECT_EQ(stage1::StagePoints(25001, true), 12500);
    EXPECT_EQ(stage1::StagePoints(25001, false), 25001);
}

}  // namespace
