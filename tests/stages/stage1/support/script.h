#pragma once

// What a child who catches every fish of stage 1 presses, worked out from the chart files and
// the tick rules alone: a song starts on an animation tick, row j of its chart is taken on tick
// 2j + 2 and launches its fish at phase 0, the fish moves one phase on every animation tick
// and is the catch target from tick 2j + 57 (phase 28) to tick 2j + 60 (phase 29).

#include <cstdint>
#include <string>
#include <vector>

#include "support/game_run.h"

struct Stage1Target {
    int row;
    bool left;
};

struct Stage1Song {
    double tickMs = 0;
    std::vector<Stage1Target> targets;  // fish and trio fish, in chart order
    int completedTrios = 0;             // trios of three that a full catch completes
};

// The three songs of the generated charts, or of the easy charts.
std::vector<Stage1Song> ReadStage1Songs(bool easy = false);

// The points of catching every target of the songs in turn.
int FullCatchPoints(const std::vector<Stage1Song>& songs);

// When tick n of a song that started at start falls: on the grid, up to half a millisecond
// early, at a whole millisecond.
uint32_t TickTime(uint32_t start, double tickMs, double tick);

// A key for every target of a song, each in the last quarter of its window (after tick
// 2j + 60): a song whose rows ran a tick early would miss them all.
std::string CatchingPresses(const Stage1Song& song, uint32_t start);

// The centres of the buttons.
inline constexpr const char* kClickAccountYes = "click 301 376";
inline constexpr const char* kClickKeyDownYes = "click 325 272";
inline constexpr const char* kClickReplayYes = "click 262 272";
inline constexpr const char* kClickReplayNo = "click 350 272";
inline constexpr const char* kClickWallpaperYes = "click 283 302";

// Stage 1 played catching every fish: the presses of each song are timed from its start, which
// is read from the run before (its music starts on tick 27).
struct CatchingPlay {
    std::vector<uint32_t> starts;  // the three songs
    std::string script;            // before, then every press, without an end
    GameRun run;                   // the whole stage, ended 20 s after the last press
};
CatchingPlay PlayCatchingEverything(const std::vector<Stage1Song>& songs, const std::string& before,
                                    uint32_t firstStart, const std::string& environment = "");

// The game entered at stage 1 for user 0.
GameRun RunStage1(const std::string& script, const std::string& environment = "");
