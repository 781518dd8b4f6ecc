#pragma once

// What a child presses on the courses of stages 3 to 5, worked out from the chart files and the
// tick rules alone: the course music starts with the clock at T0, tick k falls at T0 + k x E/2
// (at the whole ms, up to half a ms early), seven ticks count in, chart row r enters the meter on
// tick 8 + 2r and is judged on ticks 32 + 2r and 33 + 2r, so its press goes at T0 + (r + 16.25) E.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/game_run.h"

struct CourseChart {
    double elapse = 0;
    std::vector<int> sides;  // per row: 0 none, 1 left, 2 right (left when both)
    int Targets() const;
    // Stage 5's bars: the judged rows, the chart's and the empty ones while they pass, in 16s.
    int Bars() const { return (static_cast<int>(sides.size()) + 3) / 16; }
};

// A course chart from the built tree ("S3_Tavi1.bsq").
CourseChart ReadCourseChart(const std::string& name);

// The press for row r of a course whose music started at t0, `late` rows late.
uint32_t PressTime(const CourseChart& chart, uint32_t t0, int row, int late = 0);

// Every target pressed on its side, `late` rows late.
std::string PressEveryTarget(const CourseChart& chart, uint32_t t0, int late = 0);
// Stage 5: presses on rows 16b, 16b + 4, 16b + 8, 16b + 12 of every bar (perBar of them).
std::string KeepEveryBar(const CourseChart& chart, uint32_t t0, int perBar = 4);

// The points of hitting n targets in a row: 10, 20, ... 100, then 100 each.
int StreakPoints(int n);

// Plays the game step by step: each step waits for the n-th trace event starting with its
// prefix (found by a run of everything before it) and adds its commands timed from that event.
struct Step {
    std::string event;
    int occurrence = 1;
    std::function<std::string(uint32_t at)> commands;
};
struct Drive {
    GameRun run;                  // the last run, ended tailMs after the last step's event
    std::vector<uint32_t> times;  // the event times of the steps that came
};
Drive DriveGame(const std::string& args, const std::string& environment, const std::string& first,
                const std::vector<Step>& steps, uint32_t tailMs);

// Clicks at the centres of the buttons.
inline constexpr const char* kClickExplanationYes = "click 301 376";
inline constexpr const char* kClickReplayYes = "click 262 272";
inline constexpr const char* kClickWallpaperYes = "click 283 302";
inline constexpr const char* kClickKeyDownYes3 = "click 317 290";
inline constexpr const char* kClickOk = "click 325 454";
inline constexpr const char* kClickRun = "click 598 35";
