/*
 * Checks the conversion of 16-bit sound to stereo at twice the rate, and the widening of 8-bit
 * samples. Each input frame n becomes four output values: the input itself for left and right at
 * 4n and 4n + 1, then a filtered halfway value for each side at 4n + 2 and 4n + 3. Le16 and
 * Samples turn samples into bytes and back around each call.
 */
#include "platform/sdl/double_rate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

std::vector<uint8_t> Le16(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) {
        // The low byte goes first whatever the machine's own order.
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) & 0xFF));
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return bytes;
}

std::vector<int16_t> Samples(const std::vector<uint8_t>& bytes) {
    std::vector<int16_t> out(bytes.size() / 2);
    // The copy reads pairs in the machine's order, so the expected values hold where the low byte
    // comes first.
    std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
}

TEST(DoubleRate, KeepsEveryInputSampleAndSendsMonoToBothSides) {
    const std::vector<int16_t> in = {0, 1000, -2000, 32767, -32768, 5};
    const std::vector<int16_t> out = Samples(platform::DoubleRateToStereo(Le16(in).data(), 6, 1));
    ASSERT_EQ(out.size(), 6u * 4);
    for (size_t n = 0; n < in.size(); ++n) {
        EXPECT_EQ(out[4 * n], in[n]) << n;
        EXPECT_EQ(out[4 * n + 1], in[n]) << n;
        EXPECT_EQ(out[4 * n + 2], out[4 * n + 3]) << "both sides alike";
    }
}

TEST(DoubleRate, KeepsStereoSidesApartAndAConstantConstant) {
    std::vector<int16_t> in;
    for (int n = 0; n < 64; ++n) {
        in.push_back(1200);
        in.push_back(-700);
    }
    const std::vector<int16_t> out = Samples(platform::DoubleRateToStereo(Le16(in).data(), 64, 2));
    // Away from the edges, where silence pads the sound, the halfway samples hold the level.
    for (size_t n = 8; n < 56; ++n) {
        // Exact equality asks that the filter weights add up to one so closely that rounding hides
        // the rest.
        EXPECT_EQ(out[4 * n + 2], 1200) << n;
        EXPECT_EQ(out[4 * n + 3], -700) << n;
    }
}

// A 1 kHz tone at 22,050 Hz, doubled, against the same tone sampled at 44,100 Hz.
TEST(DoubleRate, FillsTheHalfwaySamplesAsTheToneItself) {
    constexpr int kFrames = 2205;
    auto tone = [](double t) { return 12000.0 * std::sin(2 * M_PI * 1000.0 * t); };
    std::vector<int16_t> in;
    for (int n = 0; n < kFrames; ++n)
        in.push_back(static_cast<int16_t>(std::lround(tone(n / 22050.0))));
    const std::vector<int16_t> out =
        Samples(platform::DoubleRateToStereo(Le16(in).data(), kFrames, 1));
    double error = 0, signal = 0;
    // Leaves out 40 output frames, or 20 input frames, at each end, where the filter reaches into
    // the silence around the tone.
    for (int m = 40; m < 2 * kFrames - 40; ++m) {
        const double ideal = tone(m / 44100.0);
        // Output frame m has its left value at 2m; even m are the kept inputs and odd m the
        // halfway samples.
        error += (out[2 * m] - ideal) * (out[2 * m] - ideal);
        signal += ideal * ideal;
    }
    // Both sums are of squares, so -60 dB means that the error has less than a millionth of the
    // tone's power.
    EXPECT_LT(10 * std::log10(error / signal), -60.0) << "error against the tone, dB";
}

// The converter sums eight outputs at a time; every length around its blocks, loud noise that
// clips, and both channel counts must give what one plain sum per sample gives.
TEST(DoubleRate, SumsEachHalfwaySampleAsOnePlainSumWould) {
    const std::array<float, platform::kHalfSampleTaps> taps = platform::HalfSampleTaps();
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> loud(-32768, 32767);
    for (int channels : {1, 2}) {
        for (size_t frames : {1, 7, 8, 9, 15, 16, 17, 23, 100, 1001}) {
            std::vector<int16_t> in(frames * channels);
            for (int16_t& s : in) s = static_cast<int16_t>(loud(random));
            const std::vector<int16_t> out =
                Samples(platform::DoubleRateToStereo(Le16(in).data(), frames, channels));
            ASSERT_EQ(out.size(), frames * 4);
            for (size_t n = 0; n < frames; ++n) {
                for (int c = 0; c < channels; ++c) {
                    float sum = 0;
                    for (int i = 0; i < platform::kHalfSampleTaps; ++i) {
                        // Taps 7 and 8 fall on frames n and n + 1, either side of the halfway
                        // point. For n = 0 the first seven taps land on frames -7 to -1 and count
                        // as silence.
                        const long at = static_cast<long>(n) - 7 + i;
                        const bool inside = at >= 0 && at < static_cast<long>(frames);
                        sum += taps[i] * (inside ? in[at * channels + c] : 0.0f);
                    }
                    // Clamped before the cast, because a sum of 40000 would not fit in 16 bits; it
                    // has to come out as 32767.
                    const auto expected =
                        static_cast<int16_t>(std::lround(std::clamp(sum, -32768.0f, 32767.0f)));
                    ASSERT_EQ(out[4 * n + 2 + c], expected)
                        << channels << " channels, " << frames << " frames, frame " << n;
                }
            }
        }
    }
}

TEST(DoubleRate, WidensEightBitSamplesAroundTheirMiddle) {
    const std::vector<uint8_t> in = {0, 128, 255};
    // Each byte becomes (value - 128) * 256: 0 gives -32768, 128 gives 0, and 255 gives 127 * 256
    // = 32512, a little short of the 16-bit maximum.
    EXPECT_EQ(Samples(platform::WidenEightBit(in.data(), 3)),
              (std::vector<int16_t>{-32768, 0, 32512}));
}

}  // namespace
