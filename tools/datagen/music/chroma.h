#pragma once

#include <array>
#include <vector>

// How alike two pieces sound, from their samples. A piece becomes a sequence of chroma vectors
// (its energy in each of the twelve pitch classes, five a second, smoothed over a beat or
// so as CENS features are), and two pieces are compared as cover-song finders compare
// recordings: at every time offset and every transposition, the cosine of the frames that line
// up, averaged; the best of these is their similarity. Pieces that run through the same chords
// with the same tunes score near 1 even in another key or from another bar; pieces that only
// share a key do not. The time-averaged chroma, the piece's key profile, is kept beside it.
namespace datagen::music {

using Chroma = std::array<double, 12>;

struct PieceChroma {
    Chroma profile{};              // time-averaged
    std::vector<Chroma> sequence;  // smoothed frames of unit length
};

// Over this, two pieces sound alike.
inline constexpr double kMostAlike = 0.9;

PieceChroma ChromaOf(const std::vector<float>& samples);  // at kSampleRate
double SequenceSimilarity(const PieceChroma& a, const PieceChroma& b);
double ProfileSimilarity(const PieceChroma& a, const PieceChroma& b);

}  // namespace datagen::music
