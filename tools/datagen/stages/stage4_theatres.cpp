// Stage 4's four theatres, one for each rival: the same boards and footlights, but the curtains
// in the rival's colour and a painted backdrop with props of its own (Razzo's autumn wood,
// Vardo's starry night, Corra's rooftops at sunset, Senna's flower garden). A pool of light
// lies on the boards under each player, where the game puts their sprites.

#include <cmath>
#include <string>
#include <vector>

#include "cast/cast.h"
#include "kit/gradient.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "kit/shapes.h"
#include "pipeline/registry.h"
#include "stages/course_players.h"

namespace {

using kit::Hue;
using kit::Shade;
using kit::Vec;
using stages::Players;

constexpr int kBoards = 330;

// ---- backdrops, painted between the side curtains ----

void DrawAutumnWood(kit::Surface& s, Hue, kit::Random& rng) {
    kit::FillVertical(s, {0, 0, 640, kBoards}, kit::RampGradient(Hue::Gold, 13, 9));
    kit::Draw(s, kit::Circle({450, 110}, 34), kit::Flat(Shade(Hue::Cream, 14)));
    for (int i = 0; i < 7; ++i) {
        float x = 90.0f + i * 78, top = rng.Uniform(120, 170);
        kit::Draw(s, kit::RoundRect(x - 8, top + 40, x + 8, kBoards, 3),
                  kit::Flat(Shade(Hue::Brown, 6)));
        kit::Draw(s, kit::Circle({x, top + 20}, rng.Uniform(38, 50)),
                  kit::Body(i % 2 ? Hue::Orange : Hue::Red, 10));
    }
    for (int i = 0; i < 24; ++i) {
        Vec p{rng.Uniform(80, 560), rng.Uniform(60, 320)};
        kit::Draw(s, kit::Ellipse(p, 6, 3.5f).Rotated(p, rng.Uniform(0, 3)),
                  kit::Flat(Shade(i % 2 ? Hue::Gold : Hue::Red, 10)));
    }
}

void DrawStarryNight(kit::Surface& s, Hue hue, kit::Random& rng) {
    kit::FillVertical(s, {0, 0, 640, kBoards}, kit::RampGradient(Hue::Blue, 3, 7));
    kit::Shape moon = kit::Circle({200, 110}, 46) - kit::Circle({226, 92}, 40);
    kit::Draw(s, moon, kit::Body(Hue::Yellow, 12));
    for (int i = 0; i < 30; ++i) {
        Vec p{rng.Uniform(80, 560), rng.Uniform(40, 300)};
        float r = rng.Uniform(4, 9);
        kit::Draw(s, kit::Star(p, r, r * 0.45f, 5, rng.Uniform(0, 1)),
                  kit::Flat(Shade(Hue::Yellow, 13)));
    }
    // A cut-out tree with a round door for an owl.
    kit::Draw(s, kit::RoundRect(500, 120, 560, kBoards, 8), kit::Body(Hue::Brown, 8));
    kit::Draw(s, kit::Circle({530, 100}, 60), kit::Body(hue, 8));
    kit::Draw(s, kit::Ellipse({530, 210}, 14, 18), kit::Flat(Shade(Hue::Brown, 3)));
}

void DrawRooftops(kit::Surface& s, Hue hue, kit::Random& rng) {
    kit::DrawEveningSky(s, kBoards);
    kit::DrawSun(s, {330, 250}, 40);
    for (float x = 60; x < 600;) {
        float w = rng.Uniform(60, 96), top = rng.Uniform(170, 230);
        int shade = rng.Int(3) + 4;
        kit::Draw(s, kit::RoundRect(x, top, x + w, kBoards, 2), kit::Flat(Shade(Hue::Dusk, shade)));
        kit::Draw(s, kit::Polygon({{x - 6, top}, {x + w / 2, top - 30}, {x + w + 6, top}}),
                  kit::Flat(Shade(hue, 7)));
        for (float wy = top + 16; wy < kBoards - 20; wy += 30)
            for (float wx = x + 12; wx + 14 < x + w; wx += 26)
                kit::Fill(s, kit::RoundRect(wx, wy, wx + 12, wy + 14, 2),
                          Shade(Hue::Yellow, rng.Int(2) ? 12 : 7));
        x += w + 4;
    }
    // A picket fence along the back of the boards.
    for (float x = 70; x < 570; x += 22)
        kit::Draw(
            s,
            kit::Polygon({{x, kBoards}, {x, 296}, {x + 7, 288}, {x + 14, 296}, {x + 14, kBoards}}),
            kit::Flat(Shade(Hue::Cream, 13)));
}

void DrawFlowerGarden(kit::Surface& s, Hue hue, kit::Random& rng) {
    kit::DrawDaySky(s, kBoards);
    kit::DrawRainbow(s, {320, 300}, 210, 12);
    kit::DrawCloud(s, {170, 80}, 0.7f);
    kit::DrawCloud(s, {480, 60}, 0.6f);
    kit::DrawHill(s, 320, 250, kBoards, 300, Hue::Leaf, 10);
    // Tall flowers and two giant carrots standing as props.
    for (int i = 0; i < 6; ++i) {
        float x = 100.0f + i * 88, top = rng.Uniform(190, 240);
        kit::Fill(s, kit::Capsule({x, top}, {x, kBoards}, 3), Shade(Hue::Green, 6));
        kit::DrawFlower(s, {x, top}, 14, Shade(i % 2 ? hue : Hue::Yellow, 11));
    }
    for (int k = 0; k < 2; ++k) {
        float x = k == 0 ? 110.0f : 530.0f;
        kit::Draw(s, kit::Polygon({{x - 18, 230}, {x + 18, 230}, {x, kBoards}}),
                  kit::Body(Hue::Orange, 10));
        for (int leaf = -1; leaf <= 1; ++leaf)
            kit::Draw(s, kit::Ellipse({x + leaf * 9.0f, 212}, 5, 18).Rotated({x, 230}, leaf * 0.4f),
                      kit::Body(Hue::Green, 9));
    }
}

struct Theatre {
    cast::Rival who;
    Players at;
    void (*backdrop)(kit::Surface&, Hue, kit::Random&);
    Hue valance;
};

void DrawRivalTheatre(kit::Surface& s, const Theatre& t, const std::string& seed) {
    Hue hue = cast::RivalHue(t.who);
    kit::Random rng(seed);
    kit::DrawTheatre(s, kBoards, hue);
    t.backdrop(s, hue, rng);
    // Footlights along the front edge of the backdrop and pools of light on the boards.
    kit::Fill(s, kit::RoundRect(0, kBoards - 3, 640, kBoards + 3, 2), Shade(Hue::Brown, 4));
    for (Vec feet : {stages::LumoFeet(t.at), stages::RivalFeet(t.at)})
        kit::Fill(s, kit::Ellipse(feet + Vec{0, -6}, 74, 16), Shade(Hue::Brown, 11));
    // Side curtains in the rival's colour, gathered with a gold cord, and the valance.
    for (int side = 0; side < 2; ++side) {
        float x0 = side == 0 ? -40.0f : 560.0f;
        kit::Draw(s, kit::RoundRect(x0, -20, x0 + 120, 500, 40), kit::Body(hue, 8));
        for (int fold = 1; fold < 3; ++fold)
            kit::Fill(s, kit::Capsule({x0 + fold * 40, 0}, {x0 + fold * 40, 480}, 2),
                      Shade(hue, 5));
        float cordX = side == 0 ? 70.0f : 570.0f;
        kit::Draw(s, kit::Capsule({cordX - 12, 300}, {cordX + 12, 300}, 5),
                  kit::Body(Hue::Gold, 11));
    }
    for (float x = 32; x - 38 < 640; x += 64)
        kit::Draw(s, kit::Ellipse({x, 8}, 38, 40), kit::Body(t.valance, 8));
    for (int i = 0; i < 12; ++i)
        kit::Draw(s, kit::Circle({20.0f + i * 55, 66}, 5), kit::Flat(Shade(Hue::Yellow, 13)));
}

constexpr Theatre kTheatres[] = {
    {cast::Rival::Razzo, {{135, 208}, {369, 196}}, DrawAutumnWood, Hue::Gold},
    {cast::Rival::Vardo, {{144, 276}, {317, 258}}, DrawStarryNight, Hue::Blue},
    {cast::Rival::Corra, {{127, 237}, {344, 185}}, DrawRooftops, Hue::Red},
    {cast::Rival::Senna, {{131, 235}, {387, 220}}, DrawFlowerGarden, Hue::Green},
};

std::vector<datagen::PictureRegistrar> RegisterTheatres() {
    std::vector<datagen::PictureRegistrar> out;
    for (const Theatre& t : kTheatres) {
        out.emplace_back(
            std::string("Data\\Scene4\\") + cast::RivalName(t.who) + "_Bkgnd.bmp",
            [t](const manifest::Entry& e, kit::Surface& s) { DrawRivalTheatre(s, t, e.path); });
    }
    return out;
}

const std::vector<datagen::PictureRegistrar> kTheatresRegistered = RegisterTheatres();

}  // namespace
