#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "profile/child_history.h"

class CDibPainter;

// One stage's plays as points over time, the way the grown-ups' page draws a child's progress.

// The ranges a chart spans: time from left to right, points from bottom to top.
struct ChartScale {
    int64_t first = 0;  // seconds at the left edge
    int64_t last = 0;   // at the right edge; the same as first puts every play in the middle
    int low = 0;        // points at the bottom row
    int high = 100;     // points at the top row, above low
};

// A round figure at or above value: 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten
// (100 for nothing above 0).
int RoundedUp(int value);
// From 0 (or below it, when a play scored less) up to the best play rounded up, over the time
// from first to last.
ChartScale ScaleFor(const std::vector<profile::StagePlay>& plays, int64_t first, int64_t last);
// Where a play lands in the plot: time over left..right-1, points over bottom-1 (low) up to top
// (high); anything beyond the ranges stays on the edge.
platform::Point PlotPoint(const platform::Rect& plot, const ChartScale& scale, int64_t when,
                          int points);

// Where the plays of a chart drawn into cell with that scale land (the points' figures take the
// room at its left, the caption the top, the dates the bottom).
platform::Rect ChartPlotArea(const platform::Rect& cell, const ChartScale& scale);

// "12월 19일".
std::string MonthDay(const profile::HistoryTime& time);

struct ChartInk {
    uint8_t text;
    uint8_t faint;  // axis figures and the note of a stage without plays
    uint8_t paper;  // the plot's ground
    uint8_t axis;
    uint8_t grid;
    uint8_t line;
    uint8_t passed;
    uint8_t failed;
};

// Draws a stage's chart into cell: the stage and its plays above, the points at the top and
// bottom of the axis, each play a dot (passed or not) joined in the order of play, and the dates
// of the child's first and last plays under it. Plays without a readable time are counted but
// not placed.
void DrawProgressChart(CDibPainter& painter, const platform::Rect& cell, int stage,
                       const std::vector<profile::StagePlay>& plays,
                       const profile::ChildHistory& child, const ChartInk& ink);
