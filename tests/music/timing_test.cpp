// The row timing the music is written to, checked against a step-by-step run of the play
// scenes' own clocks: ticks of elapse / 2, rows every second tick.

#include "music/timing.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace datagen::music;

// Stage 1 played tick by tick: row ticks alternate with animation ticks, starting with an
// animation tick; the music starts on the animation tick that finds 13 rows passed; a fish
// launched on a row tick steps a phase each animation tick and can be caught at phases 28 and
// 29. Returns the span (after the music starts) during which the fish of `row` is catchable.
timing::Window SimulatedFishWindow(int row, double elapse) {
    double musicStart = -1, from = -1, to = -1;
    int rowsSinceStart = 0, rowsTaken = 0, phase = -1;
    bool rowTick = false;
    for (int tick = 1; tick < 2000 && to < 0; ++tick) {
        const double now = tick * elapse / 2;
        const bool thisIsRowTick = rowTick;
        rowTick = !rowTick;
        if (thisIsRowTick) {
            if (rowsTaken++ == row) phase = 0;
        } else {
            if (rowsSinceStart == 13) musicStart = now;
            ++rowsSinceStart;
            if (phase >= 0) ++phase;
        }
        const bool catchable = phase == 28 || phase == 29;
        if (catchable && from < 0) from = now;
        if (!catchable && from >= 0) to = now;
    }
    return {from - musicStart, to - musicStart};
}

// Stages 3 to 5: seven count-in ticks, then a row enters the meter every second tick and is
// judged on the two ticks it spends in slot 12. A press waits for the next tick.
std::optional<int> SimulatedJudgedRow(double pressMs, double elapse) {
    int countIn = 0, entered = 0;
    bool rowTick = true;
    for (int tick = 1; tick < 4000; ++tick) {
        const double now = tick * elapse / 2;
        if (countIn < 7) {
            ++countIn;
            continue;
        }
        if (rowTick) ++entered;
        const int inSlot = entered - 1 - 12;  // the row twelve advances after entering
        if (now >= pressMs) return inSlot >= 0 ? std::optional<int>(inSlot) : std::nullopt;
        rowTick = !rowTick;
    }
    return std::nullopt;
}

TEST(Stage1Timing, FishWindowMatchesTheTickByTickRun) {
    for (double elapse : {120.0, 119.048, 133.929}) {
        for (int row : {0, 1, 7, 250}) {
            const timing::Window simulated = SimulatedFishWindow(row, elapse);
            const timing::Window derived = timing::Stage1FishWindow(row, elapse);
            EXPECT_NEAR(derived.from, simulated.from, 1e-6) << elapse << " row " << row;
            EXPECT_NEAR(derived.to, simulated.to, 1e-6) << elapse << " row " << row;
            EXPECT_NEAR(derived.from, (row + 15) * elapse, 1e-6);
            EXPECT_NEAR(derived.to, (row + 17) * elapse, 1e-6);
            const double target = timing::TargetMs(row, elapse);
            EXPECT_GT(target, derived.from);
            EXPECT_LT(target, derived.to);
        }
    }
}

TEST(Stage1Timing, APressOneTickOutsideTheWindowMisses) {
    const double elapse = 125;
    const timing::Window window = timing::Stage1FishWindow(10, elapse);
    EXPECT_TRUE(timing::Stage1FishCatchable(10, window.from, elapse));
    EXPECT_TRUE(timing::Stage1FishCatchable(10, window.to - 0.1, elapse));
    EXPECT_FALSE(timing::Stage1FishCatchable(10, window.from - elapse / 2, elapse));
    EXPECT_FALSE(timing::Stage1FishCatchable(10, window.to, elapse));
    const timing::Window cue = timing::Stage1CueWindow(10, elapse);
    EXPECT_DOUBLE_EQ(cue.from, window.from);
    EXPECT_DOUBLE_EQ(cue.to, window.from + elapse);
    // An uncaught fish leaves its slot free 35 rows after its launch.
    EXPECT_DOUBLE_EQ(timing::Stage1ObjectGoneMs(10, elapse), (10 + 22) * elapse);
}

TEST(CourseTiming, JudgedRowMatchesTheTickByTickRun) {
    for (double elapse : {120.0, 129.31}) {
        for (double press = 0; press < 60 * elapse; press += elapse / 7) {
            EXPECT_EQ(timing::CourseRowJudged(press, elapse), SimulatedJudgedRow(press, elapse))
                << "press at " << press;
        }
    }
}

TEST(CourseTiming, PressWindowEdgesAndPartnerStrike) {
    const double elapse = 120;
    const timing::Window window = timing::CoursePressWindow(5, elapse);
    EXPECT_DOUBLE_EQ(window.from, 20.5 * elapse);
    EXPECT_DOUBLE_EQ(window.to, 21.5 * elapse);
    EXPECT_EQ(timing::CourseRowJudged(window.from, elapse), 4);  // one tick early: the row before
    EXPECT_EQ(timing::CourseRowJudged(window.from + 0.1, elapse), 5);
    EXPECT_EQ(timing::CourseRowJudged(window.to, elapse), 5);
    EXPECT_EQ(timing::CourseRowJudged(window.to + 0.1, elapse), 6);
    EXPECT_EQ(timing::CourseRowJudged(15.4 * elapse, elapse), std::nullopt);
    EXPECT_DOUBLE_EQ(timing::PartnerStrikeMs(5, elapse), timing::TargetMs(5, elapse));
    // The last of N rows enters on tick 8 + 2(N - 1); sixteen empty rows later play ends.
    EXPECT_DOUBLE_EQ(timing::CourseEndMs(100, elapse), (8 + 2 * 99 + 2 * 16) * elapse / 2);
}

TEST(Stage2Timing, PassesEndOnTheRowThatStartsThePhrasesAgain) {
    const struct {
        double loop;
        int rows;
    } songs[] = {{21322, 128}, {19194, 128}, {13710, 96}, {16685, 128}, {20555, 128}, {21534, 144}};
    for (const auto& song : songs) {
        const double elapse = timing::PassElapse(song.loop, song.rows);
        EXPECT_EQ(elapse, timing::ChartElapse(elapse)) << "the chart holds the row length exactly";
        EXPECT_TRUE(timing::PassKeepsStep(song.loop, song.rows, elapse)) << song.loop;
        EXPECT_GE(song.rows * elapse, song.loop + 0.5);
        EXPECT_LE(song.rows * elapse, song.loop + 6);
        // Rows of exactly the loop length would let a tick half a millisecond early miss it.
        EXPECT_FALSE(timing::PassKeepsStep(song.loop, song.rows, song.loop / song.rows));
    }
}

TEST(ChartElapse, KeepsSixSignificantDigits) {
    EXPECT_DOUBLE_EQ(timing::ChartElapse(60000.0 / 112 / 4), 133.929);
    EXPECT_DOUBLE_EQ(timing::ChartElapse(125), 125);
}

}  // namespace
