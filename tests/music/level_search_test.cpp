// The level search reads the true peak only where it can decide the gain; what it gives must be
// what reading the peak at every step gives, sample for sample.

#include "music/level_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "music/loudness.h"
#include "music/loudness_plan.h"
#include "music/synth.h"

namespace {

using namespace datagen::music;

// The search as it was first written: every reading with the true peak.
void LevelReadingThePeakEachTime(std::vector<float>& samples, Figure figure, double target) {
    for (int reading = 0; reading < 3; ++reading) {
        const Loudness loudness = MeasureLoudness(samples, kSampleRate);
        const double measured =
            figure == Figure::kIntegrated ? loudness.integrated : loudness.momentaryMax;
        const double gainDb = GainToward(measured, target, loudness);
        if (std::abs(gainDb) < 0.01) return;
        const float gain = float(DecibelsToGain(gainDb));
        for (float& s : samples) s *= gain;
    }
}

// A tone that sounds for `onSeconds` of every second, for `seconds`.
std::vector<float> Tone(double hz, double amplitude, double seconds, double onSeconds) {
    std::vector<float> samples(size_t(seconds * kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        if (std::fmod(t, 1.0) < onSeconds)
            samples[i] = float(amplitude * std::sin(2 * std::numbers::pi * hz * t));
    }
    return samples;
}

// Clicks ten times a second: little loudness and a high peak, so the ceiling decides.
std::vector<float> Clicks(float amplitude, double seconds) {
    std::vector<float> samples(size_t(seconds * kSampleRate), 0.0f);
    for (size_t i = 0; i < samples.size(); i += kSampleRate / 10) samples[i] = amplitude;
    return samples;
}

TEST(LevelSearch, GivesTheSamplesThatReadingThePeakEachTimeGives) {
    struct Case {
        const char* what;
        std::vector<float> samples;
        Figure figure;
        double target;
        bool heldAtTheCeiling;
    };
    const Case cases[] = {
        {"music far under the ceiling, the gate moving the figure", Tone(440, 0.02, 6, 0.4),
         Figure::kIntegrated, plan::kMusicLufs, false},
        {"music already at its level", Tone(440, 0.1, 4, 1.0), Figure::kIntegrated, -23.01, false},
        {"clicks the ceiling holds back", Clicks(0.01f, 3), Figure::kIntegrated, plan::kMusicLufs,
         true},
        {"an effect too quiet for the meter's peak figure", Tone(2000, 2e-4, 1, 0.3),
         Figure::kMomentaryMax, plan::kMusicLufs + plan::kEffectOverMusicLu, false},
        {"a loud effect brought down", Tone(300, 0.9, 1, 0.5), Figure::kMomentaryMax,
         plan::kMusicLufs + plan::kEffectOverMusicLu, false},
    };
    for (const Case& c : cases) {
        std::vector<float> searched = c.samples, reference = c.samples;
        LevelTo(searched, c.figure, c.target);
        LevelReadingThePeakEachTime(reference, c.figure, c.target);
        EXPECT_EQ(searched, reference) << c.what;
        const Loudness after = MeasureLoudness(searched, kSampleRate);
        const double figure =
            c.figure == Figure::kIntegrated ? after.integrated : after.momentaryMax;
        if (c.heldAtTheCeiling) {
            EXPECT_LT(figure, c.target - 1) << c.what;
            EXPECT_NEAR(after.truePeak, plan::kTruePeakCeilingDb - 0.3, 0.05) << c.what;
        } else {
            EXPECT_NEAR(figure, c.target, 0.05) << c.what;
        }
    }
}

TEST(LevelSearch, AStemReachesItsLoudnessWhateverItsPeak) {
    std::vector<float> clicks = Clicks(0.01f, 3);
    StemTo(clicks, plan::kMusicLufs);
    EXPECT_NEAR(MeasureLoudness(clicks, kSampleRate).integrated, plan::kMusicLufs, 0.05);
}

}  // namespace
