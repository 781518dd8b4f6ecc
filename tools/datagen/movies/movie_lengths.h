#pragma once

// How long each interlude movie runs. The music for a liaison is written to sit beside its movie,
// so both the movie writer and the music writer read their lengths from here. The ending movie
// loops while its music lasts, so its music may run longer than one pass of the film.

namespace datagen::movies {

inline constexpr int kMovieFramesPerSecond = 15;

struct MovieLength {
    const char* file;  // data-relative path of the movie
    int seconds;       // running time of one pass
    int width;
    int height;
};

// Indexed like the liaison scene's tables: 0 is the opening, 1 to 4 the stage movies, 5 the ending.
inline constexpr MovieLength kMovieLengths[6] = {
    {"Data\\SceneLiaison\\OPF08256.avi", 14, 512, 384},
    {"Data\\SceneLiaison\\VFW_S1_8.avi", 12, 640, 480},
    {"Data\\SceneLiaison\\VFW_S2_8.avi", 12, 640, 480},
    {"Data\\SceneLiaison\\VFW_S3_8.avi", 12, 640, 480},
    {"Data\\SceneLiaison\\VFW_S4_8.avi", 12, 640, 480},
    {"Data\\SceneLiaison\\VFW_S5_8.avi", 16, 640, 480},
};

inline constexpr int MovieFrameCount(int index) {
    return kMovieLengths[index].seconds * kMovieFramesPerSecond;
}

inline constexpr int MovieMilliseconds(int index) {
    return kMovieLengths[index].seconds * 1000;
}

}  // namespace datagen::movies
