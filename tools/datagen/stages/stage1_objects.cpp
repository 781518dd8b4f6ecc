// Stage 1's flying things, one cell per step of their path: far away (small) at the top of the
// screen, full size at the catch point (step 28) and beyond. Fish wag their tails, Grolla
// bounces, trees wobble and the hidden notes glitter as they come.

#include <cmath>
#include <string>

#include "kit/scenery.h"
#include "kit/shapes.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;
using kit::Vec;

constexpr int kCatchStep = 28;
constexpr float kPi = 3.14159265f;

// How near an object is at a step: 0.45 at the top of the screen, 1 from the catch point on.
float Nearness(int step) {
    float t = std::min(1.0f, step / float(kCatchStep));
    return 0.45f + 0.55f * std::pow(t, 0.8f);
}

struct FishLook {
    Hue body;
    Hue fin;
    bool facesLeft;
    bool trio;  // the golden trio fish wear a little crown
};

void DrawFish(kit::Surface& s, const FishLook& look, int step) {
    float k = Nearness(step);
    Vec c{s.Width() / 2.0f, s.Height() / 2.0f};
    float wag = std::sin(step * 1.4f) * 0.45f;
    // Nose down a little while falling towards Lumo.
    float tilt = 0.25f;
    Vec tailRoot = c + Vec{13 * k, 0};
    Vec tailTip = kit::Polar(tailRoot, 9 * k, wag);
    kit::Shape tail = kit::Polygon(
        {tailRoot + Vec{-2 * k, 0}, tailTip + Vec{1 * k, -8 * k}, tailTip + Vec{1 * k, 8 * k}});
    kit::Shape body = kit::Ellipse(c, 15 * k, 10 * k);
    kit::Shape fin =
        kit::Polygon({c + Vec{-3 * k, -8 * k}, c + Vec{6 * k, -14 * k}, c + Vec{8 * k, -7 * k}});
    auto place = [&](const kit::Shape& shape) {
        kit::Shape turned = shape.Rotated(c, -tilt);
        return look.facesLeft ? turned : turned.Mirrored(c.x);
    };
    kit::Draw(s, place(tail), kit::Body(look.fin, 9));
    kit::Draw(s, place(fin), kit::Body(look.fin, 10));
    kit::Draw(s, place(body), kit::Body(look.body, 10));
    // Belly stripe, eye and smile.
    kit::Fill(s, place(kit::Ellipse(c + Vec{-1 * k, 4 * k}, 9 * k, 3 * k)), Shade(look.body, 13));
    Vec eye = c + Vec{-7 * k, -2 * k};
    kit::Draw(s, place(kit::Circle(eye, 3.6f * k)), kit::Flat(kit::kWhite));
    kit::Fill(s, place(kit::Circle(eye + Vec{-0.8f * k, 0.3f * k}, 1.9f * k)), kit::kInk);
    kit::Fill(s, place(kit::Arc(c + Vec{-10 * k, 3 * k}, 3 * k, 0.3f, 1.6f, 0.7f * k)), kit::kInk);
    if (look.trio) {
        kit::Shape crown =
            kit::Polygon({c + Vec{-6 * k, -9 * k}, c + Vec{-6 * k, -15 * k},
                          c + Vec{-3 * k, -11 * k}, c + Vec{0, -16 * k}, c + Vec{3 * k, -11 * k},
                          c + Vec{6 * k, -15 * k}, c + Vec{6 * k, -9 * k}});
        kit::Draw(s, place(crown), kit::Flat(Shade(Hue::Yellow, 11)));
        // A glint that travels along the body.
        Vec glint = c + Vec{std::sin(step * 0.7f) * 8 * k, -3 * k};
        kit::Fill(s, place(kit::Star(glint, 3.5f * k, 1.2f * k, 4)), kit::kWhite);
    }
}

// Grolla: a grumpy dark puffball that bounces down, squashing a little on every bounce.
void DrawGrolla(kit::Surface& s, int step, bool towardsLeft) {
    float k = Nearness(step);
    float bounce = std::fabs(std::sin(step * 0.9f));
    Vec c{s.Width() / 2.0f, s.Height() / 2.0f + 4 - bounce * 4 * k};
    float sx = 21 * k * (1.0f + (1 - bounce) * 0.08f), sy = 19 * k * (1.0f - (1 - bounce) * 0.08f);
    kit::Shape puff = kit::Ellipse(c, sx, sy);
    for (int i = 0; i < 10; ++i) {
        float a = i * kPi / 5 + step * 0.15f;
        puff = puff | kit::Circle(c + Vec{std::cos(a) * sx, std::sin(a) * sy}, 6.5f * k);
    }
    kit::Draw(s, puff, kit::Body(Hue::Dusk, 8));
    float look = towardsLeft ? -2.5f * k : 2.5f * k;
    for (int side = -1; side <= 1; side += 2) {
        Vec eye = c + Vec{side * 7.5f * k + look, -2 * k};
        kit::Draw(s, kit::Circle(eye, 4.6f * k), kit::Flat(kit::kWhite));
        kit::Fill(s, kit::Circle(eye + Vec{look * 0.5f, 1 * k}, 2.3f * k), kit::kInk);
        // Brows slanting down to the middle: a frown, not a snarl.
        kit::Fill(s,
                  kit::Capsule(eye + Vec{-side * 1.5f * k - side * 4 * k, -7 * k},
                               eye + Vec{-side * 1.5f * k + side * 3 * k, -9.5f * k}, 1.4f * k),
                  kit::kInk);
    }
    kit::Fill(s, kit::Arc(c + Vec{look, 12 * k}, 5 * k, kPi * 1.15f, kPi * 1.85f, 1.1f * k),
              kit::kInk);
    kit::Fill(s, kit::Ellipse(c + Vec{-9 * k, -11 * k}, 4 * k, 2.5f * k), Shade(Hue::Dusk, 11));
}

// A little potted tree, wobbling as it flies.
void DrawTree(kit::Surface& s, int step, Hue blossom) {
    float k = Nearness(step);
    Vec base{s.Width() / 2.0f, s.Height() - 4.0f};
    float wobble = std::sin(step * 0.8f) * 0.18f;
    auto tilt = [&](const kit::Shape& shape) { return shape.Rotated(base, wobble); };
    kit::Shape pot = kit::Polygon({base + Vec{-11 * k, -18 * k}, base + Vec{11 * k, -18 * k},
                                   base + Vec{8 * k, 0}, base + Vec{-8 * k, 0}});
    kit::Shape rim =
        kit::RoundRect(base.x - 13 * k, base.y - 22 * k, base.x + 13 * k, base.y - 16 * k, 2 * k);
    kit::Shape trunk = kit::Capsule(base + Vec{0, -20 * k}, base + Vec{0, -36 * k}, 2.6f * k);
    Vec crown = base + Vec{0, -44 * k};
    kit::Shape leaves =
        kit::Circle(crown, 12 * k) | kit::Circle(crown + Vec{-9 * k, 4 * k}, 8 * k) |
        kit::Circle(crown + Vec{9 * k, 4 * k}, 8 * k) | kit::Circle(crown + Vec{0, -8 * k}, 8 * k);
    kit::Draw(s, tilt(trunk), kit::Body(Hue::Brown, 8));
    kit::Draw(s, tilt(leaves), kit::Body(Hue::Green, 9));
    for (int i = 0; i < 3; ++i) {
        Vec fruit = crown + Vec{(i - 1) * 7 * k, (i % 2) * 5 * k - 1 * k};
        kit::Draw(s, tilt(kit::Circle(fruit, 2.6f * k)), kit::Flat(Shade(blossom, 11)));
    }
    kit::Draw(s, tilt(pot), kit::Body(Hue::Orange, 8));
    kit::Draw(s, tilt(rim), kit::Body(Hue::Orange, 10));
}

// A glittering note that spins slowly while sparkles circle round it.
void DrawHiddenNote(kit::Surface& s, int step) {
    float k = Nearness(step);
    Vec c{s.Width() / 2.0f, s.Height() / 2.0f};
    float turn = std::sin(step * 0.35f) * 0.3f;
    kit::Paint gold = kit::Body(Hue::Gold, 10);
    kit::Draw(s, kit::NoteShape(c, 30 * k, turn), gold);
    kit::Fill(s, kit::Ellipse(c + Vec{-6 * k, 9 * k}, 2.5f * k, 1.5f * k), Shade(Hue::Yellow, 14));
    for (int i = 0; i < 3; ++i) {
        float a = step * 0.5f + i * 2.094f;
        Vec p = kit::Polar(c, 14 * k, a);
        float twinkle = 0.6f + 0.4f * std::sin(step * 1.3f + i * 2.0f);
        kit::Fill(s, kit::Star(p, 4.5f * k * twinkle + 1.0f, 1.4f * k, 4, a), kit::kWhite);
    }
}

template <typename DrawCell>
datagen::PictureMaker EachCell(DrawCell draw) {
    return [draw](const manifest::Entry& e, kit::Surface& sheet) {
        for (int i = 0; i < e.cells; ++i) {
            kit::Surface cell = sheet.Cell(i, e.cells);
            draw(cell, i);
        }
    };
}

datagen::PictureMaker Fish(FishLook look) {
    return EachCell([look](kit::Surface& cell, int step) { DrawFish(cell, look, step); });
}

const datagen::PictureRegistrar kFish03("Data\\Scene1\\Fish_03.bmp",
                                        Fish({Hue::Orange, Hue::Red, true, false}));
const datagen::PictureRegistrar kFish04("Data\\Scene1\\Fish_04.bmp",
                                        Fish({Hue::Pink, Hue::Rose, false, false}));
const datagen::PictureRegistrar kFish05("Data\\Scene1\\Fish_05.bmp",
                                        Fish({Hue::Leaf, Hue::Green, true, false}));
const datagen::PictureRegistrar kFish06("Data\\Scene1\\Fish_06.bmp",
                                        Fish({Hue::Purple, Hue::Blue, false, false}));
const datagen::PictureRegistrar kTrio01("Data\\Scene1\\TFish_01.bmp",
                                        Fish({Hue::Gold, Hue::Orange, true, true}));
const datagen::PictureRegistrar kTrio02("Data\\Scene1\\TFish_02.bmp",
                                        Fish({Hue::Gold, Hue::Orange, false, true}));

const datagen::PictureRegistrar kGrollaL("Data\\Scene1\\Grolla_L.bmp",
                                         EachCell([](kit::Surface& cell, int step) {
                                             DrawGrolla(cell, step, true);
                                         }));
const datagen::PictureRegistrar kGrollaR("Data\\Scene1\\Grolla_R.bmp",
                                         EachCell([](kit::Surface& cell, int step) {
                                             DrawGrolla(cell, step, false);
                                         }));
const datagen::PictureRegistrar kTree01("Data\\Scene1\\Tree_01.bmp",
                                        EachCell([](kit::Surface& cell, int step) {
                                            DrawTree(cell, step, Hue::Rose);
                                        }));
const datagen::PictureRegistrar kTree02("Data\\Scene1\\Tree_02.bmp",
                                        EachCell([](kit::Surface& cell, int step) {
                                            DrawTree(cell, step, Hue::Orange);
                                        }));
const datagen::PictureRegistrar kHideNote("Data\\Scene1\\HideNote.bmp", EachCell(DrawHiddenNote));

}  // namespace
