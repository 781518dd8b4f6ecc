#pragma once

#include "music/chart.h"
#include "music/composer.h"
#include "music/piece.h"

// Stage 1's three songs: bouncy marimba tunes whose notes are the fish.
namespace datagen::music {

inline constexpr int kStage1Songs = 3;
inline constexpr int kStage1WallpaperPoints = 25000;
// The fish only the normal chart adds sound on a voice of their own, so that the marimba plays
// exactly the easy chart's fish and every fish of either chart is heard.
inline constexpr int kStage1NormalChannel = 6;

struct Stage1Song {
    Piece music;
    Chart chart;
    Chart easyChart;
    int songRows = 0;  // the music's length in rows, closing chord included
};

Stage1Song MakeStage1Song(int song);

}  // namespace datagen::music
