#pragma once

// Turns a drawing function into one of the interlude movies: frame after frame drawn on the
// master palette, faded in and out by palette alone, written as a silent ZMBV AVI.
//
//   const datagen::FileRegistrar kOpening(kMovieLengths[0].file, MovieMaker(0, OpeningScript));

#include <algorithm>
#include <functional>

#include "kit/canvas.h"
#include "pipeline/registry.h"

namespace datagen::movies {

// Where a frame stands in its movie.
struct MovieClock {
    int frame = 0;
    float seconds = 0;  // time of this frame
    float length = 0;   // running time of the whole movie

    // 0 before `from`, 1 after `to`, eased in between.
    float Between(float from, float to) const {
        float t = std::clamp((seconds - from) / (to - from), 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    }
    // Steady progress from 0 to 1 over the whole movie.
    float Progress() const { return length > 0 ? seconds / length : 0; }
};

using FrameDrawer = std::function<void(kit::Surface& frame, const MovieClock& clock)>;
// Sets up what a movie needs once (its painted backdrops) and gives the function that draws
// each frame; called afresh every time the movie is made.
using MovieScript = std::function<FrameDrawer()>;

enum class Ends { FadeInAndOut, Loop };

// The movie `index` of kMovieLengths (its size, length and frame rate come from there). A looping
// movie is not faded, so that its last frame runs straight into its first.
FileMaker MovieMaker(int index, MovieScript script, Ends ends = Ends::FadeInAndOut);

}  // namespace datagen::movies
