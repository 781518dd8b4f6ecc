#include "platform/sdl/double_rate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr int kTapsPerSide = 8;
constexpr double kKaiserBeta = 8.0;

double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

// The half-sample taps, for input samples n - 7 .. n + 8 around output sample 2n + 1, summing
// to one so that a constant stays constant.
std::array<float, 2 * kTapsPerSide> HalfSampleTaps() {
    std::array<double, 2 * kTapsPerSide> taps{};
    double sum = 0;
    for (int i = 0; i < 2 * kTapsPerSide; ++i) {
        const double t = i - kTapsPerSide + 0.5;  // -7.5 .. 7.5
        const double sinc = std::sin(M_PI * t) / (M_PI * t);
        const double w = t / (kTapsPerSide + 0.5);
        const double window = BesselI0(kKaiserBeta * std::sqrt(1 - w * w)) / BesselI0(kKaiserBeta);
        taps[i] = sinc * window;
        sum += taps[i];
    }
    std::array<float, 2 * kTapsPerSide> out{};
    for (int i = 0; i < 2 * kTapsPerSide; ++i) out[i] = static_cast<float>(taps[i] / sum);
    return out;
}

int16_t Clamp16(float v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
}

int16_t ReadLe16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0]) | static_cast<uint16_t>(p[1]) << 8);
}

}  // namespace

std::vector<uint8_t> DoubleRateToStereo(const uint8_t* samples, size_t frames, int channels) {
    static const std::array<float, 2 * kTapsPerSide> taps = HalfSampleTaps();
    std::vector<int16_t> out(frames * 2 * 2);
    // One channel at a time, padded with silence on both sides.
    std::vector<float> padded(frames + 2 * kTapsPerSide, 0.0f);
    for (int c = 0; c < channels; ++c) {
        for (size_t n = 0; n < frames; ++n) {
            padded[n + kTapsPerSide] = ReadLe16(samples + 2 * (n * channels + c));
        }
        for (size_t n = 0; n < frames; ++n) {
            const float* around = &padded[n + 1];  // input n - 7 .. n + 8
            float odd = 0;
            for (int i = 0; i < 2 * kTapsPerSide; ++i) odd += taps[i] * around[i];
            const int16_t even = static_cast<int16_t>(padded[n + kTapsPerSide]);
            const int16_t between = Clamp16(odd);
            for (int side = 0; side < 2; ++side) {
                if (channels == 2 && side != c) continue;
                out[4 * n + side] = even;
                out[4 * n + 2 + side] = between;
            }
        }
    }
    std::vector<uint8_t> bytes(out.size() * sizeof(int16_t));
    std::memcpy(bytes.data(), out.data(), bytes.size());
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
