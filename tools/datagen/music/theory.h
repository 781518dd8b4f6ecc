#pragma once

#include <vector>

// Keys, scales and chords: the little harmony the songs need, all in major keys.
namespace datagen::music {

struct Key {
    int tonic = 60;  // MIDI key of the tonic in the melody's octave

    // MIDI key of a scale degree (0 = tonic; may be negative or beyond 6 for other octaves).
    int Degree(int degree) const;
    // The scale degree of a MIDI key of this key's scale, or of the scale note just below.
    int DegreeOf(int midiKey) const;
    bool InScale(int midiKey) const;
};

// The chord on a scale degree, as scale degrees: root, third, fifth.
std::vector<int> TriadDegrees(int root);
bool IsChordTone(const Key& key, int root, int midiKey);

}  // namespace datagen::music
