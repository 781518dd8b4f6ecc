/*
 * Converts between scale degrees and MIDI keys by splitting off whole octaves and looking up the
 * remaining step; chord tests compare degrees modulo 7, so the octave does not matter.
 */
#include "music/theory.h"

namespace datagen::music {
namespace {

constexpr int kMajorSteps[7] = {0, 2, 4, 5, 7, 9, 11};

// Rounds toward minus infinity, where plain division rounds toward zero: degree -1 gives octave -1
// and step 6, so with tonic 60 its key is 60 - 12 + 11 = 59.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int Key::Degree(int degree) const {
    const int octave = FloorDiv(degree, 7);
    return tonic + 12 * octave + kMajorSteps[degree - 7 * octave];
}

int Key::DegreeOf(int midiKey) const {
    const int semitones = midiKey - tonic;
    const int octave = FloorDiv(semitones, 12);
    const int within = semitones - 12 * octave;
    int degree = 0;
    while (degree < 6 && kMajorSteps[degree + 1] <= within) ++degree;
    return 7 * octave + degree;
}

bool Key::InScale(int midiKey) const {
    return Degree(DegreeOf(midiKey)) == midiKey;
}

std::vector<int> TriadDegrees(int root) {
    return {root, root + 2, root + 4};
}

bool IsChordTone(const Key& key, int root, int midiKey) {
    if (!key.InScale(midiKey)) return false;
    const int within = ((key.DegreeOf(midiKey) - root) % 7 + 7) % 7;
    return within == 0 || within == 2 || within == 4;
}

}  // namespace datagen::music
