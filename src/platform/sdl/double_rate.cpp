#include "platform/sdl/double_rate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr int kTapsPerSide = kHalfSampleTaps / 2;
constexpr int kTaps = kHalfSampleTaps;
constexpr double kKaiserBeta = 8.0;

// Outputs are summed four at a time in vector registers, two vectors side by side so that
// their sums overlap; every lane adds its sixteen products in the same order as a plain loop
// would, so the result does not depend on the width.
constexpr int kLanes = 4;
constexpr int kBlock = 2 * kLanes;
using Floats = float __attribute__((vector_size(kLanes * sizeof(float))));
using Ints = int32_t __attribute__((vector_size(kLanes * sizeof(int32_t))));

double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

Floats Load(const float* p) {
    Floats v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Clamped to 16 bits and rounded half away from zero, as lround does: the fraction left after
// cutting toward zero is exact, so comparing it with one half decides the rounding exactly.
Ints RoundTo16(Floats v) {
    const Floats low = Floats{} - 32768.0f;
    const Floats high = Floats{} + 32767.0f;
    v = v < low ? low : v;
    v = v > high ? high : v;
    const Ints cut = __builtin_convertvector(v, Ints);
    const Floats fraction = v - __builtin_convertvector(cut, Floats);
    // A true comparison is all ones (-1).
    return cut - (fraction >= 0.5f) + (fraction <= -0.5f);
}

int16_t ReadLe16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0]) | static_cast<uint16_t>(p[1]) << 8);
}

// Writes sample number index of a buffer of 16-bit samples in the machine's order.
void Put(uint8_t* samples, size_t index, int16_t value) {
    std::memcpy(samples + index * sizeof value, &value, sizeof value);
}

}  // namespace

std::array<float, kHalfSampleTaps> HalfSampleTaps() {
    std::array<double, kTaps> taps{};
    double sum = 0;
    for (int i = 0; i < kTaps; ++i) {
        const double t = i - kTapsPerSide + 0.5;  // -7.5 .. 7.5
        const double sinc = std::sin(M_PI * t) / (M_PI * t);
        const double w = t / (kTapsPerSide + 0.5);
        const double window = BesselI0(kKaiserBeta * std::sqrt(1 - w * w)) / BesselI0(kKaiserBeta);
        taps[i] = sinc * window;
        sum += taps[i];
    }
    std::array<float, kHalfSampleTaps> out{};
    for (int i = 0; i < kTaps; ++i) out[i] = static_cast<float>(taps[i] / sum);
    return out;
}

std::vector<uint8_t> DoubleRateToStereo(const uint8_t* samples, size_t frames, int channels) {
    static const std::array<float, kHalfSampleTaps> taps = HalfSampleTaps();
    std::vector<uint8_t> bytes(frames * 4 * sizeof(int16_t));
    // One channel at a time, padded with silence on both sides and up to a whole vector.
    const size_t blocks = (frames + kBlock - 1) / kBlock;
    std::vector<float> padded(blocks * kBlock + kTaps, 0.0f);
    for (int c = 0; c < channels; ++c) {
        for (size_t n = 0; n < frames; ++n) {
            padded[n + kTapsPerSide] = ReadLe16(samples + 2 * (n * channels + c));
        }
        for (size_t b = 0; b < blocks; ++b) {
            const size_t first = b * kBlock;
            const float* around = &padded[first + 1];  // input n - 7 .. n + 8 for the first n
            Floats low{}, high{};
            for (int i = 0; i < kTaps; ++i) {
                low += taps[i] * Load(around + i);
                high += taps[i] * Load(around + kLanes + i);
            }
            const Ints between[2] = {RoundTo16(low), RoundTo16(high)};
            const size_t count = std::min<size_t>(kBlock, frames - first);
            for (size_t k = 0; k < count; ++k) {
                const size_t n = first + k;
                const auto even = static_cast<int16_t>(padded[n + kTapsPerSide]);
                const auto half = static_cast<int16_t>(between[k / kLanes][k % kLanes]);
                for (int side = 0; side < 2; ++side) {
                    if (channels == 2 && side != c) continue;
                    Put(bytes.data(), 4 * n + side, even);
                    Put(bytes.data(), 4 * n + 2 + side, half);
                }
            }
        }
    }
    return bytes;
}

std::vector<uint8_t> WidenEightBit(const uint8_t* samples, size_t count) {
    std::vector<uint8_t> out(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = static_cast<uint16_t>((samples[i] - 128) * 256);
        out[2 * i] = static_cast<uint8_t>(v & 0xFF);
        out[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return out;
}

}  // namespace platform
