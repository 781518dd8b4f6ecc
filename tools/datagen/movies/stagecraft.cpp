/*
 * Staging helpers for the movies' drawers. A script paints its layers once and its drawer pastes
 * them into each frame, while the other functions work from the time they are given. Nothing is
 * remembered between calls, so a frame depends only on its own clock.
 */
#include "movies/stagecraft.h"

#include <cmath>

#include "kit/lettering.h"
#include "kit/scenery.h"

namespace datagen::movies {

namespace {
constexpr float kPi = 3.14159265f;
}

Layer PaintLayer(int width, int height, const std::function<void(kit::Surface&)>& paint) {
    // Filled with the key colour, so whatever `paint` leaves untouched lets the picture beneath
    // show through. Shared ownership lets the drawer hold the layer in a copyable capture.
    auto layer = std::make_shared<kit::Canvas>(width, height, kit::kKey);
    kit::Surface view = layer->View();
    paint(view);
    return layer;
}

void Show(kit::Surface& frame, const Layer& layer, int x, int y) {
    frame.Paste(layer->View(), x, y);
}

float Hop(float t, int hops, float height) {
    if (t <= 0 || t >= 1) return 0;
    // With a whole number of hops the sine is 0 at both ends, so the figure takes off and lands on
    // the ground. Two hops of 30 reach full height at t = 0.25.
    return std::fabs(std::sin(t * hops * kPi)) * height;
}

float Bounce(float t) {
    if (t <= 0) return 0;
    if (t >= 1.2f) return 1;
    // Overshoot once and settle.
    return 1 - std::cos(t * kPi * 1.25f) * std::exp(-t * 4.0f);
}

void DrawRisingNotes(kit::Surface& s, kit::Vec origin, float seconds, int count, float size,
                     float rise) {
    const kit::Hue hues[] = {kit::Hue::Yellow, kit::Hue::Pink, kit::Hue::Sky, kit::Hue::Leaf,
                             kit::Hue::Orange};
    for (int i = 0; i < count; ++i) {
        // Each note waits 0.45 seconds longer than the one before, and a note whose time has not
        // come is skipped.
        float age = seconds - i * 0.45f;
        if (age <= 0) continue;
        constexpr float kFlight = 2.6f;
        age = std::fmod(age, kFlight);
        kit::Vec at{origin.x + std::sin(age * 2.4f + i) * 14 + (i % 3 - 1) * 12,
                    origin.y - age * rise / kFlight};
        kit::Draw(s, kit::NoteShape(at, size, std::sin(age * 3 + i) * 0.3f),
                  kit::Body(hues[i % 5], 10));
    }
}

void DrawCaption(kit::Surface& s, kit::Box box, const std::string& text, int size, kit::Hue hue,
                 float seconds, float from) {
    if (seconds < from) return;
    // The pop is over after 1.2 / 2.2, about 0.55 seconds. A caption of size 54 starts at 21,
    // briefly overshoots and settles at 54, with outline and shadow scaled along.
    float pop = Bounce((seconds - from) * 2.2f);
    int scaled = std::max(4, int(size * (0.4f + 0.6f * pop)));
    kit::Lettering style{kit::Face::Title, scaled, kit::Shade(hue, 13), kit::Shade(hue, 8)};
    style.outlineWidth = std::max(2, scaled / 14);
    style.shadow = kit::Shade(hue, 3);
    style.shadowOffset = std::max(2, scaled / 16);
    kit::DrawLettering(s, box, text, style);
}

}  // namespace datagen::movies
