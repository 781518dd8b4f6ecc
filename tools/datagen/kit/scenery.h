#pragma once

// Landscape pieces the stage backgrounds, the movies and the animations share, so the same sky,
// clouds and hills appear wherever Lumo goes.
//
//   kit::DrawDaySky(s, 180);                       // sky from the top down to row 180
//   kit::DrawCloud(s, {90, 52}, 1.0f);             // a fluffy cloud, scale 1 = about 120 px wide
//   kit::DrawHills(s, 150, kit::Hue::Green, "seed");
//   kit::DrawMeadow(s, 150, 480);                  // grass from row 150 to 480

#include <string_view>

#include "kit/canvas.h"
#include "kit/palette.h"
#include "kit/shapes.h"

namespace kit {

// A blue sky, lighter towards the horizon at `horizon`.
void DrawDaySky(Surface& s, int horizon);
// A warm evening sky: gold at the horizon, rose above, dusk at the top.
void DrawEveningSky(Surface& s, int horizon);
// A night sky with twinkling stars (seeded).
void DrawNightSky(Surface& s, int horizon, std::string_view seed);
void DrawCloud(Surface& s, Vec centre, float scale, uint8_t color = kWhite);
// A row of rounded hills whose feet stand on `baseline`, in two distances.
void DrawHills(Surface& s, int baseline, Hue hue, std::string_view seed);
// Grass from `top` to `bottom` rows, a little lighter at the back.
void DrawMeadow(Surface& s, int top, int bottom);
// A cartoon sun with rays.
void DrawSun(Surface& s, Vec centre, float radius);
// A music note (a quaver), `size` about its height, tilted by `radians`.
Shape NoteShape(Vec centre, float size, float radians = 0);

}  // namespace kit
