#pragma once

// Outdoor scenery the front-end backgrounds share: a soft sky, fluffy clouds, rolling hills,
// flowers and a smiling sun.

#include "kit/canvas.h"
#include "kit/palette.h"
#include "kit/random.h"
#include "kit/shapes.h"

namespace screens {

void DrawSky(kit::Surface& s, kit::Hue hue, int topShade = 9, int bottomShade = 14);
void DrawCloud(kit::Surface& s, kit::Vec centre, float size);
void DrawClouds(kit::Surface& s, kit::Random& rng, int count, float top, float bottom);
// A hill whose top edge is at `top` around x = `middle`, filled down to the bottom edge.
void DrawHill(kit::Surface& s, float middle, float top, float halfWidth, kit::Hue hue, int shade);
void DrawFlowers(kit::Surface& s, kit::Random& rng, int count, kit::Box area);
void DrawSun(kit::Surface& s, kit::Vec centre, float radius);
// Sky, sun, clouds, two rows of hills and flowers: a meadow ready for buttons and figures.
// The sun stands at sunX (0: somewhere near the top left; negative: no sun).
void DrawMeadow(kit::Surface& s, kit::Random& rng, kit::Hue sky = kit::Hue::Sky, float sunX = 0);

}  // namespace screens
