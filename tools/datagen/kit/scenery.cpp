#include "kit/scenery.h"

#include <cmath>

#include "kit/gradient.h"
#include "kit/random.h"

namespace kit {

void DrawDaySky(Surface& s, int horizon) {
    FillVertical(s, {0, 0, s.Width(), horizon}, RampGradient(Hue::Sky, 10, 14));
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
    int count = s.Width() * horizon / 2600;
    for (int i = 0; i < count; ++i) {
        Vec c{rng.Uniform(0, float(s.Width())), rng.Uniform(0, horizon * 0.9f)};
        float r = rng.Uniform(1.0f, 2.6f);
        if (r > 2.2f)
            Fill(s, Star(c, r * 1.8f, r * 0.7f, 4), Shade(Hue::Yellow, 14));
        else
            Fill(s, Circle(c, r * 0.7f), Shade(Hue::Yellow, 13));
    }
}

void DrawCloud(Surface& s, Vec c, float k, uint8_t color) {
    Shape cloud = Ellipse(c + Vec{0, 8 * k}, 58 * k, 16 * k) | Circle(c + Vec{-28 * k, 0}, 20 * k) |
                  Circle(c + Vec{4 * k, -10 * k}, 27 * k) | Circle(c + Vec{32 * k, 2 * k}, 19 * k);
    Paint p = Flat(color);
    p.shadow = Lighter(color, -2) == color ? Grey(11) : Lighter(color, -2);
    p.shadowShift = {0, 5 * k};
    p.outline = Shade(Hue::Sky, 7);
    Draw(s, cloud, p);
}

void DrawHills(Surface& s, int baseline, Hue hue, std::string_view seed) {
    Random rng(seed);
    for (int layer = 0; layer < 2; ++layer) {
        int shade = layer == 0 ? 7 : 9;
        float rise = layer == 0 ? 70.0f : 44.0f;
        for (float x = -40; x < s.Width() + 40;) {
            float w = rng.Uniform(90, 170);
            float h = rng.Uniform(0.6f, 1.0f) * rise;
            Paint p = Flat(Shade(hue, shade));
            p.outline = Shade(hue, shade - 3);
            Draw(s, Ellipse({x + w / 2, float(baseline)}, w * 0.62f, h), p);
            x += w * 0.8f;
        }
    }
}

void DrawMeadow(Surface& s, int top, int bottom) {
    Gradient g({{0.0f, Shade(Hue::Green, 8)},
                {0.5f, Shade(Hue::Green, 9)},
                {1.0f, Shade(Hue::Green, 10)}});
    FillVertical(s, {0, top, s.Width(), bottom}, g);
}

void DrawSun(Surface& s, Vec c, float r) {
    for (int k = 0; k < 12; ++k) {
        float a = k * 0.5236f;
        Fill(s, Capsule(Polar(c, r * 1.2f, a), Polar(c, r * 1.55f, a), r * 0.09f),
             Shade(Hue::Yellow, 11));
    }
    Draw(s, Circle(c, r), Body(Hue::Yellow, 10));
}

Shape NoteShape(Vec c, float size, float radians) {
    float k = size / 40.0f;
    Shape head =
        Ellipse(c + Vec{-6 * k, 12 * k}, 9 * k, 7 * k).Rotated(c + Vec{-6 * k, 12 * k}, -0.4f);
    Shape stem = RoundRect(c.x + 1 * k, c.y - 18 * k, c.x + 4.5f * k, c.y + 12 * k, 1.5f * k);
    Shape flag = Capsule(c + Vec{3 * k, -17 * k}, c + Vec{13 * k, -4 * k}, 3 * k, 2 * k);
    return (head | stem | flag).Rotated(c, radians);
}

}  // namespace kit
