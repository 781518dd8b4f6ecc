/*
 * Holds the fixed tables of the six songs and the rules on them: which song a letter completes,
 * what a press earns, which phrase row is due and which picture or meter phase shows. The
 * functions keep no state between calls.
 */
#include "stages/stage2/songs.h"

#include <algorithm>
#include <cmath>

#include "play/note.h"

const CStage2Song stage2::kSongs[kSongCount] = {
    {"Data\\Scene2\\F1_Bgm.wav", 21322, 5, {'A', 'G', 'R', 'V', 'X'}},
    {"Data\\Scene2\\F2_Bgm.wav", 19194, 5, {'D', 'N', 'Q', 'T', 'W'}},
    {"Data\\Scene2\\F3_Bgm.wav", 13710, 4, {'B', 'E', 'I', 'O'}},
    {"Data\\Scene2\\F4_Bgm.wav", 16685, 4, {'H', 'M', 'U', 'Z'}},
    {"Data\\Scene2\\F5_Bgm.wav", 20555, 4, {'F', 'K', 'L', 'Y'}},
    {"Data\\Scene2\\F6_Bgm.wav", 21534, 4, {'C', 'J', 'P', 'S'}},
};

const int stage2::kSoundCounts[kLetterCount] = {6, 7, 5, 5, 4, 7, 5, 5, 3, 6, 7, 5, 6,
                                                4, 5, 7, 5, 5, 4, 6, 6, 5, 8, 4, 6, 5};

namespace stage2 {

namespace {

constexpr int kClips[kSongCount][kClipCount] = {
    {0, 1, 2, 3, 1, 2}, {1, 2, 3, 1, 2, 3}, {2, 3, 1, 2, 3, 1},
    {3, 1, 2, 3, 1, 2}, {1, 2, 3, 1, 2, 3}, {2, 3, 1, 2, 4, 4},
};

}  // namespace

int SongOfLetter(int letter) {
    for (int song = 0; song < kSongCount; ++song) {
        const CStage2Song& s = kSongs[song];
        for (int i = 0; i < s.letterCount; ++i) {
            if (s.letters[i] - 'A' == letter) return song;
        }
    }
    return -1;
}

int LetterOfKey(int key) {
    return key >= 'A' && key <= 'Z' ? key - 'A' : -1;
}

int SongPoints(int firstRightPress) {
    if (firstRightPress < 1 || firstRightPress > 10) return 0;
    return 1000 - (firstRightPress - 1) * 100;
}

int JoinRow(uint32_t elapsedMs, double elapse, int rows) {
    if (elapse <= 0 || rows <= 0) return 0;
    // For a press 5000 ms into the pass, with 8 rows of 400 ms, 5000 / 400 is 12.5; less one round
    // of 8 that is 4.5, so row 4.
    return static_cast<int>(std::fmod(elapsedMs / elapse, rows));
}

// Repeats are kept, so a number that stands in two of the bytes is returned twice.
std::vector<int> StruckSounds(const CNote& row) {
    std::vector<int> sounds;
    if (!row.HasBeat()) return sounds;
    const uint8_t bytes[8] = {row.GetBeatL(), row.GetBeatR(), row.GetCue1L(), row.GetCue1R(),
                              row.GetCue2L(), row.GetCue2R(), row.GetCue3L(), row.GetCue3R()};
    // Only 1..8 name a sound: a chart byte can hold anything.
    for (uint8_t v : bytes) {
        if (v >= 1 && v <= kMaxSounds) sounds.push_back(v);
    }
    return sounds;
}

int ClipPicture(int song, int clip) {
    if (song < 0 || song >= kSongCount || clip < 0 || clip >= kClipCount) return -1;
    return std::min(kClips[song][clip], kSingerPictures - 1);
}

int ProgressPhase(uint32_t elapsedMs, uint32_t loopLength) {
    // A 13710 ms pass has eighths of 1713 ms, so 6000 ms in is phase 3. The cut remainder, and a
    // pass that runs on to its next row tick, could give 8, hence the cap at 7.
    const uint32_t eighth = loopLength / 8;
    if (eighth == 0) return 7;
    return static_cast<int>(std::min<uint32_t>(7, elapsedMs / eighth));
}

}  // namespace stage2
