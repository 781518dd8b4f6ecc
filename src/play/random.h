#pragma once

// The stages' pseudo-random numbers (stages 1 and 2). Seeded with the game clock, so a run on
// the headless backend, whose time is virtual, repeats exactly.
namespace play {

// Seeds the generator with the game clock's milliseconds now.
void SeedRandomWithTime();
void SeedRandom(unsigned seed);
// The next number, 0..kRandomMax.
int Random();
inline constexpr int kRandomMax = 0x7FFF;
// A toss of the coin from the same numbers.
inline bool EvenOdds() {
    return Random() % 2 == 0;
}

}  // namespace play
