// Stages 3 to 5: the places of the eleven courses and the players' strikes. Stage 3 plays in
// the meadow from morning to evening; stage 4's theatres and stage 5's places have files of their
// own. Every strike sheet holds rest, wind-up, hit and
// follow-through, once for the left key and once, mirrored, for the right.

#include <cmath>
#include <string>
#include <vector>

#include "cast/cast.h"
#include "kit/gradient.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "kit/shapes.h"
#include "kit/sheet.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;
using kit::Vec;

// ---- places ----

void DrawMeadowCourse(kit::Surface& s, const std::string& seed, int timeOfDay) {
    if (timeOfDay == 2)
        kit::DrawEveningSky(s, 300);
    else
        kit::DrawDaySky(s, 300);
    kit::DrawSun(s, {timeOfDay == 0 ? 560.0f : 470.0f, timeOfDay == 2 ? 250.0f : 70.0f}, 36);
    kit::DrawCloud(s, {250, 60}, 0.8f);
    kit::DrawHills(s, 300, timeOfDay == 2 ? Hue::Green : Hue::Leaf, seed);
    kit::DrawMeadow(s, 290, 480);
    if (timeOfDay == 1) {
        // A stream winds through the afternoon course.
        std::vector<Vec> stream{{640, 320}, {470, 340}, {330, 330}, {180, 370}, {120, 480}};
        kit::Draw(s, kit::Curve(stream, 22), kit::Flat(Shade(Hue::Teal, 11)));
    }
    kit::Random rng(seed);
    for (int i = 0; i < 40; ++i) {
        Vec p{rng.Uniform(110, 640), rng.Uniform(300, 478)};
        kit::Fill(s, kit::Circle(p, 2.5f + (p.y - 290) / 60),
                  i % 3 ? Shade(Hue::Rose, 11) : Shade(Hue::Yellow, 12));
    }
    // A stage of planks for the duet.
    kit::Draw(s, kit::Ellipse({330, 420}, 250, 40), kit::Body(Hue::Brown, 10));
}

// ---- strikes ----

// Strike phase -> how far the arms are raised, and whether the beat lands on this cell.
float ArmsAt(int phase) {
    constexpr float kArms[4] = {0.2f, 1.0f, 0.0f, 0.35f};
    return kArms[phase];
}

// Lumo strikes the xylophone's bar on the side of the key.
void DrawLumoStrike(kit::Surface& s, int phase, int side) {
    cast::Pose p;
    p.centre = {s.Width() / 2.0f, s.Height() - 60.0f};
    p.scale = 1.15f;
    p.facing = side;
    p.arms = ArmsAt(phase);
    p.mood = phase == 2 ? cast::Mood::Excited : cast::Mood::Happy;
    p.mouth = phase == 2 ? 0.6f : 0.0f;
    p.squash = phase == 2 ? 0.15f : 0;
    cast::DrawLumoPlaying(s, p, phase, side);
}

// How far right of its cell's middle Tavi stands in each course: the game puts the cells of
// courses 2 and 3 so far left that Tavi would stand behind the song meter (x < 101).
constexpr float kTaviShift[3] = {0, 34, 18};

// Tavi strikes the marimba on the side of the key.
void DrawTaviStrike(kit::Surface& s, int course, int phase, int side) {
    cast::Pose p;
    p.centre = {s.Width() / 2.0f + kTaviShift[course - 1], s.Height() - 84.0f};
    p.scale = course == 2 ? 0.9f : 1.0f;
    p.facing = side;
    p.arms = ArmsAt(phase);
    p.mood = phase == 2 ? cast::Mood::Excited : cast::Mood::Happy;
    p.mouth = phase == 2 ? 0.5f : 0.0f;
    p.step = phase * 0.8f;
    cast::DrawTaviPlaying(s, p, phase, side);
}

void DrawRivalStrike(kit::Surface& s, cast::Rival who, int phase, int side) {
    cast::Pose p;
    p.centre = {s.Width() / 2.0f, s.Height() / 2.0f + 10};
    p.facing = side;
    p.mood = phase == 2 ? cast::Mood::Excited : cast::Mood::Happy;
    cast::DrawRivalPlaying(s, who, p, phase);
}

template <typename DrawStrike>
datagen::PictureMaker Strikes(int side, DrawStrike draw) {
    return [side, draw](const manifest::Entry& e, kit::Surface& sheet) {
        kit::ForEachCell(sheet, e.cells, [&](kit::Surface& cell, int i) { draw(cell, i, side); });
    };
}

// Registers both sides of a strike sheet, "<stem>_L.bmp" and "<stem>_R.bmp".
template <typename DrawStrike>
void AddStrikes(std::vector<datagen::PictureRegistrar>& out, const std::string& stem,
                DrawStrike draw) {
    out.emplace_back(stem + "_L.bmp", Strikes(-1, draw));
    out.emplace_back(stem + "_R.bmp", Strikes(1, draw));
}

std::vector<datagen::PictureRegistrar> RegisterCourses() {
    std::vector<datagen::PictureRegistrar> out;
    for (int course = 1; course <= 3; ++course) {
        std::string c = "Data\\Scene3\\C" + std::to_string(course);
        out.emplace_back(c + "_Bkgnd.bmp", [course](const manifest::Entry& e, kit::Surface& s) {
            DrawMeadowCourse(s, e.path, course - 1);
        });
        AddStrikes(out, c + "_Lumo", DrawLumoStrike);
        AddStrikes(out, c + "_Tavi", [course](kit::Surface& s, int phase, int side) {
            DrawTaviStrike(s, course, phase, side);
        });
    }
    for (int stage = 4; stage <= 5; ++stage) {
        const auto& rivals = stage == 4 ? cast::kStage4Rivals : cast::kStage5Rivals;
        for (cast::Rival who : rivals) {
            std::string r =
                std::string("Data\\Scene") + std::to_string(stage) + "\\" + cast::RivalName(who);
            AddStrikes(out, r + "_vs_Lumo", DrawLumoStrike);
            AddStrikes(out, r + "_Play", [who](kit::Surface& s, int phase, int side) {
                DrawRivalStrike(s, who, phase, side);
            });
        }
    }
    return out;
}

const std::vector<datagen::PictureRegistrar> kCourses = RegisterCourses();

}  // namespace
