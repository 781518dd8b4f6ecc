#pragma once

// Landscape pieces every picture shares (front-end backgrounds, stage backgrounds, movies), so
// the same sky, clouds, hills and sun appear wherever Lumo goes.
//
//   kit::DrawDaySky(s, 180);                       // sky from the top down to row 180
//   kit::DrawCloud(s, {90, 52}, 1.0f);             // a fluffy cloud, scale 1 = about 120 px wide
//   kit::DrawHills(s, 150, kit::Hue::Green, "seed");
//   kit::DrawMeadow(s, 150, 480);                  // grass from row 150 to 480
//   kit::Random rng(e.path);
//   kit::DrawMeadowScene(s, rng);                  // a whole sunny meadow for a menu

#include <string_view>

#include "kit/canvas.h"
#include "kit/palette.h"
#include "kit/random.h"
#include "kit/shapes.h"

namespace kit {

// A sky from shade `topShade` of `hue` at the top to shade 14 at row `horizon`.
void DrawDaySky(Surface& s, int horizon, Hue hue = Hue::Sky, int topShade = 10);
// A warm evening sky: gold at the horizon, rose above, dusk at the top.
void DrawEveningSky(Surface& s, int horizon);
// A night sky with twinkling stars (seeded).
void DrawNightSky(Surface& s, int horizon, std::string_view seed);

void DrawCloud(Surface& s, Vec centre, float scale, uint8_t color = kWhite);
// `count` clouds spread across the width, between rows `top` and `bottom`.
void DrawClouds(Surface& s, Random& rng, int count, float top, float bottom);
// A rainbow arching over `foot`: six bands `band` px wide, the red one of radius `radius`.
void DrawRainbow(Surface& s, Vec foot, float radius, float band);
// A smiling cartoon sun with rays.
void DrawSun(Surface& s, Vec centre, float radius);

// A rounded hill: the top half of an ellipse `halfWidth` wide whose widest row is `foot`,
// rising to `top` at x = `middle`.
void DrawHill(Surface& s, float middle, float top, float foot, float halfWidth, Hue hue, int shade);
// A broad hill in front whose top is at `top` and whose sides run off the bottom edge.
void DrawNearHill(Surface& s, float middle, float top, float halfWidth, Hue hue, int shade);
// A row of rounded hills whose feet stand on `baseline`, in two distances.
void DrawHills(Surface& s, int baseline, Hue hue, std::string_view seed);

// A theatre: a backdrop darkening upwards from shade 7 of `backdrop` down to row `boards`, and a
// wooden floor below it whose planks run out towards the audience.
void DrawTheatre(Surface& s, int boards, Hue backdrop);
// The scalloped red curtain that hangs along the top edge of a theatre.
void DrawValance(Surface& s);

// Grass from `top` to `bottom` rows, a little lighter at the back.
void DrawMeadow(Surface& s, int top, int bottom);
// A little five-petalled flower about 2.6 r across.
void DrawFlower(Surface& s, Vec centre, float r, uint8_t petal);
// `count` little flowers of mixed colours scattered over `area`.
void DrawFlowers(Surface& s, Random& rng, int count, Box area);
// Sky, sun, clouds, three near hills and flowers: a meadow ready for buttons and figures.
// The sun stands at sunX (0: somewhere near the top left; negative: no sun).
void DrawMeadowScene(Surface& s, Random& rng, Hue sky = Hue::Sky, float sunX = 0);

}  // namespace kit
