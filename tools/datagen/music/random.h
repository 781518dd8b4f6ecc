#pragma once

#include <cstdint>
#include <vector>

namespace datagen::music {

// A small seeded generator of our own, so that the same seed composes the same notes with any
// standard library.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. count - 1
    int Below(int count) { return int(Next() % uint64_t(count)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[size_t(Below(int(items.size())))];
    }

  private:
    uint64_t state_;
};

}  // namespace datagen::music
