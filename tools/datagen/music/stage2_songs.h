#pragma once

// Plain facts only, so that the data checker can use them too.
//
// The six songs of stage 2 as the game plays them: each pass of a song's music lasts loopLength
// milliseconds, and its letters' phrases step by one row of elapse. A pass holds rowsPerPass
// rows, a multiple of every phrase's length, and rowsPerPass x elapse is a few milliseconds
// over loopLength, so that a pass ends on the row tick that starts the phrases again.
namespace datagen::music {

struct Stage2SongFacts {
    const char* music;    // data path
    unsigned loopLength;  // milliseconds
    const char* letters;
    int rowsPerPass;
    int beatsPerBar;
};

inline constexpr int kStage2Songs = 6;
inline constexpr Stage2SongFacts kStage2SongFacts[kStage2Songs] = {
    {"Data\\Scene2\\F1_Bgm.wav", 21322, "AGRVX", 128, 4},
    {"Data\\Scene2\\F2_Bgm.wav", 19194, "DNQTW", 128, 4},
    {"Data\\Scene2\\F3_Bgm.wav", 13710, "BEIO", 96, 3},
    {"Data\\Scene2\\F4_Bgm.wav", 16685, "HMUZ", 128, 4},
    {"Data\\Scene2\\F5_Bgm.wav", 20555, "FKLY", 128, 4},
    {"Data\\Scene2\\F6_Bgm.wav", 21534, "CJPS", 192, 3},
};

// The song a letter ('A'..'Z') belongs to.
constexpr int Stage2SongOf(char letter) {
    for (int song = 0; song < kStage2Songs; ++song) {
        for (const char* l = kStage2SongFacts[song].letters; *l; ++l) {
            if (*l == letter) return song;
        }
    }
    return 0;
}

}  // namespace datagen::music
