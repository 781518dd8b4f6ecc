#pragma once

#include "music/chart.h"
#include "music/composer.h"
#include "music/piece.h"

// Stage 1's three songs: bouncy marimba tunes whose notes are the fish.
namespace datagen::music {

inline constexpr int kStage1Songs = 3;
inline constexpr int kStage1WallpaperPoints = 25000;

struct Stage1Song {
    Piece music;
    Chart chart;
    Chart easyChart;
    int songRows = 0;  // the music's length in rows, closing chord included
};

Stage1Song MakeStage1Song(int song);

}  // namespace datagen::music
