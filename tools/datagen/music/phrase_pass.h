#pragma once

#include <vector>

#include "play/note.h"

// One pass of a stage-2 song with a letter's phrase struck over it as the game strikes it: row i
// of the pass plays row i mod n of the phrase, and each sound named on that row starts at
// i x elapse. The generator sets a letter's level from it and the data check measures it.
namespace datagen::music {

// `sounds` holds sound v of the letter at [v - 1]; the pass is `length` samples long.
std::vector<float> PhrasePass(const std::vector<CNote>& phraseRows, double elapseMs, int passRows,
                              const std::vector<std::vector<float>>& sounds, size_t length,
                              int sampleRate);

}  // namespace datagen::music
