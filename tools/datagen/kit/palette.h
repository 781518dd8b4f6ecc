#pragma once

// The master palette: the 256 colours every picture of the tree is drawn with.
//
// How to use it: pick colours by hue and shade, `kit::Shade(kit::Hue::Sky, 9)`; shade 0 is the
// darkest and 15 the lightest of a hue, 9 is the flat base colour of a figure, 6 its shadow and
// 12 its highlight. `kit::kInk` is the dark outline, `kit::kBlack` true black (where a movie
// fades to and a screen goes dark), `kit::kWhite` pure white, and `kit::kKey`
// (entry 255) the see-through key colour, which no opaque pixel ever uses. `Nearest` and
// `Blend` map any colour or mix back onto the palette (never onto the key).
//
// All 256 entries are distinct, so a picture remapped onto any background of the tree keeps
// every pixel's index.

#include <array>
#include <cstdint>

namespace kit {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

enum class Hue : uint8_t {
    Sky,  // Lumo, skies
    Blue,
    Teal,    // water
    Green,   // grass, Tavi
    Leaf,    // yellow-green leaves
    Yellow,  // Lumo's mouth, stars, Mimsi
    Gold,
    Orange,  // Corra
    Red,     // Razzo
    Pink,    // Senna
    Purple,  // Vardo
    Dusk,    // grey-purple: Grolla, evening shadows
    Brown,   // wood, Dumbro
    Cream,   // panels, skin, sand
    Rose,    // flowers, Zibbi's stripes
};
inline constexpr int kHueCount = 15;
inline constexpr int kShades = 16;

inline constexpr uint8_t kInk = 0;     // the outline colour
inline constexpr int kGreyCount = 12;  // warm greys 1..12, dark to light
inline constexpr uint8_t kBlack = 13;
inline constexpr uint8_t kWhite = 14;
inline constexpr uint8_t kFirstRamp = 15;
inline constexpr uint8_t kKey = 255;

// Shades outside 0..15 are clamped.
constexpr uint8_t Shade(Hue hue, int shade) {
    shade = shade < 0 ? 0 : (shade >= kShades ? kShades - 1 : shade);
    return static_cast<uint8_t>(kFirstRamp + static_cast<int>(hue) * kShades + shade);
}
// Warm grey 1 (dark) .. 12 (light), clamped.
constexpr uint8_t Grey(int level) {
    return static_cast<uint8_t>(level < 1 ? 1 : (level > kGreyCount ? kGreyCount : level));
}

// The palette's colours, entry 255 being the key (magenta).
const std::array<Rgb, 256>& MasterPalette();
inline Rgb ColorOf(uint8_t index) {
    return MasterPalette()[index];
}

// The opaque entry nearest to a colour (never the key).
uint8_t Nearest(Rgb color);
// The opaque entry nearest to a mix of two entries, amount 0 = a, 1 = b.
uint8_t Blend(uint8_t a, uint8_t b, float amount);
// A duller version of an entry, for greyed buttons: the same lightness, most colour removed.
uint8_t Desaturate(uint8_t index, float amount = 0.8f);
// The entry a few shades lighter (or darker, negative steps) on the same ramp; greys, ink and
// black move along the grey ramp.
uint8_t Lighter(uint8_t index, int steps);

}  // namespace kit
