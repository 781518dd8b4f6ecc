/*
 * Mixes a pass by adding each named sound into a silent buffer from its row's start, so that
 * sounds still ringing overlap the later ones.
 */
#include "music/phrase_pass.h"

#include <cmath>

namespace datagen::music {

std::vector<float> PhrasePass(const std::vector<CNote>& phraseRows, double elapseMs, int passRows,
                              const std::vector<std::vector<float>>& sounds, size_t length,
                              int sampleRate) {
    std::vector<float> pass(length, 0.0f);
    if (phraseRows.empty()) return pass;
    for (int i = 0; i < passRows; ++i) {
        const CNote& row = phraseRows[size_t(i) % phraseRows.size()];
        // Worked out from i each time, so rounding never builds up: at 125 ms and 44100 Hz, row 3
        // starts at sample 16538.
        const size_t start = size_t(std::lround(i * elapseMs * sampleRate / 1000.0));
        for (int v : {int(row.GetBeatL()), int(row.GetBeatR())}) {
            if (v < 1 || size_t(v) > sounds.size()) continue;
            const std::vector<float>& sound = sounds[size_t(v - 1)];
            for (size_t k = 0; k < sound.size() && start + k < length; ++k)
                pass[start + k] += sound[k];
        }
    }
    return pass;
}

}  // namespace datagen::music
