/*
 * Builds the 256-colour palette and maps arbitrary colours back onto it. The palette and a 64 x 64
 * x 64 lookup table are function-local statics, each built on first use, the table by searching
 * the finished palette. Blending and desaturating mix in RGB and then go through that table, while
 * lightening only does arithmetic on the index and so depends on the layout of greys and ramps.
 */
#include "kit/palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kit {
namespace {

struct Ramp {
    Rgb dark, base, light;
};

// Dark, base (shade 9) and lightest tint of each hue, in the order of `Hue`.
constexpr Ramp kRamps[kHueCount] = {
    {{22, 50, 112}, {78, 172, 242}, {228, 246, 255}},   // Sky
    {{22, 30, 102}, {62, 104, 228}, {214, 224, 255}},   // Blue
    {{8, 58, 70}, {32, 178, 186}, {208, 250, 244}},     // Teal
    {{20, 70, 32}, {72, 186, 72}, {218, 250, 204}},     // Green
    {{52, 82, 12}, {152, 212, 52}, {242, 255, 204}},    // Leaf
    {{112, 82, 0}, {255, 214, 40}, {255, 252, 218}},    // Yellow
    {{112, 56, 0}, {250, 170, 32}, {255, 240, 204}},    // Gold
    {{112, 36, 6}, {250, 126, 42}, {255, 228, 204}},    // Orange
    {{102, 16, 22}, {232, 56, 56}, {255, 218, 212}},    // Red
    {{112, 30, 72}, {250, 132, 182}, {255, 230, 242}},  // Pink
    {{52, 22, 82}, {152, 82, 204}, {242, 228, 255}},    // Purple
    {{40, 34, 58}, {112, 100, 138}, {232, 228, 242}},   // Dusk
    {{56, 30, 14}, {162, 102, 56}, {246, 228, 204}},    // Brown
    {{122, 82, 50}, {250, 212, 162}, {255, 251, 238}},  // Cream
    {{102, 10, 62}, {216, 52, 142}, {255, 212, 236}},   // Rose
};

uint8_t Mix(uint8_t a, uint8_t b, float t) {
    // Rounds to the nearest value rather than down; t must stay within 0..1 for the result to fit
    // a byte.
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

Rgb Mix(Rgb a, Rgb b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

std::array<Rgb, 256> BuildPalette() {
    std::array<Rgb, 256> p{};
    p[kInk] = {36, 26, 46};
    for (int level = 1; level <= kGreyCount; ++level) {
        float t = (level - 1) / float(kGreyCount - 1);
        p[level] = Mix(Rgb{64, 56, 64}, Rgb{246, 243, 238}, t);
    }
    p[kBlack] = {0, 0, 0};
    p[kWhite] = {255, 255, 255};
    constexpr int kBaseShade = 9;
    for (int h = 0; h < kHueCount; ++h) {
        const Ramp& ramp = kRamps[h];
        for (int s = 0; s < kShades; ++s) {
            // Two straight blends meet at shade 9, which is exactly the base colour; shade 0 is
            // exactly dark and shade 15 exactly light.
            Rgb c = s <= kBaseShade ? Mix(ramp.dark, ramp.base, s / float(kBaseShade))
                                    : Mix(ramp.base, ramp.light,
                                          (s - kBaseShade) / float(kShades - 1 - kBaseShade));
            // Fifteen hues of 16 shades starting at 15 fill entries 15..254, leaving just 255 for
            // the key.
            p[Shade(static_cast<Hue>(h), s)] = c;
        }
    }
    p[kKey] = {255, 0, 255};
    return p;
}

// Squared distance weighted for the eye (the "redmean" approximation).
float Distance(Rgb a, Rgb b) {
    float rm = (a.r + b.r) * 0.5f;
    float dr = float(a.r) - b.r, dg = float(a.g) - b.g, db = float(a.b) - b.b;
    // Green always weighs 4, while red and blue trade weight between 2 and about 3 with the mean
    // red. Callers only compare results, so no root is taken.
    return (2.0f + rm / 256.0f) * dr * dr + 4.0f * dg * dg +
           (2.0f + (255.0f - rm) / 256.0f) * db * db;
}

uint8_t SearchNearest(Rgb c) {
    const auto& p = MasterPalette();
    int best = 0;
    float bestDistance = Distance(c, p[0]);
    // Stops before the key so it can't be chosen; on a tie the lower index wins.
    for (int i = 1; i < kKey; ++i) {
        float d = Distance(c, p[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

// Nearest entries for every colour at 6 bits a channel, worked out once.
const std::vector<uint8_t>& NearestTable() {
    static const std::vector<uint8_t> table = [] {
        std::vector<uint8_t> t(64 * 64 * 64);
        for (int r = 0; r < 64; ++r) {
            for (int g = 0; g < 64; ++g) {
                for (int b = 0; b < 64; ++b) {
                    // The middle of the four values a 6-bit step stands for: step 19 covers 76..79
                    // and is searched as 78.
                    Rgb c{uint8_t(r * 4 + 2), uint8_t(g * 4 + 2), uint8_t(b * 4 + 2)};
                    t[(r * 64 + g) * 64 + b] = SearchNearest(c);
                }
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

const std::array<Rgb, 256>& MasterPalette() {
    static const std::array<Rgb, 256> palette = BuildPalette();
    return palette;
}

uint8_t Nearest(Rgb c) {
    // Drops the low two bits, so colours that agree in the top six bits of every channel share an
    // entry. The index order must match the one used to build the table.
    return NearestTable()[((c.r >> 2) * 64 + (c.g >> 2)) * 64 + (c.b >> 2)];
}

uint8_t Blend(uint8_t a, uint8_t b, float amount) {
    // The ends return the index untouched, skipping the table's rounding. Between them a key would
    // mix in as magenta, so callers test for it first.
    if (amount <= 0.0f) return a;
    if (amount >= 1.0f) return b;
    return Nearest(Mix(ColorOf(a), ColorOf(b), amount));
}

uint8_t Desaturate(uint8_t index, float amount) {
    Rgb c = ColorOf(index);
    auto grey = static_cast<uint8_t>(std::lround(0.30f * c.r + 0.59f * c.g + 0.11f * c.b));
    // Lift greyed things a little so they read as "resting", not as shadows.
    grey = static_cast<uint8_t>(std::min(255, grey + 18));
    return Nearest(Mix(c, Rgb{grey, grey, grey}, amount));
}

uint8_t Lighter(uint8_t index, int steps) {
    if (index >= kFirstRamp && index < kKey) {
        // Index 24 is hue 0, shade 9; three steps up give shade 12, index 27. Shade clamps, so a
        // step never runs into the next hue.
        int hue = (index - kFirstRamp) / kShades;
        int shade = (index - kFirstRamp) % kShades;
        return Shade(static_cast<Hue>(hue), shade + steps);
    }
    if (index == kKey) return index;
    // Lines ink, the greys and white up as levels 0..13. Black joins ink at 0 and comes back as
    // ink unless it is lightened.
    int level = index == kInk || index == kBlack ? 0 : (index == kWhite ? kGreyCount + 1 : index);
    level = std::clamp(level + steps, 0, kGreyCount + 1);
    return level == 0 ? kInk : (level > kGreyCount ? kWhite : Grey(level));
}

}  // namespace kit
