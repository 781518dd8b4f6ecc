// Stage 1's field: a river that runs from a waterfall in the far hills down to the lily pad where
// Lumo sits, with the catch rings on the water and the stage meter across the top.

#include <cmath>
#include <string>

#include "kit/gradient.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "kit/shapes.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;
using kit::Vec;

// Half the river's width at a screen row: narrow at the waterfall, wide at the front.
float RiverHalfWidth(float y) {
    return 26.0f + (y - 150.0f) * 0.78f;
}

void DrawRiver(kit::Surface& s) {
    std::vector<Vec> bank;
    for (int y = 150; y <= 480; y += 10) bank.push_back({320 - RiverHalfWidth(y), float(y)});
    for (int y = 480; y >= 150; y -= 10) bank.push_back({320 + RiverHalfWidth(y), float(y)});
    kit::Gradient water({{0.0f, Shade(Hue::Teal, 11)},
                         {0.35f, Shade(Hue::Teal, 10)},
                         {0.7f, Shade(Hue::Teal, 9)},
                         {1.0f, Shade(Hue::Teal, 8)}});
    kit::FillWith(s, kit::Polygon(bank),
                  [&](int x, int y) { return water.At((y - 150) / 330.0f, x, y); });

    // Ripples: short pale dashes, longer towards the front where the water is nearer.
    kit::Random rng("Data\\Scene1\\Bkgnd.bmp ripples");
    for (int i = 0; i < 70; ++i) {
        float y = rng.Uniform(165, 470);
        float half = RiverHalfWidth(y) - 14;
        float x = 320 + rng.Uniform(-half, half);
        float len = 4 + (y - 150) * 0.06f;
        kit::Fill(s, kit::Capsule({x - len, y}, {x + len, y}, 1.0f + (y - 150) / 220.0f),
                  Shade(Hue::Teal, 13));
    }
}

void DrawWaterfall(kit::Surface& s) {
    kit::Draw(s, kit::RoundRect(298, 86, 342, 156, 6), kit::Flat(Shade(Hue::Teal, 12)));
    for (int i = 0; i < 4; ++i) {
        float x = 305 + i * 10;
        kit::Fill(s, kit::Capsule({x, 92}, {x, 150}, 1.5f), Shade(Hue::Teal, 14));
    }
    // Foam where it meets the river.
    for (int i = 0; i < 6; ++i)
        kit::Draw(s, kit::Circle({296 + i * 10.0f, 156}, 8), kit::Flat(kit::kWhite));
}

void DrawBanks(kit::Surface& s) {
    kit::Random rng("Data\\Scene1\\Bkgnd.bmp banks");
    // Flowers on the grass, kept off the river.
    for (int i = 0; i < 60; ++i) {
        float y = rng.Uniform(175, 470);
        bool left = rng.Chance(0.5f);
        float edge = RiverHalfWidth(y) + 16;
        float x = left ? rng.Uniform(4, 320 - edge) : rng.Uniform(320 + edge, 636);
        if (x > 530 && y > 378) continue;  // the cup tree stands there
        float r = 2.8f + (y - 150) / 57.0f;
        uint8_t petal = (i % 3 == 0) ? Shade(Hue::Rose, 11)
                                     : (i % 3 == 1 ? Shade(Hue::Yellow, 11) : kit::kWhite);
        kit::DrawFlower(s, {x, y}, r, petal);
    }
    // Reeds along the water's edge.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 9; ++i) {
            float y = 200 + i * 32.0f;
            float x = 320 + side * (RiverHalfWidth(y) + 2);
            float h = 14 + i * 3.0f;
            for (int k = -1; k <= 1; ++k)
                kit::Draw(s, kit::Capsule({x + k * 4.0f, y}, {x + k * 6.0f, y - h}, 1.6f, 1.0f),
                          kit::Flat(Shade(Hue::Leaf, 7)));
            kit::Draw(s, kit::Capsule({x, y - h}, {x, y - h - 8}, 2.8f), kit::Body(Hue::Brown, 8));
        }
    }
}

void DrawLilyPad(kit::Surface& s) {
    kit::Shape pad =
        kit::Ellipse({320, 462}, 118, 26) - kit::Polygon({{320, 462}, {440, 440}, {440, 470}});
    kit::Draw(s, pad, kit::Body(Hue::Green, 8));
    for (int k = 0; k < 5; ++k) {
        Vec end = kit::Polar({320, 462}, 90, 3.3f + k * 0.5f);
        kit::Fill(s, kit::Capsule({320, 462}, {end.x, 462 + (end.y - 462) * 0.22f}, 1.2f),
                  Shade(Hue::Green, 6));
    }
    // A water lily beside the pad.
    Vec lily{214, 452};
    for (int k = 0; k < 6; ++k)
        kit::Draw(s,
                  kit::Ellipse(kit::Polar(lily, 7, k * 1.047f), 7, 4)
                      .Rotated(kit::Polar(lily, 7, k * 1.047f), k * 1.047f),
                  kit::Flat(Shade(Hue::Pink, 12)));
    kit::Draw(s, kit::Circle(lily, 4), kit::Flat(Shade(Hue::Yellow, 10)));
}

// Soft rings on the water where the fish are caught; the marks blink over them.
void DrawCatchPools(kit::Surface& s) {
    for (float cx : {180.0f, 480.0f}) {
        for (int k = 0; k < 2; ++k)
            kit::Outline(s, kit::Ellipse({cx, 322}, 46.0f + k * 12, 16.0f + k * 5),
                         Shade(Hue::Teal, 12 - k), 1.5f);
    }
}

void DrawStage1Field(const manifest::Entry&, kit::Surface& s) {
    kit::DrawDaySky(s, 180);
    kit::DrawCloud(s, {90, 52}, 1.0f);
    kit::DrawCloud(s, {230, 30}, 0.7f);
    kit::DrawCloud(s, {560, 92}, 0.8f);
    kit::DrawHills(s, 150, Hue::Green, "Data\\Scene1\\Bkgnd.bmp hills");
    kit::DrawMeadow(s, 150, 480);
    DrawRiver(s);
    DrawWaterfall(s);
    DrawBanks(s);
    DrawCatchPools(s);
    DrawLilyPad(s);
}

const datagen::PictureRegistrar kField("Data\\Scene1\\Bkgnd.bmp", DrawStage1Field);

}  // namespace
