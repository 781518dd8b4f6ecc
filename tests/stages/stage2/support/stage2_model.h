#pragma once

// When stage 2 plays what, worked out from the phrase charts and the tick rules alone: the clock
// ticks at start + k x interval (at the whole ms, up to half a ms early); a song's 67 ms clock
// starts where the song does, a letter restarts it at elapse / 2; the first tick of a song begins
// its first pass; row and second ticks alternate; a pass ends at the first row tick at least
// loopLength after its start; a letter joins its phrase at the row the pass has reached, and
// every new pass starts it from its head.

#include <cstdint>
#include <string>
#include <vector>

struct PhraseStrike {
    uint32_t ms;
    std::string sound;  // "Data\Scene2\SoundSource\A\3.Wav"
};

struct SongPlay {
    uint32_t musicStart = 0;  // the first pass
    uint32_t end = 0;         // the row tick that ends the song (the next begins there)
    std::vector<PhraseStrike> strikes;
};

struct Press {
    uint32_t ms;
    char key;  // 'A'..'Z'
};

// Song song begun at begin with the letters pressed in it; a song with no right letter last
// goes on for ever unless everything is open (unlockAll), when it ends after a pass.
SongPlay PlaySong(int song, uint32_t begin, const std::vector<Press>& presses,
                  bool unlockAll = false);
// The replay of song song with its chosen letter (-1: none, music alone), begun at begin.
SongPlay ReplaySong(int song, uint32_t begin, int letter);

// The whole stage with one right letter per song, pressedAfter ms into its first pass; begin is
// the release of the explanation's yes button.
struct StagePlay {
    std::vector<SongPlay> songs;
    std::vector<std::pair<uint32_t, char>> presses;  // when, which key
};
StagePlay PlayRightLetters(uint32_t begin, const std::vector<char>& letters, uint32_t pressedAfter);
