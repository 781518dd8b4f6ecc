#pragma once

// Soft gradients for skies and water, dithered between neighbouring palette shades.
//
// How to use it: a `Gradient` is a list of stops (position 0..1, palette index). `At(t, x, y)`
// gives the colour at position t for pixel (x, y), choosing between the two stops around t with
// an ordered 4 x 4 pattern, so neighbouring shades mix smoothly without noise. Keep neighbouring
// stops close in colour (adjacent shades of a ramp: `RampGradient`) for the softest result.
//
//   kit::FillVertical(s, {0, 0, 640, 300}, kit::RampGradient(kit::Hue::Sky, 8, 14));

#include <vector>

#include "kit/canvas.h"
#include "kit/palette.h"

namespace kit {

class Gradient {
  public:
    struct Stop {
        float at;
        uint8_t color;
    };
    explicit Gradient(std::vector<Stop> stops);
    uint8_t At(float t, int x, int y) const;

  private:
    std::vector<Stop> stops_;
};

// Every shade of a hue from one shade to another, evenly spaced.
Gradient RampGradient(Hue hue, int fromShade, int toShade);
// Ordered-dither threshold in [0, 1) for a pixel.
float DitherThreshold(int x, int y);

// Top of the box at 0, bottom at 1.
void FillVertical(Surface& s, Box box, const Gradient& g);
// Centre at 0, radius and beyond at 1.
void FillRadial(Surface& s, Box box, float cx, float cy, float radius, const Gradient& g);

}  // namespace kit
