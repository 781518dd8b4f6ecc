#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// The game's sounds are 22,050 Hz; the mixer runs at twice that. Doubling the rate is exact on
// the even output samples (they are the input's) and fills each odd one with a windowed-sinc
// half-sample interpolation, so it sounds as a general resampler would at a fraction of the cost.
// Input: 16-bit little-endian PCM, 1 or 2 channels interleaved (frames whole frames); output:
// stereo 16-bit in the machine's order at twice the rate (mono is sent to both sides).
// Each odd output sample is the sum, in this order, of the taps times input samples n - 7 .. n + 8
// (silence beyond the ends), rounded half away from zero to 16 bits.
std::vector<uint8_t> DoubleRateToStereo(const uint8_t* samples, size_t frames, int channels);

// The windowed-sinc taps for the halfway samples, summing to one so that a constant stays
// constant.
constexpr int kHalfSampleTaps = 16;
std::array<float, kHalfSampleTaps> HalfSampleTaps();

// 8-bit unsigned samples as 16-bit little-endian ones.
std::vector<uint8_t> WidenEightBit(const uint8_t* samples, size_t count);

}  // namespace platform
