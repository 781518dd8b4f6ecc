// Stages 3 to 5: the places of the eleven courses and the players' strikes. Stage 3 plays in
// the meadow from morning to evening; stage 4 on a little theatre stage in each rival's colour;
// stage 5 in open-air night sessions. Every strike sheet holds rest, wind-up, hit and
// follow-through, once for the left key and once, mirrored, for the right.

#include <cmath>
#include <string>
#include <vector>

#include "cast/cast.h"
#include "cast/face.h"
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

void DrawTheatreCourse(kit::Surface& s, Hue hue) {
    kit::DrawTheatre(s, 330, hue);
    for (int i = 0; i < 7; ++i) {
        float x = 40.0f + i * 95;
        kit::Fill(s, kit::Polygon({{x - 8, 0}, {x + 8, 0}, {x + 60, 330}, {x - 60, 330}}),
                  Shade(hue, 8));
    }
    for (int side = 0; side < 2; ++side) {
        float x0 = side == 0 ? -40.0f : 560.0f;
        kit::Draw(s, kit::RoundRect(x0, -20, x0 + 120, 500, 40), kit::Body(Hue::Red, 8));
    }
    kit::DrawValance(s);
    for (int i = 0; i < 12; ++i)
        kit::Draw(s, kit::Circle({20.0f + i * 55, 66}, 5), kit::Flat(Shade(Hue::Yellow, 13)));
}

void DrawNightCourse(kit::Surface& s, Hue hue, const std::string& seed) {
    kit::DrawNightSky(s, 330, seed);
    kit::Draw(s, kit::Circle({540, 70}, 30), kit::Body(Hue::Yellow, 12));
    kit::DrawHills(s, 330, Hue::Dusk, seed);
    kit::FillVertical(s, {0, 320, 640, 480}, kit::RampGradient(Hue::Green, 3, 5));
    // Lanterns on a string in the rival's colour.
    std::vector<Vec> string;
    for (int x = 0; x <= 640; x += 40)
        string.push_back({float(x), 110 + 30 * std::sin(x / 640.0f * 3.1416f)});
    kit::Fill(s, kit::Curve(string, 1), kit::Grey(4));
    for (size_t i = 1; i + 1 < string.size(); i += 2)
        kit::Draw(s, kit::Ellipse(string[i] + Vec{0, 12}, 10, 13),
                  kit::Body(i % 4 == 1 ? hue : Hue::Yellow, 11));
    kit::Draw(s, kit::Ellipse({330, 430}, 280, 40), kit::Body(Hue::Brown, 8));
}

// ---- strikes ----

// Strike phase -> how far the arms are raised, and whether the beat lands on this cell.
float ArmsAt(int phase) {
    constexpr float kArms[4] = {0.2f, 1.0f, 0.0f, 0.35f};
    return kArms[phase];
}

// Lumo beats a little drum on the side of the key.
void DrawLumoStrike(kit::Surface& s, int phase, int side) {
    cast::Pose p;
    p.centre = {s.Width() / 2.0f, s.Height() - 60.0f};
    p.scale = 1.15f;
    p.facing = side;
    p.arms = ArmsAt(phase);
    p.mood = phase == 2 ? cast::Mood::Excited : cast::Mood::Happy;
    p.mouth = phase == 2 ? 0.6f : 0.0f;
    p.squash = phase == 2 ? 0.15f : 0;
    Vec drum{s.Width() / 2.0f + side * 52, s.Height() - 30.0f};
    kit::Draw(s, kit::RoundRect(drum.x - 20, drum.y - 10, drum.x + 20, drum.y + 22, 6),
              kit::Body(Hue::Red, 9));
    kit::Draw(s, kit::Ellipse(drum, 20, 7), kit::Flat(Shade(Hue::Cream, 13)));
    cast::DrawLumo(s, p);
    if (phase == 2) cast::DrawHitSpark(s, p, {side * 52.0f, 30}, 16);
}

// Tavi shakes a leafy tambourine on the side of the key.
void DrawTaviStrike(kit::Surface& s, int phase, int side) {
    cast::Pose p;
    p.centre = {s.Width() / 2.0f, s.Height() - 84.0f};
    p.facing = side;
    p.arms = ArmsAt(phase);
    p.mood = phase == 2 ? cast::Mood::Excited : cast::Mood::Happy;
    p.mouth = phase == 2 ? 0.5f : 0.0f;
    p.step = phase * 0.8f;
    cast::DrawTavi(s, p);
    if (phase == 2) cast::DrawHitSpark(s, p, {side * 46.0f, -10}, 18);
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
        AddStrikes(out, c + "_Tavi", DrawTaviStrike);
    }
    for (int stage = 4; stage <= 5; ++stage) {
        const auto& rivals = stage == 4 ? cast::kStage4Rivals : cast::kStage5Rivals;
        for (cast::Rival who : rivals) {
            std::string r =
                std::string("Data\\Scene") + std::to_string(stage) + "\\" + cast::RivalName(who);
            out.emplace_back(r + "_Bkgnd.bmp",
                             [who, stage](const manifest::Entry& e, kit::Surface& s) {
                                 if (stage == 4)
                                     DrawTheatreCourse(s, cast::RivalHue(who));
                                 else
                                     DrawNightCourse(s, cast::RivalHue(who), e.path);
                             });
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
