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

// The meter gives the true peak as a linear figure rounded to this step.
inline constexpr double kTruePeakStep = 0.001;

// Whether the meter reads the true peak too. It costs most of the measurement (the sound is read
// again at four times its rate); the loudness figures are the same either way.
enum class PeakReading { kTrue, kNone };

// Mono samples of full scale 1.0. The sound is followed by enough silence for its last 400 ms
// to be measured as a whole. Without the peak read, `truePeak` stays at its -120.
Loudness MeasureLoudness(const std::vector<float>& samples, int sampleRate,
                         PeakReading peak = PeakReading::kTrue);

inline double DecibelsToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace datagen::music
