#pragma once

#include <optional>

// When the game acts on a chart row, worked out once from how the play scenes step their
// charts, so that the music puts every note the child must press where the game judges it.
//
// All play scenes run their frame clock at elapse / 2 and take one chart row every second
// tick; a tick comes at most half a millisecond early and never shifts the grid.
//
// Stage 1: the clock starts with the song; the first tick moves the objects and the second
// takes row 0, so row r launches at tick 2r + 2. The music starts on the animation tick on
// which 13 rows have passed, tick 27. An object steps one phase per animation tick and stands
// at the catch point (phase 28) from tick 2r + 57; a fish stays catchable through phase 29,
// four ticks, a tree, Grolla or hidden note only through phase 28, two ticks. A press acts at
// once on what the last tick left at the catch point.
//
// Stages 3 to 5: the music and the clock start together. Seven count-in ticks do nothing; from
// tick 8 every second tick brings a row into the song meter, and a row reaches the judgement
// slot twelve rows after entering it: row r is judged on ticks 2r + 32 and 2r + 33, which is
// also when the partner strikes it. A press waits for the next tick to be judged.
//
// So on every stage the note of chart row r sounds (r + 16) rows after the music begins.
namespace datagen::music::timing {

// A row length as a chart file holds it: written with at most six significant digits.
double ChartElapse(double wantedMs);

inline constexpr int kTargetRowOffset = 16;  // music rows before chart row 0 sounds

// Milliseconds after the music starts at which the note of chart row r should sound.
double TargetMs(int row, double elapse);

// A span of time after the music starts: from `from` (included) to `to` (excluded).
struct Window {
    double from;
    double to;
};

// Stage 1.
inline constexpr int kStage1MusicTick = 27;  // counted from the song's first tick, 1
inline constexpr int kCatchPhase = 28;
inline constexpr int kObjectPhases = 35;  // fish, trio fish, trees and Grolla
Window Stage1FishWindow(int row, double elapse);
Window Stage1CueWindow(int row, double elapse);  // trees, Grolla, hidden notes
// Whether a press at pressMs (after the music starts) catches the fish of chart row r.
bool Stage1FishCatchable(int row, double pressMs, double elapse);
// When an uncaught object of row r has left the screen and its pool slot is free again.
double Stage1ObjectGoneMs(int row, double elapse);
// Rows between the last trio fish of one group and the first of the next: the group's tracking
// entries are freed only on a row tick after all its fish have gone.
inline constexpr int kTrioGroupGapRows = 36;

// Stages 3 to 5.
inline constexpr int kCountInTicks = 7;
inline constexpr int kJudgementSlot = 12;
// The row a press at pressMs (after the music starts) is judged against; none before row 0.
std::optional<int> CourseRowJudged(double pressMs, double elapse);
Window CoursePressWindow(int row, double elapse);  // `from` excluded, `to` included
double PartnerStrikeMs(int row, double elapse);
// When the chart has left the song meter and play ends (the music is stopped then).
double CourseEndMs(int rowCount, double elapse);

// Stage 2: a pass of a song's music ends at the first row tick at or after its loop length, the
// elapsed time read in whole milliseconds. With N rows of E ms a pass, the phrases stay in
// step when the Nth row tick, even half a millisecond early and with the reading rounded
// down, is past the loop length, and the one before is not.
inline constexpr double kPassMarginMs = 3.0;
double PassElapse(double loopLengthMs, int rowsPerPass);
bool PassKeepsStep(double loopLengthMs, int rowsPerPass, double elapse);

}  // namespace datagen::music::timing
