#pragma once

#include <cmath>
#include <vector>

// Loudness as EBU R128 measures it, by FFmpeg's ebur128 filter: the generator sets every file's
// level from it and the data check holds the tree to the same figures.
namespace datagen::music {

struct Loudness {
    double integrated = -70;     // LUFS, gated over the whole sound
    double momentaryMax = -120;  // LUFS, the loudest 400 ms
    double truePeak = -120;      // dBFS, between the samples as well
};

// Mono samples of full scale 1.0. The sound is followed by enough silence for its last 400 ms
// to be measured as a whole.
Loudness MeasureLoudness(const std::vector<float>& samples, int sampleRate);

inline double DecibelsToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace datagen::music
