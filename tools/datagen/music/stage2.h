#pragma once

#include <cstdint>
#include <vector>

#include "music/chart.h"
#include "music/piece.h"
#include "music/stage2_songs.h"

// Stage 2: six short songs, each in its own key and tempo, and the letters' phrases that fit
// only their own song.
namespace datagen::music {

// The row length of a song's phrases, as their charts hold it.
double Stage2Elapse(int song);
Piece MakeStage2Song(int song);
// The phrase of a letter: its chart and the instrument and keys of its sounds 1..n.
struct LetterPhrase {
    Chart chart;
    Instrument instrument;
    std::vector<int> soundKeys;  // MIDI key of sound v at [v - 1]
    double soundMs = 0;          // how long each sound holds its note
};
LetterPhrase MakeLetterPhrase(char letter);
Piece PhraseSoundPiece(const LetterPhrase& phrase, int sound);
// One pass of a song with a letter's phrase played over it, as the game would strike it.
Piece SongWithPhrase(int song, char letter);

}  // namespace datagen::music
