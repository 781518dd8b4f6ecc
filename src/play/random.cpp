#include "play/random.h"

#include <cstdint>

#include "app/game_app.h"
#include "platform/platform.h"

namespace play {

namespace {

uint32_t state = 1;

}  // namespace

void SeedRandomWithTime() {
    SeedRandom(GameApp()->Platform().clock.Milliseconds());
}

void SeedRandom(unsigned seed) {
    state = seed;
}

int Random() {
    // A linear congruential step; the high bits are the better ones.
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & kRandomMax);
}

}  // namespace play
