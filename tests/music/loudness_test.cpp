// The loudness meter the levels of the tree are set and checked with.

#include "music/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace datagen::music;

constexpr int kMeterRate = 22050;

std::vector<float> Sine(double hz, double amplitude, double seconds, double phase = 0) {
    std::vector<float> samples(size_t(seconds * kMeterRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            float(amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / kMeterRate + phase));
    }
    return samples;
}

TEST(LoudnessMeter, ASineOfOneKilohertzMeasuresItsLevelLessThreeDecibels) {
    // BS.1770 reads a 1 kHz sine of peak A in one channel as 20 log A - 3.01 LUFS.
    for (double amplitude : {1.0, 0.1, 0.01}) {
        const Loudness loudness = MeasureLoudness(Sine(1000, amplitude, 5), kMeterRate);
        const double level = 20 * std::log10(amplitude);
        EXPECT_NEAR(loudness.integrated, level - 3.01, 0.2) << amplitude;
        EXPECT_NEAR(loudness.momentaryMax, level - 3.01, 0.2) << amplitude;
        EXPECT_NEAR(loudness.truePeak, level, 0.2) << amplitude;
    }
}

TEST(LoudnessMeter, TheTruePeakIsFoundBetweenTheSamples) {
    // A quarter of the sample rate at 45 degrees: every sample is at 0.707 of the peak.
    const std::vector<float> samples = Sine(kMeterRate / 4.0, 0.5, 2, std::numbers::pi / 4);
    float samplePeak = 0;
    for (float s : samples) samplePeak = std::max(samplePeak, std::abs(s));
    ASSERT_NEAR(20 * std::log10(samplePeak), 20 * std::log10(0.5) - 3.01, 0.01);
    // The tone's abrupt start and end ring a little over its steady peak.
    EXPECT_NEAR(MeasureLoudness(samples, kMeterRate).truePeak, 20 * std::log10(0.5), 1.0);
}

TEST(LoudnessMeter, SilenceIsGatedAwayAndAShortSoundHasItsMomentaryFigure) {
    // Half silence, half tone: the gate leaves the silence out of the integrated figure.
    std::vector<float> samples(size_t(4 * kMeterRate), 0.0f);
    const std::vector<float> tone = Sine(1000, 0.1, 4);
    samples.insert(samples.end(), tone.begin(), tone.end());
    EXPECT_NEAR(MeasureLoudness(samples, kMeterRate).integrated, -23.01, 0.3);

    // A 200 ms blip at the very end still has a whole 400 ms window around it: half its power.
    std::vector<float> blip(size_t(kMeterRate), 0.0f);
    const std::vector<float> burst = Sine(1000, 0.1, 0.2);
    blip.insert(blip.end(), burst.begin(), burst.end());
    EXPECT_NEAR(MeasureLoudness(blip, kMeterRate).momentaryMax, -23.01 - 3.01, 0.3);
    EXPECT_LE(MeasureLoudness(std::vector<float>(size_t(kMeterRate), 0.0f), kMeterRate).integrated,
              -70);
}

TEST(LoudnessMeter, ReadsTheSameLoudnessWithoutThePeak) {
    std::vector<float> halfSilent(size_t(2 * kMeterRate), 0.0f);
    const std::vector<float> tone = Sine(440, 0.3, 3);
    halfSilent.insert(halfSilent.end(), tone.begin(), tone.end());
    for (const std::vector<float>& samples : {Sine(1000, 0.05, 2), halfSilent}) {
        const Loudness full = MeasureLoudness(samples, kMeterRate);
        const Loudness bare = MeasureLoudness(samples, kMeterRate, PeakReading::kNone);
        EXPECT_EQ(bare.integrated, full.integrated);
        EXPECT_EQ(bare.momentaryMax, full.momentaryMax);
        EXPECT_EQ(bare.truePeak, Loudness{}.truePeak);
        EXPECT_GT(full.truePeak, -30);
    }
}

}  // namespace
