#pragma once

// Deterministic randomness for drawing: the same seed text always gives the same numbers, on
// every machine and thread.
//
// How to use it: `kit::Random rng("Data\\Scene1\\Bkgnd.bmp");` then `rng.Uniform(0, 640)`,
// `rng.Int(3)`, `rng.Chance(0.5f)`. Seed from the file path (or path plus a purpose) so
// pictures do not change when other pictures are added.

#include <cstdint>
#include <string_view>

namespace kit {

class Random {
  public:
    explicit Random(std::string_view seed) {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (char c : seed) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        state_ = h ? h : 1;
    }
    explicit Random(uint64_t seed) : state_(seed ? seed : 1) {}

    uint64_t Next() {  // xorshift64*
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ull;
    }
    // In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // In [0, n).
    int Int(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    bool Chance(float p) { return Unit() < p; }

  private:
    uint64_t state_;
};

}  // namespace kit
