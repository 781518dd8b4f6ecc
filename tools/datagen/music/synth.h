#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music/piece.h"

namespace datagen::music {

inline constexpr int kSampleRate = 22050;

// The General MIDI soundfont every sound of the game is played with.
const char* SoundfontPath();

// Plays pieces with the soundfont, each on a synthesiser of its own, so that what a piece gives
// depends on nothing played before it. The soundfont's samples are read from disk once per
// thread and shared from then on, so a new synthesiser is cheap.
class Synthesizer {
  public:
    Synthesizer();

    // Plays the piece from silence and returns mono samples of full scale 1.0 at kSampleRate:
    // the piece's length plus its tail, faded to silence at its end (sound_ends.h), or exactly
    // its length when it loops. Its level is the synthesiser's own; the file's level is set
    // afterwards.
    std::vector<float> Render(const Piece& piece);
};

// Sample index of a time in milliseconds.
inline long SampleAt(double ms) {
    return static_cast<long>(ms * kSampleRate / 1000.0 + 0.5);
}

}  // namespace datagen::music
