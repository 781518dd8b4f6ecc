#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music/piece.h"

typedef struct _fluid_synth_t fluid_synth_t;

namespace datagen::music {

inline constexpr int kSampleRate = 22050;

// The General MIDI soundfont every sound of the game is played with.
const char* SoundfontPath();

// A fresh synthesiser with the soundfont loaded. The soundfont's samples are read from disk once
// per thread and shared from then on, so a new synthesiser is cheap; each job takes its own, and
// what it renders depends only on what the job asks of it.
class Synthesizer {
  public:
    Synthesizer();
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // Plays the piece from silence and returns mono 16-bit samples at kSampleRate: the piece's
    // length plus its tail, or exactly its length when it loops.
    std::vector<int16_t> Render(const Piece& piece);

  private:
    fluid_synth_t* synth_ = nullptr;
    int soundfont_ = -1;
};

// Sample index of a time in milliseconds.
inline long SampleAt(double ms) {
    return static_cast<long>(ms * kSampleRate / 1000.0 + 0.5);
}

}  // namespace datagen::music
