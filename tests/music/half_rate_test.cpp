// Halving the rendering rate: what is heard stays, what lies above the new half rate is gone
// instead of folded back, and a loop stays a loop.

#include "music/half_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using datagen::music::HalveRate;

constexpr int kRate = 44100;

std::vector<float> Sine(double hz, size_t count) {
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * hz * double(i) / kRate));
    return samples;
}

double RmsDecibels(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return 10 * std::log10(sum / double(to - from) + 1e-30);
}

TEST(HalfRate, KeepsWhatIsHeardAndDropsWhatWouldFoldBack) {
    const double before = RmsDecibels(Sine(1000, 44100), 0, 44100);
    struct Case {
        double hz;
        double lowestLossDb, highestLossDb;
    };
    // 8 and 9 kHz stay; 14 kHz (it would sound at 8 kHz) and 18 kHz are gone.
    for (const Case& c : {Case{1000, -0.1, 0.1}, Case{8000, -0.1, 0.3}, Case{9000, -0.1, 0.5},
                          Case{14050, 80, 200}, Case{18000, 80, 200}}) {
        const std::vector<float> halved = HalveRate(Sine(c.hz, 44100), kRate, false);
        ASSERT_EQ(halved.size(), 22050u);
        const double loss = before - RmsDecibels(halved, 2000, 20000);
        EXPECT_GE(loss, c.lowestLossDb) << c.hz;
        EXPECT_LE(loss, c.highestLossDb) << c.hz;
    }
}

TEST(HalfRate, SampleIOfTheResultIsTheSoundAtSample2I) {
    std::vector<float> click(8000, 0.0f);
    click[3000] = 1.0f;
    const std::vector<float> halved = HalveRate(click, kRate, false);
    size_t loudest = 0;
    for (size_t i = 0; i < halved.size(); ++i) {
        if (std::abs(halved[i]) > std::abs(halved[loudest])) loudest = i;
    }
    EXPECT_EQ(loudest, 1500u);
}

TEST(HalfRate, ALoopIsFilteredAcrossItsSeam) {
    // Whole cycles of a tone: halved as a loop, it runs on through its seam with no click.
    const std::vector<float> loop = Sine(441, 44100 / 441 * 50);
    const std::vector<float> halved = HalveRate(loop, kRate, true);
    ASSERT_EQ(halved.size(), loop.size() / 2);
    for (size_t i : {size_t(0), size_t(1), halved.size() - 1}) {
        const double wanted = 0.5 * std::sin(2 * std::numbers::pi * 441 * double(2 * i) / kRate);
        EXPECT_NEAR(halved[i], wanted, 1e-3) << i;
    }
    // Halved as a plain sound, its first samples are where the filter starts from silence.
    EXPECT_GT(std::abs(HalveRate(loop, kRate, false)[1] - halved[1]), 1e-3);
}

}  // namespace
