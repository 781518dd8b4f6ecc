/*
 * Composes landscapes and stage sets from vertical gradients and antialiased shapes. Everything
 * paints straight over what is already on the surface, so callers work from back to front: sky,
 * sun and clouds, hills, then flowers. Scattered pieces take their places from a seeded generator,
 * which makes the number and order of random draws part of the picture; an added or moved draw
 * shifts all that follow it.
 */
#include "kit/scenery.h"

#include <cmath>

#include "kit/gradient.h"

namespace kit {

void DrawDaySky(Surface& s, int horizon, Hue hue, int topShade) {
    FillVertical(s, {0, 0, s.Width(), horizon}, RampGradient(hue, topShade, 14));
}

void DrawEveningSky(Surface& s, int horizon) {
    Gradient g({{0.0f, Shade(Hue::Dusk, 8)},
                {0.3f, Shade(Hue::Purple, 10)},
                {0.55f, Shade(Hue::Rose, 11)},
                {0.8f, Shade(Hue::Orange, 12)},
                {1.0f, Shade(Hue::Gold, 13)}});
    FillVertical(s, {0, 0, s.Width(), horizon}, g);
}

void DrawNightSky(Surface& s, int horizon, std::string_view seed) {
    FillVertical(s, {0, 0, s.Width(), horizon}, RampGradient(Hue::Blue, 2, 6));
    Random rng(seed);
    // One star for every 2600 pixels of sky: 640 x 300 gives 73.
    int count = s.Width() * horizon / 2600;
    for (int i = 0; i < count; ++i) {
        // Braces evaluate left to right, so x is drawn before y on every compiler.
        Vec c{rng.Uniform(0, float(s.Width())), rng.Uniform(0, horizon * 0.9f)};
        float r = rng.Uniform(1.0f, 2.6f);
        // Sizes run from 1.0 to 2.6, so about a quarter become four-pointed stars and the rest
        // dots.
        if (r > 2.2f)
            Fill(s, Star(c, r * 1.8f, r * 0.7f, 4), Shade(Hue::Yellow, 14));
        else
            Fill(s, Circle(c, r * 0.7f), Shade(Hue::Yellow, 13));
    }
}

void DrawCloud(Surface& s, Vec c, float k, uint8_t color) {
    // The parts are joined before painting, so the outline and shadow follow the whole cloud and
    // not each puff.
    Shape cloud = Ellipse(c + Vec{0, 8 * k}, 58 * k, 16 * k) | Circle(c + Vec{-28 * k, 0}, 20 * k) |
                  Circle(c + Vec{4 * k, -10 * k}, 27 * k) | Circle(c + Vec{32 * k, 2 * k}, 19 * k);
    Paint p = Flat(color);
    // White steps down to grey 11. A colour already at the dark end of its ramp can't get darker
    // and takes grey 11 too, so the underside still differs.
    p.shadow = Lighter(color, -2) == color ? Grey(11) : Lighter(color, -2);
    p.shadowShift = {0, 5 * k};
    p.outline = Shade(Hue::Sky, 7);
    Draw(s, cloud, p);
}

void DrawClouds(Surface& s, Random& rng, int count, float top, float bottom) {
    for (int i = 0; i < count; ++i) {
        // Each cloud gets its own slot: with width 640 and count 4 the centres are 80, 240, 400
        // and 560, each shifted by up to 30.
        float x = (i + 0.5f) * s.Width() / count + rng.Uniform(-30, 30);
        float y = rng.Uniform(top, bottom);
        DrawCloud(s, {x, y}, rng.Uniform(0.45f, 0.75f));
    }
}

void DrawRainbow(Surface& s, Vec foot, float radius, float band) {
    static constexpr Hue kBands[] = {Hue::Red,   Hue::Orange, Hue::Yellow,
                                     Hue::Green, Hue::Sky,    Hue::Purple};
    const float kPi = 3.14159265f;
    // Each band overlaps the next by a pixel so no sky shows between them.
    for (int i = 0; i < 6; ++i)
        Fill(s, Arc(foot, radius - i * band, kPi, 2 * kPi, band / 2 + 0.5f), Shade(kBands[i], 11));
}

void DrawSun(Surface& s, Vec c, float r) {
    for (int i = 0; i < 12; ++i) {
        // 0.5236 radians is 30 degrees, which spaces the twelve rays evenly.
        float a = i * 0.5236f;
        Draw(s, Capsule(Polar(c, r * 1.15f, a), Polar(c, r * 1.5f, a), r * 0.12f, r * 0.06f),
             Flat(Shade(Hue::Yellow, 11)));
    }
    Draw(s, Circle(c, r), Body(Hue::Yellow, 10));
    // Angles between 0.5 and 2.6 lie below the centre, so this arc curves like a smile.
    Fill(s, Arc({c.x, c.y - r * 0.05f}, r * 0.45f, 0.5f, 2.6f, 2.0f), Shade(Hue::Gold, 3));
    for (int side = -1; side <= 1; side += 2)
        Fill(s, Circle({c.x + side * r * 0.32f, c.y - r * 0.2f}, r * 0.1f), Shade(Hue::Gold, 3));
}

void DrawHill(Surface& s, float middle, float top, float foot, float halfWidth, Hue hue,
              int shade) {
    Paint p = Body(hue, shade);
    p.shadowShift = {0, 10};
    // Paints the whole ellipse, so the lower half reaches below the foot row until something in
    // front covers it.
    Draw(s, Ellipse({middle, foot}, halfWidth, foot - top), p);
}

void DrawNearHill(Surface& s, float middle, float top, float halfWidth, Hue hue, int shade) {
    // Puts the widest row halfWidth below the surface, so only the upper part of the hill is
    // visible.
    DrawHill(s, middle, top, float(s.Height()) + halfWidth, halfWidth, hue, shade);
}

void DrawHills(Surface& s, int baseline, Hue hue, std::string_view seed) {
    Random rng(seed);
    // The far layer goes first, taller and darker, and the near one overlaps it.
    for (int layer = 0; layer < 2; ++layer) {
        int shade = layer == 0 ? 7 : 9;
        float rise = layer == 0 ? 70.0f : 44.0f;
        for (float x = -40; x < s.Width() + 40;) {
            float w = rng.Uniform(90, 170);
            float h = rng.Uniform(0.6f, 1.0f) * rise;
            DrawHill(s, x + w / 2, baseline - h, float(baseline), w * 0.62f, hue, shade);
            // Hills overlap: one of width 100 is painted 124 wide, yet the next begins 80 further
            // on.
            x += w * 0.8f;
        }
    }
}

void DrawTheatre(Surface& s, int boards, Hue backdrop) {
    float w = float(s.Width()), h = float(s.Height());
    FillVertical(s, {0, 0, s.Width(), boards}, RampGradient(backdrop, 3, 7));
    FillVertical(s, {0, boards, s.Width(), s.Height()}, RampGradient(Hue::Brown, 9, 6));
    float middle = w / 2;
    // Starts and ends a third of the width outside the surface. Each plank's lower end moves away
    // from the middle by half its distance: at width 640, one at 520 ends at 620.
    for (float x = -w / 3; x < w * 4 / 3; x += 70)
        Fill(s, Capsule({x, float(boards)}, {x + (x - middle) * 0.5f, h}, 1), Shade(Hue::Brown, 5));
}

void DrawValance(Surface& s) {
    // Scallops 76 wide stand 64 apart, so neighbours overlap by 12 and leave no gap.
    for (float x = 32; x - 38 < s.Width(); x += 64)
        Draw(s, Ellipse({x, 8}, 38, 40), Body(Hue::Red, 8));
}

void DrawMeadow(Surface& s, int top, int bottom) {
    Gradient g({{0.0f, Shade(Hue::Green, 8)},
                {0.5f, Shade(Hue::Green, 9)},
                {1.0f, Shade(Hue::Green, 10)}});
    FillVertical(s, {0, top, s.Width(), bottom}, g);
}

void DrawFlower(Surface& s, Vec c, float r, uint8_t petal) {
    Shape flower = Circle(c, r * 0.5f);
    for (int k = 0; k < 5; ++k)
        flower = flower | Circle(Polar(c, r * 0.75f, k * 1.2566f), r * 0.55f);
    Paint paint = Flat(petal);
    paint.outlineWidth = r < 3 ? 1.0f : 1.5f;
    Draw(s, flower, paint);
    Fill(s, Circle(c, r * 0.35f), Shade(Hue::Yellow, 9));
}

void DrawFlowers(Surface& s, Random& rng, int count, Box area) {
    static constexpr Hue kPetals[] = {Hue::Pink, Hue::Yellow, Hue::Rose, Hue::Orange, Hue::Purple};
    for (int i = 0; i < count; ++i) {
        Vec c{rng.Uniform(area.x0, area.x1), rng.Uniform(area.y0, area.y1)};
        float r = rng.Uniform(3.5f, 6.5f);
        // The range passed to Int must match the length of kPetals.
        DrawFlower(s, c, r, Shade(kPetals[rng.Int(5)], 11));
    }
}

void DrawMeadowScene(Surface& s, Random& rng, Hue sky, float sunX) {
    DrawDaySky(s, s.Height(), sky, 9);
    // Drawn even when sunX makes it unused, so clouds and flowers stay in the same places with or
    // without a sun.
    float x = rng.Uniform(60, 120);
    if (sunX >= 0) DrawSun(s, {sunX > 0 ? sunX : x, 62}, 30);
    DrawClouds(s, rng, 4, 40, 140);
    float w = float(s.Width()), h = float(s.Height());
    DrawNearHill(s, w * 0.2f, h * 0.55f, w * 0.55f, Hue::Leaf, 9);
    DrawNearHill(s, w * 0.85f, h * 0.6f, w * 0.5f, Hue::Green, 10);
    DrawNearHill(s, w * 0.45f, h * 0.72f, w * 0.7f, Hue::Green, 9);
    // The area begins just below the crest of the last hill, 0.74 against 0.72 of the height.
    DrawFlowers(s, rng, 40, {0, int(h * 0.74f), int(w), int(h)});
}

}  // namespace kit
