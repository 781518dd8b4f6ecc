#pragma once

// General MIDI numbers the pieces share: melodic programs (counted from 0) and the keys of the
// drum kit on the drum channel.
namespace datagen::music {

namespace program {
inline constexpr int kGlockenspiel = 9;
inline constexpr int kVibraphone = 11;
inline constexpr int kMarimba = 12;
inline constexpr int kOcarina = 79;
}  // namespace program

namespace drum {
inline constexpr int kKick = 36;
inline constexpr int kSideStick = 37;
inline constexpr int kSnare = 38;
inline constexpr int kClap = 39;
inline constexpr int kClosedHat = 42;
inline constexpr int kCrash = 49;
inline constexpr int kShaker = 70;
inline constexpr int kWoodBlock = 76;
inline constexpr int kTriangle = 81;
}  // namespace drum

}  // namespace datagen::music
