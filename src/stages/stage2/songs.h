#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

class CNote;

// The six songs of stage 2, the letters' phrases and Lumo's clips: the stage's fixed tables and
// the rules that read them.
struct CStage2Song {
    const char* music;
    uint32_t loopLength;  // one pass of the music, ms
    int letterCount;
    char letters[5];
};

namespace stage2 {

inline constexpr int kSongCount = 6;
inline constexpr int kLetterCount = 26;
inline constexpr int kMaxSounds = 8;
inline constexpr int kClipCount = 6;
inline constexpr int kSingerPictures = 5;
inline constexpr int kNublaCount = 7;

extern const CStage2Song kSongs[kSongCount];
// How many phrase sounds letter A + i has ("Data\Scene2\SoundSource\A\1.Wav" ...).
extern const int kSoundCounts[kLetterCount];

// The song letter (0..25) belongs to; every letter belongs to exactly one.
int SongOfLetter(int letter);
// 0..25 for the keys A to Z, else -1.
int LetterOfKey(int key);

// The points of a made song whose first right letter was press number firstRightPress (1 the
// first press): 1000, 900, ... 100 for the tenth, nothing later or without one.
int SongPoints(int firstRightPress);

// The row of a phrase of rows rows, elapse ms each, that a letter pressed elapsedMs into the pass
// joins: the whole part of fmod(elapsed / elapse, rows).
int JoinRow(uint32_t elapsedMs, double elapse, int rows);

// The sounds (1..8) a phrase row strikes, in the order of its eight bytes; none without a beat.
std::vector<int> StruckSounds(const CNote& row);

// The picture (0..4) clip clip (0..5) of song song shows; numbers above 4 show picture 4.
int ClipPicture(int song, int clip);

// Progress meter phase for elapsedMs into a pass of loopLength ms: eighths, at most 7.
int ProgressPhase(uint32_t elapsedMs, uint32_t loopLength);

}  // namespace stage2
