/*
 * Paints outdoor backgrounds from simple shapes, back to front. DrawMeadow is the complete picture
 * and calls on the others in turn for sky, sun, clouds, hills and flowers, each covering what came
 * before. Clouds and flowers take their places from the caller's random generator, which moves on
 * with each draw, so the order of calls is part of the result.
 */
#include "screens/scenery.h"

#include <cmath>

#include "kit/gradient.h"

namespace screens {

using kit::Hue;
using kit::Shade;

void DrawSky(kit::Surface& s, Hue hue, int topShade, int bottomShade) {
    kit::FillVertical(s, {0, 0, s.Width(), s.Height()},
                      kit::RampGradient(hue, topShade, bottomShade));
}

void DrawCloud(kit::Surface& s, kit::Vec c, float size) {
    // Joined into one shape before painting, so that the outline runs round the whole cloud and
    // not round each puff.
    kit::Shape cloud = kit::Ellipse({c.x, c.y + size * 0.2f}, size, size * 0.4f) |
                       kit::Circle({c.x - size * 0.4f, c.y}, size * 0.42f) |
                       kit::Circle({c.x + size * 0.25f, c.y - size * 0.15f}, size * 0.55f);
    kit::Paint paint = kit::Flat(kit::kWhite);
    paint.outline = Shade(Hue::Sky, 11);
    paint.shadow = Shade(Hue::Sky, 14);
    paint.shadowShift = {0, size * 0.12f};
    kit::Draw(s, cloud, paint);
}

void DrawClouds(kit::Surface& s, kit::Random& rng, int count, float top, float bottom) {
    for (int i = 0; i < count; ++i) {
        // One cloud per equal slot, shifted by up to 30: at width 640 with 4 clouds the slots'
        // middles are 80, 240, 400 and 560.
        float x = (i + 0.5f) * s.Width() / count + rng.Uniform(-30, 30);
        DrawCloud(s, {x, rng.Uniform(top, bottom)}, rng.Uniform(26, 44));
    }
}

void DrawHill(kit::Surface& s, float middle, float top, float halfWidth, Hue hue, int shade) {
    // Puts the ellipse's centre halfWidth below the picture while its highest point stays at top:
    // height 480, top 264 and halfWidth 352 give depth 568 and centre row 832. The hill is thus
    // still widening at the bottom edge.
    float depth = float(s.Height()) - top + halfWidth;
    kit::Shape hill = kit::Ellipse({middle, top + depth}, halfWidth, depth);
    kit::Paint paint = kit::Body(hue, shade);
    paint.shadowShift = {0, 10};
    kit::Draw(s, hill, paint);
}

void DrawFlowers(kit::Surface& s, kit::Random& rng, int count, kit::Box area) {
    static constexpr Hue kPetals[] = {Hue::Pink, Hue::Yellow, kit::Hue::Rose, Hue::Orange,
                                      Hue::Purple};
    for (int i = 0; i < count; ++i) {
        kit::Vec c{rng.Uniform(area.x0, area.x1), rng.Uniform(area.y0, area.y1)};
        float r = rng.Uniform(3.5f, 6.5f);
        Hue petal = kPetals[rng.Int(5)];
        kit::Shape flower = kit::Circle(c, r * 0.5f);
        for (int k = 0; k < 5; ++k)
            flower = flower | kit::Circle(kit::Polar(c, r * 0.75f, k * 1.2566f), r * 0.55f);
        kit::Paint paint = kit::Flat(Shade(petal, 11));
        paint.outlineWidth = 1.5f;
        kit::Draw(s, flower, paint);
        kit::Fill(s, kit::Circle(c, r * 0.35f), Shade(Hue::Yellow, 9));
    }
}

void DrawSun(kit::Surface& s, kit::Vec c, float r) {
    for (int i = 0; i < 12; ++i) {
        float a = i * 0.5236f;
        kit::Draw(s,
                  kit::Capsule(kit::Polar(c, r * 1.15f, a), kit::Polar(c, r * 1.5f, a), r * 0.12f,
                               r * 0.06f),
                  kit::Flat(Shade(Hue::Yellow, 11)));
    }
    kit::Draw(s, kit::Circle(c, r), kit::Body(Hue::Yellow, 10));
    kit::Fill(s, kit::Arc({c.x, c.y - r * 0.05f}, r * 0.45f, 0.5f, 2.6f, 2.0f),
              Shade(Hue::Gold, 3));
    kit::Fill(s, kit::Circle({c.x - r * 0.32f, c.y - r * 0.2f}, r * 0.1f), Shade(Hue::Gold, 3));
    kit::Fill(s, kit::Circle({c.x + r * 0.32f, c.y - r * 0.2f}, r * 0.1f), Shade(Hue::Gold, 3));
}

void DrawMeadow(kit::Surface& s, kit::Random& rng, Hue sky, float sunX) {
    DrawSky(s, sky, 9, 14);
    // Drawn from rng even when sunX makes it unneeded, so that the clouds and flowers of a given
    // seed stay put whichever sun is asked for.
    float x = rng.Uniform(60, 120);
    if (sunX >= 0) DrawSun(s, {sunX > 0 ? sunX : x, 62}, 30);
    DrawClouds(s, rng, 4, 40, 140);
    float w = float(s.Width()), h = float(s.Height());
    DrawHill(s, w * 0.2f, h * 0.55f, w * 0.55f, Hue::Leaf, 9);
    DrawHill(s, w * 0.85f, h * 0.6f, w * 0.5f, Hue::Green, 10);
    DrawHill(s, w * 0.45f, h * 0.72f, w * 0.7f, Hue::Green, 9);
    DrawFlowers(s, rng, 40, {0, int(h * 0.74f), int(w), int(h)});
}

}  // namespace screens
