// Lumo on stage 1: bobbing on the lily pad, lunging left or right to bite, snapping at nothing,
// tumbling dizzy after Grolla's bump and hopping back to the middle.
//
// Left and right pictures are mirror images: each is drawn for the left and flipped.

#include <cmath>
#include <functional>

#include "cast/cast.h"
#include "kit/shapes.h"
#include "kit/sheet.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;
using kit::Vec;

constexpr float kPi = 3.14159265f;

// Draws a left-side picture, or its mirror image for the right side.
using SideDrawing = std::function<void(kit::Surface& s, int cell, int side)>;

datagen::PictureMaker Sided(int side, SideDrawing draw) {
    return [side, draw](const manifest::Entry& e, kit::Surface& sheet) {
        kit::ForEachCell(sheet, e.cells, [&](kit::Surface& cell, int i) { draw(cell, i, side); });
    };
}

// x measured from the left edge for the left picture and from the right edge for the right.
float SideX(const kit::Surface& s, int side, float x) {
    return side < 0 ? x : s.Width() - x;
}

void DrawSpeedLines(kit::Surface& s, int side, Vec from, float length) {
    for (int i = 0; i < 3; ++i) {
        Vec a{SideX(s, side, from.x + i * 6), from.y + i * 12};
        Vec b{SideX(s, side, from.x + i * 6 + length), from.y + i * 12 + length * 0.6f};
        kit::Fill(s, kit::Capsule(a, b, 2.0f, 1.0f), kit::kWhite);
        kit::Outline(s, kit::Capsule(a, b, 2.0f, 1.0f), Shade(Hue::Sky, 6), 1.0f);
    }
}

void DrawIdle(kit::Surface& s, int cell, int) {
    float t = cell / 8.0f * 2 * kPi;
    cast::Pose p;
    p.centre = {61, 64};
    p.scale = 1.05f;
    p.facing = 0;
    p.squash = 0.12f * std::cos(t);
    p.blink = cell == 5 ? 1.0f : 0.0f;
    p.arms = 0.15f + 0.15f * std::sin(t);
    p.look = {0.0f, -0.3f};
    cast::DrawLumo(s, p);
}

// The bite: Lumo has leapt towards the catch point, mouth wide open, leaning into it.
void DrawBite(kit::Surface& s, int side, bool trio) {
    DrawSpeedLines(s, side, {104, 104}, 34);
    cast::Pose p;
    p.centre = {SideX(s, side, 64), 68};
    p.scale = 1.1f;
    p.facing = side;
    p.tilt = -side * 0.45f;
    p.squash = -0.35f;
    p.mouth = 1.0f;
    p.arms = 0.9f;
    p.mood = trio ? cast::Mood::Excited : cast::Mood::Happy;
    p.look = {float(side), -0.6f};
    cast::DrawLumo(s, p);
    if (trio) {
        for (int i = 0; i < 3; ++i) {
            Vec star{SideX(s, side, 20.0f + i * 26), 14.0f + (i % 2) * 10};
            kit::Draw(s, kit::Star(star, 10, 4.2f, 5, i * 0.3f), kit::Body(Hue::Yellow, 11));
        }
    }
}

// A snap at nothing: the mouth shuts, the eyes squeeze, a puff of air in front.
void DrawWhiff(kit::Surface& s, int side) {
    cast::Pose p;
    p.centre = {SideX(s, side, 72), 74};
    p.scale = 1.05f;
    p.facing = side;
    p.tilt = -side * 0.3f;
    p.squash = 0.2f;
    p.mouth = 0.0f;
    p.blink = 0.8f;
    p.arms = 0.5f;
    cast::DrawLumo(s, p);
    for (int i = 0; i < 3; ++i) {
        Vec c{SideX(s, side, 22.0f - i * 4), 40.0f + i * 16};
        kit::Outline(s,
                     kit::Arc(c, 10 + i * 3, side < 0 ? 2.2f : -0.9f, side < 0 ? 4.0f : 0.9f, 1.6f),
                     Shade(Hue::Sky, 5), 2.0f);
    }
    kit::Draw(s, kit::Ellipse({SideX(s, side, 112), 30}, 4, 6), kit::Flat(Shade(Hue::Sky, 12)));
}

// Grolla's bump: one full tumble through the air with dizzy stars.
void DrawStun(kit::Surface& s, int cell, int side) {
    float t = cell / 14.0f;
    cast::Pose p;
    p.centre = {60, 60};
    p.scale = 0.95f;
    p.facing = -side;
    p.tilt = side * t * 2 * kPi;
    p.mood = cast::Mood::Dizzy;
    p.mouth = 0.3f;
    p.arms = 1.0f;
    p.squash = -0.1f;
    cast::DrawLumo(s, p);
    for (int i = 0; i < 3; ++i) {
        float a = t * 4 * kPi + i * 2.094f;
        Vec star = p.At({std::cos(a) * 34, -52 + std::sin(a) * 8});
        kit::Draw(s, kit::Star(star, 7, 3, 5, a), kit::Body(Hue::Yellow, 11));
    }
}

// The hop back: from the bite's lean to standing in the middle, landing with a squash.
void DrawReturn(kit::Surface& s, int cell, int side) {
    float t = cell / 4.0f;
    cast::Pose p;
    p.centre = {SideX(s, side, 63 - 6 * (1 - t)), 60 + 4 * t};
    p.scale = 1.05f;
    p.facing = t < 0.75f ? side : 0;
    p.tilt = -side * 0.4f * (1 - t);
    p.mouth = 0.7f * (1 - t) * (1 - t);
    p.squash = cell == 4 ? 0.3f : -0.2f * (1 - t);
    p.arms = 0.8f * (1 - t);
    p.step = t * kPi;
    cast::DrawLumo(s, p);
}

const datagen::PictureRegistrar kIdle("Data\\Scene1\\Lumo_Center.bmp", Sided(-1, DrawIdle));

const datagen::PictureRegistrar kBiteL("Data\\Scene1\\Lumo_Paku_L.bmp",
                                       Sided(-1, [](kit::Surface& s, int, int side) {
                                           DrawBite(s, side, false);
                                       }));
const datagen::PictureRegistrar kBiteR("Data\\Scene1\\Lumo_Paku_R.bmp",
                                       Sided(1, [](kit::Surface& s, int, int side) {
                                           DrawBite(s, side, false);
                                       }));
const datagen::PictureRegistrar kTrioL("Data\\Scene1\\Lumo_Trio_L.bmp",
                                       Sided(-1, [](kit::Surface& s, int, int side) {
                                           DrawBite(s, side, true);
                                       }));
const datagen::PictureRegistrar kTrioR("Data\\Scene1\\Lumo_Trio_R.bmp",
                                       Sided(1, [](kit::Surface& s, int, int side) {
                                           DrawBite(s, side, true);
                                       }));
const datagen::PictureRegistrar kWhiffL("Data\\Scene1\\Lumo_Suka_L.bmp",
                                        Sided(-1, [](kit::Surface& s, int, int side) {
                                            DrawWhiff(s, side);
                                        }));
const datagen::PictureRegistrar kWhiffR("Data\\Scene1\\Lumo_Suka_R.bmp",
                                        Sided(1, [](kit::Surface& s, int, int side) {
                                            DrawWhiff(s, side);
                                        }));
const datagen::PictureRegistrar kStunL("Data\\Scene1\\Lumo_Grolla_L.bmp", Sided(-1, DrawStun));
const datagen::PictureRegistrar kStunR("Data\\Scene1\\Lumo_Grolla_R.bmp", Sided(1, DrawStun));
const datagen::PictureRegistrar kReturnL("Data\\Scene1\\Lumo_Return_L.bmp", Sided(-1, DrawReturn));
const datagen::PictureRegistrar kReturnR("Data\\Scene1\\Lumo_Return_R.bmp", Sided(1, DrawReturn));

}  // namespace
