#include "music/timing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace datagen::music::timing {
namespace {

double TickMs(int tick, double elapse) {
    return tick * elapse / 2.0;
}

// Stage 1 ticks, counted from the song's first tick (1); the music starts on tick 27.
int LaunchTick(int row) {
    return 2 * row + 2;
}
int CatchPointTick(int row) {
    return LaunchTick(row) + 2 * kCatchPhase - 1;
}

double SinceStage1Music(int tick, double elapse) {
    return TickMs(tick, elapse) - TickMs(kStage1MusicTick, elapse);
}

// Stages 3 to 5: row r enters the meter on tick 8 + 2r and is judged twelve rows later.
int FirstJudgingTick(int row) {
    return kCountInTicks + 1 + 2 * (row + kJudgementSlot);
}

}  // namespace

double ChartElapse(double wantedMs) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", wantedMs);
    return std::strtod(text, nullptr);
}

double TargetMs(int row, double elapse) {
    return (row + kTargetRowOffset) * elapse;
}

Window Stage1FishWindow(int row, double elapse) {
    // Catchable on the four ticks of phases 28 and 29, until the tick that shows phase 30.
    return {SinceStage1Music(CatchPointTick(row), elapse),
            SinceStage1Music(CatchPointTick(row) + 4, elapse)};
}

Window Stage1CueWindow(int row, double elapse) {
    return {SinceStage1Music(CatchPointTick(row), elapse),
            SinceStage1Music(CatchPointTick(row) + 2, elapse)};
}

bool Stage1FishCatchable(int row, double pressMs, double elapse) {
    // The press meets what the last tick before it left at the catch point.
    const int lastTick =
        int(std::floor((pressMs + TickMs(kStage1MusicTick, elapse)) / (elapse / 2)));
    return lastTick >= CatchPointTick(row) && lastTick < CatchPointTick(row) + 4;
}

double Stage1ObjectGoneMs(int row, double elapse) {
    // Its last phase shows on the animation tick of phase 34; the next animation tick clears it.
    const int lastPhaseTick = LaunchTick(row) + 2 * (kObjectPhases - 1) - 1;
    return SinceStage1Music(lastPhaseTick + 2, elapse);
}

std::optional<int> CourseRowJudged(double pressMs, double elapse) {
    const int tick = int(std::ceil(pressMs / (elapse / 2)));
    if (tick < FirstJudgingTick(0)) return std::nullopt;
    return (tick - FirstJudgingTick(0)) / 2;
}

Window CoursePressWindow(int row, double elapse) {
    return {TickMs(FirstJudgingTick(row) - 1, elapse), TickMs(FirstJudgingTick(row) + 1, elapse)};
}

double PartnerStrikeMs(int row, double elapse) {
    return TickMs(FirstJudgingTick(row), elapse);
}

double CourseEndMs(int rowCount, double elapse) {
    // After the last row the meter takes empty rows; the sixteenth reports the end.
    return TickMs(kCountInTicks + 1 + 2 * (rowCount + 15), elapse);
}

double PassElapse(double loopLengthMs, int rowsPerPass) {
    return ChartElapse((loopLengthMs + kPassMarginMs) / rowsPerPass);
}

bool PassKeepsStep(double loopLengthMs, int rowsPerPass, double elapse) {
    const double lastTick = rowsPerPass * elapse;
    const double tickBefore = (rowsPerPass - 1) * elapse;
    return std::floor(lastTick - 0.5) >= loopLengthMs && tickBefore + 1 < loopLengthMs;
}

}  // namespace datagen::music::timing
