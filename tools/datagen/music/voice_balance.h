#pragma once

#include <vector>

#include "music/piece.h"

// The child's voice against every other part of a piece at each of its notes. The piece's
// channels are played alone and fitted to the mix as a file of the tree holds it, so that what
// is measured is the file, part by part.
namespace datagen::music {

// The first stretch of a note a child hears it by.
inline constexpr double kVoiceWindowMs = 200;
// How far the child's voice stands over any other single part there.
inline constexpr double kVoiceOverPartsLu = 3;
// How soon a tune's note reaches its level after its row: its waveform first comes within
// kVoiceLevelWithinDb of the note's own peak (over kVoiceWindowMs, or the note if shorter).
inline constexpr double kVoiceRiseMs = 15;
inline constexpr double kVoiceLevelWithinDb = 3;

struct VoiceAtTarget {
    double ms = 0;          // the note's start
    int channel = 0;        // the voice's
    double overLu = 0;      // over the loudest other part, K-weighted, over kVoiceWindowMs
    int loudestOther = 0;   // that part's channel
    double bandOverDb = 0;  // over the loudest other part in the octave around the note
    double riseMs = 0;      // until the voice first comes within kVoiceLevelWithinDb of its peak
};

struct VoiceBalance {
    std::vector<VoiceAtTarget> targets;  // every note of the voices, in time
    // How much of the mix the parts leave unexplained, in dB under it: near silence when the
    // file is the piece's.
    double residualDb = 0;
};

VoiceBalance MeasureVoiceBalance(const std::vector<float>& mix, const Piece& piece,
                                 const std::vector<int>& voiceChannels);

}  // namespace datagen::music
