/*
 * Shapes and measures the end of a sound; both functions take the same last stretch, cut to the
 * sound's length when that is shorter.
 */
#include "music/sound_ends.h"

#include <algorithm>
#include <cmath>

namespace datagen::music {
namespace {

size_t Samples(double ms, int sampleRate) {
    return size_t(std::lround(ms * sampleRate / 1000.0));
}

}  // namespace

void EndInSilence(std::vector<float>& samples, int sampleRate) {
    // At 44100 Hz this is 221 samples; a shorter sound is silenced whole.
    const size_t silent = std::min(samples.size(), Samples(kSilentEndMs, sampleRate));
    const size_t fadeEnd = samples.size() - silent;
    const size_t fade = std::min(fadeEnd, Samples(kEndFadeMs, sampleRate));
    const double kPi = 3.14159265358979;
    // Counting from i + 1 brings the last step to a gain of 0, so the fade meets the silence
    // without a jump.
    for (size_t i = 0; i < fade; ++i) {
        // A raised cosine from 1 down to 0.
        const double gain = 0.5 + 0.5 * std::cos(kPi * double(i + 1) / double(fade));
        samples[fadeEnd - fade + i] *= float(gain);
    }
    std::fill(samples.begin() + long(fadeEnd), samples.end(), 0.0f);
}

double EndPeakDbfs(const std::vector<float>& samples, int sampleRate) {
    const size_t silent = std::min(samples.size(), Samples(kSilentEndMs, sampleRate));
    float peak = 0;
    for (size_t i = samples.size() - silent; i < samples.size(); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak > 0 ? 20 * std::log10(double(peak)) : -120;
}

}  // namespace datagen::music
