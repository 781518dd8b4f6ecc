#pragma once

#include <cstdint>
#include <vector>

namespace datagen::music {

// A mono 16-bit PCM WAV file of the samples, at the game's sample rate.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);

}  // namespace datagen::music
