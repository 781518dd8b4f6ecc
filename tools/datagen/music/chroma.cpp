/*
 * Reduces samples to chroma vectors and scores how alike two pieces are. ChromaOf measures the
 * semitones of each frame with EnergyAt, folds them into twelve classes, and keeps both an average
 * and a smoothed sequence. The sequence vectors have unit length, so SequenceSimilarity can use
 * the cheap Dot; the profile is not normalized, so ProfileSimilarity needs the full Cosine.
 */
#include "music/chroma.h"

#include <algorithm>
#include <cmath>

#include "music/synth.h"

namespace datagen::music {
namespace {

constexpr size_t kFrame = 4096;                   // 186 ms
constexpr int kLowestKey = 36, kHighestKey = 96;  // C2 to C7
// The sequence: each frame smoothed over the four from it (0.74 s).
constexpr size_t kSmoothFrames = 4;
// Two pieces are compared where at least this share of the shorter one lines up with the other.
constexpr double kLeastOverlap = 0.5;

// Energy of one frequency over a frame (Goertzel).
double EnergyAt(const float* frame, double hz) {
    const double k = 2 * std::cos(2 * 3.14159265358979 * hz / kSampleRate);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < kFrame; ++i) {
        const double s0 = frame[i] + k * s1 - s2;
        s2 = s1, s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The floor under the sum keeps an all-zero vector at zero instead of dividing by zero.
Chroma UnitLength(Chroma c) {
    double sum = 0;
    for (double v : c) sum += v * v;
    const double norm = std::sqrt(std::max(sum, 1e-30));
    for (double& v : c) v /= norm;
    return c;
}

// For vectors of unit length, their cosine.
double Dot(const Chroma& a, const Chroma& b, size_t shift) {
    // Rotating b is a transposition: at shift 7, class 0 of a meets class 7 of b.
    double ab = 0;
    for (size_t c = 0; c < 12; ++c) ab += a[c] * b[(c + shift) % 12];
    return ab;
}

double Cosine(const Chroma& a, const Chroma& b, size_t shift) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t c = 0; c < 12; ++c) {
        const double y = b[(c + shift) % 12];
        ab += a[c] * y, aa += a[c] * a[c], bb += y * y;
    }
    return ab / std::sqrt(std::max(aa * bb, 1e-30));
}

}  // namespace

PieceChroma ChromaOf(const std::vector<float>& samples) {
    std::vector<Chroma> frames;
    for (size_t at = 0; at + kFrame <= samples.size(); at += kFrame) {
        Chroma frame{};
        // The top key is left out, so the 60 keys from 36 to 95 give each class exactly five.
        for (int key = kLowestKey; key < kHighestKey; ++key)
            frame[size_t(key % 12)] += EnergyAt(&samples[at], 440 * std::pow(2, (key - 69) / 12.0));
        const double loudest = *std::max_element(frame.begin(), frame.end());
        // A skipped frame leaves no gap in the sequence, and the division below never meets a
        // zero.
        if (loudest < 1e-3) continue;  // silence
        for (double& c : frame) c /= loudest;
        frames.push_back(frame);
    }
    PieceChroma piece;
    for (const Chroma& frame : frames)
        for (size_t c = 0; c < 12; ++c) piece.profile[c] += frame[c] / double(frames.size());
    // The window moves one frame at a time: ten frames give seven vectors, fewer than four give
    // none.
    for (size_t at = 0; at + kSmoothFrames <= frames.size(); ++at) {
        Chroma smooth{};
        for (size_t f = at; f < at + kSmoothFrames; ++f)
            for (size_t c = 0; c < 12; ++c) smooth[c] += frames[f][c];
        piece.sequence.push_back(UnitLength(smooth));
    }
    return piece;
}

double SequenceSimilarity(const PieceChroma& first, const PieceChroma& second) {
    const std::vector<Chroma>&a = first.sequence, &b = second.sequence;
    const long n = long(a.size()), m = long(b.size());
    const long least = std::max(1L, long(std::ceil(kLeastOverlap * double(std::min(n, m)))));
    double best = 0;
    for (size_t shift = 0; shift < 12; ++shift) {
        // With n = 10 and m = 6, least is 3 and offset runs from -3 to 7; both ends line up
        // exactly three frames.
        for (long offset = least - m; offset <= n - least; ++offset) {
            const long from = std::max(0L, offset), to = std::min(n, offset + m);
            double sum = 0;
            for (long i = from; i < to; ++i) sum += Dot(a[size_t(i)], b[size_t(i - offset)], shift);
            best = std::max(best, sum / double(to - from));
        }
    }
    return best;
}

double ProfileSimilarity(const PieceChroma& a, const PieceChroma& b) {
    return Cosine(a.profile, b.profile, 0);
}

}  // namespace datagen::music
