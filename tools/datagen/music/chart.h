#pragma once

#include <string>
#include <vector>

#include "play/note.h"

namespace datagen::music {

// A chart as the generator builds it: the rows the game will step through, one per elapse.
struct Chart {
    double elapse = 120;
    std::vector<CNote> rows;

    // Rows the game counts as targets: a beat, or a trio fish.
    int TargetCount() const;
    // Grows the chart with empty rows so that row exists, and returns it.
    CNote& Row(int row);
};

CNote BeatRow(bool right, int picture = 1);

// The chart file's text, written by the game's own chart writer.
std::string WriteChart(const Chart& chart);

}  // namespace datagen::music
