// Stage 5's four open-air sessions, one place for each rival and in its colours: an evening fair
// for Mimsi, a beach for Quillo, a snowy yard for Dumbro and a forest clearing for Zibbi. The
// scenery stays above the horizon; below it is the floor the two players stand on, with a soft
// shadow under the feet of each, where the game puts their sprites.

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

// Every scene shares this line, and the floor fills start on it. Some shapes repeat it as a
// literal instead, such as the tent's base at 236 and the cottage walls ending at 240, so a new
// value has to be carried to those by hand.
constexpr int kHorizon = 236;

// Each scene calls this last, so the shadows lie over the floor and whatever was scattered on it.
void DrawFeetShadows(kit::Surface& s, Players at, uint8_t color) {
    kit::Fill(s, kit::Ellipse(stages::LumoFeet(at) + Vec{0, -4}, 62, 11), color);
    kit::Fill(s, kit::Ellipse(stages::RivalFeet(at) + Vec{0, -4}, 58, 11), color);
}

// ---- the evening fair ----

void DrawFair(kit::Surface& s, Hue hue, Players at, const std::string& seed) {
    kit::DrawEveningSky(s, kHorizon);
    kit::DrawHills(s, kHorizon, Hue::Dusk, seed);
    // A big wheel on the right, a striped tent in the middle.
    Vec hub{548, 150};
    kit::Fill(s, kit::Arc(hub, 84, 0, 6.2832f, 3), Shade(Hue::Dusk, 5));
    // Spokes stand 0.7854 radians, an eighth of a turn, apart, so k = 7 ends one step short of the
    // first. Each cabin reaches 4 above its rim point and 12 below, which makes it hang.
    for (int k = 0; k < 8; ++k) {
        Vec rim = kit::Polar(hub, 84, k * 0.7854f);
        kit::Fill(s, kit::Capsule(hub, rim, 1.5f), Shade(Hue::Dusk, 5));
        kit::Draw(s, kit::RoundRect(rim.x - 9, rim.y - 4, rim.x + 9, rim.y + 12, 4),
                  kit::Body(k % 2 ? hue : Hue::Sky, 10));
    }
    // The apex repeats the hub's coordinates, so the two must move together.
    kit::Fill(s, kit::Polygon({{548, 150}, {510, kHorizon}, {586, kHorizon}}), Shade(Hue::Dusk, 4));
    // Six stripes meet at one apex and sit edge to edge: the first spans 230 to 260 at the base,
    // the last 380 to 410, centring the tent on 320.
    for (int i = 0; i < 6; ++i) {
        float x0 = 230 + i * 30.0f;
        kit::Draw(s, kit::Polygon({{320, 96}, {x0, 236}, {x0 + 30, 236}}),
                  kit::Flat(i % 2 ? Shade(Hue::Cream, 13) : Shade(hue, 10)));
    }
    kit::Draw(s, kit::Star({320, 92}, 10, 4.5f, 5), kit::Body(Hue::Yellow, 12));
    // Lanterns on a string across the sky.
    std::vector<Vec> string;
    // Half a sine wave over the full width gives y = 40 at both ends and 62 at x = 320. Since y
    // grows downwards, the string sags in the middle.
    for (int x = 0; x <= 640; x += 40)
        string.push_back({float(x), 40 + 22 * std::sin(x / 640.0f * 3.1416f)});
    kit::Fill(s, kit::Curve(string, 1), kit::Grey(4));
    // The two end points carry no lantern, leaving 15 of the 17. Writing the bound as i + 1 avoids
    // subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < string.size(); ++i)
        kit::Draw(s, kit::Ellipse(string[i] + Vec{0, 11}, 8, 10),
                  kit::Body(i % 2 ? hue : Hue::Red, 11));
    // A wooden deck to play on.
    kit::FillVertical(s, {0, kHorizon, 640, 480}, kit::RampGradient(Hue::Brown, 8, 11));
    // The gap grows before it is added, so seams fall at 250, 268, 290, 316 and on to 460,
    // spreading apart towards the viewer as perspective needs.
    for (int y = kHorizon + 14, gap = 14; y < 480; gap += 4, y += gap)
        kit::Fill(s, kit::Capsule({0, float(y)}, {640, float(y)}, 1), Shade(Hue::Brown, 6));
    kit::Fill(s, kit::Capsule({0, float(kHorizon)}, {640, float(kHorizon)}, 2),
              Shade(Hue::Brown, 4));
    DrawFeetShadows(s, at, Shade(Hue::Brown, 6));
}

// ---- the beach ----

void DrawBeach(kit::Surface& s, Hue hue, Players at, const std::string& seed) {
    // The sea's far edge lies above the common horizon: water fills 176 to 236 and sand takes over
    // from there.
    constexpr int kSea = 176;
    kit::DrawDaySky(s, kSea);
    kit::DrawSun(s, {330, 62}, 34);
    kit::DrawCloud(s, {120, 70}, 0.6f);
    kit::DrawCloud(s, {520, 50}, 0.7f);
    // Waves and shells draw from this one sequence, so an extra draw in the wave loop also moves
    // the shells.
    kit::Random rng(seed);
    kit::FillVertical(s, {0, kSea, 640, kHorizon}, kit::RampGradient(Hue::Teal, 8, 12));
    // Each row starts at its own random offset and is shifted 30 further right than the last,
    // which keeps the crests from lining up in columns.
    for (int row = 0; row < 3; ++row) {
        float y = kSea + 14.0f + row * 16;
        for (float x = rng.Uniform(-20, 20); x < 640; x += 90)
            kit::Fill(s, kit::Arc({x + row * 30, y + 6}, 10, 3.6f, 5.8f, 1.2f),
                      Shade(Hue::Teal, 14));
    }
    // Sand, with the wet edge of the sea along its back.
    kit::FillVertical(s, {0, kHorizon, 640, 480}, kit::RampGradient(Hue::Cream, 10, 13));
    kit::Fill(s, kit::Capsule({-10, float(kHorizon) + 2}, {650, float(kHorizon) + 2}, 5),
              Shade(Hue::Cream, 8));
    // A parasol in the rival's colour between the players, and shells in the sand.
    kit::Fill(s, kit::Capsule({282, 150}, {290, 300}, 3), Shade(Hue::Brown, 7));
    // Cutting away everything below y = 170 leaves a dome with a flat lower edge. The cutting
    // rectangle is wider than the ellipse, so no slivers remain at the sides.
    kit::Shape canopy = kit::Ellipse({282, 170}, 78, 40) - kit::RoundRect(180, 170, 390, 260, 0);
    kit::Draw(s, canopy, kit::Body(hue, 10));
    // Two white panels run from the top of the dome to its edge, at 230 to 256 and 308 to 334,
    // mirrored about the pole's x of 282.
    for (int k = -1; k <= 1; k += 2)
        kit::Fill(s, kit::Polygon({{282, 130}, {282.0f + k * 26, 170}, {282.0f + k * 52, 170}}),
                  kit::kWhite);
    kit::Fill(s, kit::Ellipse({288, 304}, 40, 7), Shade(Hue::Cream, 8));
    for (int i = 0; i < 9; ++i) {
        // Braces evaluate left to right, so x is always drawn before y; the order of plain
        // function arguments would be up to the compiler.
        Vec p{rng.Uniform(200, 360), rng.Uniform(330, 470)};
        kit::Draw(s, kit::Ellipse(p, 6, 4.5f),
                  kit::Flat(i % 2 ? Shade(Hue::Pink, 12) : kit::kWhite));
    }
    DrawFeetShadows(s, at, Shade(Hue::Cream, 8));
}

// ---- the snowy yard ----

void DrawSnowyYard(kit::Surface& s, Hue hue, Players at, const std::string& seed) {
    kit::DrawDaySky(s, kHorizon, Hue::Blue, 10);
    kit::DrawHill(s, 120, 150, kHorizon, 220, Hue::Sky, 14);
    kit::DrawHill(s, 520, 170, kHorizon, 200, Hue::Sky, 13);
    // A cottage with warm windows.
    kit::Draw(s, kit::RoundRect(238, 150, 362, 240, 4), kit::Body(hue, 9));
    kit::Draw(s, kit::RoundPolygon({{226, 156}, {300, 102}, {374, 156}}, 4),
              kit::Flat(kit::kWhite));
    for (int k = 0; k < 2; ++k) {
        float x = 256 + k * 66.0f;
        kit::Draw(s, kit::RoundRect(x, 172, x + 24, 196, 3), kit::Flat(Shade(Hue::Yellow, 12)));
    }
    // Door and walls end at 240, and the snow painted next from 236 covers their last rows, so the
    // cottage meets the ground without a gap.
    kit::Draw(s, kit::RoundRect(288, 198, 312, 240, 3), kit::Flat(Shade(Hue::Brown, 6)));
    // Snow on the ground, a snowman with a scarf in the rival's colour.
    kit::FillVertical(s, {0, kHorizon, 640, 480}, kit::RampGradient(Hue::Sky, 13, 15));
    // All parts of the snowman are offsets from this point, so changing it moves the whole figure.
    Vec foot{300, 352};
    kit::Fill(s, kit::Ellipse(foot, 40, 8), Shade(Hue::Sky, 12));
    kit::Draw(s, kit::Circle(foot + Vec{0, -30}, 32), kit::Flat(kit::kWhite));
    kit::Draw(s, kit::Circle(foot + Vec{0, -82}, 24), kit::Flat(kit::kWhite));
    // The body's top is at y = 290 and the head's bottom at 294; the scarf, centred on 292, hides
    // that join and so comes after both.
    kit::Draw(s, kit::Capsule(foot + Vec{-22, -60}, foot + Vec{22, -60}, 6), kit::Body(hue, 10));
    for (int k = -1; k <= 1; k += 2)
        kit::Fill(s, kit::Circle(foot + Vec{k * 8.0f, -88}, 3), kit::kInk);
    kit::Draw(s, kit::Polygon({foot + Vec{-2, -82}, foot + Vec{16, -78}, foot + Vec{-2, -76}}),
              kit::Flat(Shade(Hue::Orange, 9)));
    kit::Random rng(seed);
    // Flakes come after the yard so that they fall in front of the cottage and the snowman.
    for (int i = 0; i < 70; ++i) {
        Vec p{rng.Uniform(0, 640), rng.Uniform(0, 470)};
        kit::Fill(s, kit::Circle(p, rng.Uniform(1.5f, 3.2f)), kit::kWhite);
    }
    DrawFeetShadows(s, at, Shade(Hue::Sky, 12));
}

// ---- the forest clearing ----

void DrawClearing(kit::Surface& s, Hue hue, Players at, const std::string& seed) {
    kit::DrawDaySky(s, kHorizon, Hue::Teal, 9);
    kit::Random rng(seed);
    // The taller back row is painted first, and the shorter one then overlaps it. Both start left
    // of the picture and run past 640, so crowns cross its edges.
    for (int layer = 0; layer < 2; ++layer) {
        for (float x = rng.Uniform(-30, 0); x < 680; x += rng.Uniform(60, 90)) {
            float top = layer == 0 ? rng.Uniform(40, 90) : rng.Uniform(100, 150);
            float r = layer == 0 ? rng.Uniform(40, 56) : rng.Uniform(30, 42);
            kit::Draw(s, kit::RoundRect(x - 7, top + r, x + 7, kHorizon + 4, 3),
                      kit::Flat(Shade(Hue::Brown, layer == 0 ? 5 : 7)));
            // The crown overlaps the trunk's upper end and must follow it. With top = 60 and r =
            // 50, the trunk starts at 110 while the crown covers 50 to 150.
            kit::Draw(s, kit::Circle({x, top + r * 0.8f}, r),
                      kit::Body(Hue::Green, layer == 0 ? 5 : 8));
        }
    }
    kit::FillVertical(s, {0, kHorizon, 640, 480}, kit::RampGradient(Hue::Leaf, 8, 11));
    // A ring of mushrooms in the rival's colour, flowers and fireflies.
    for (int i = 0; i < 5; ++i) {
        // Odd mushrooms stand 24 lower, giving (220, 300), (260, 324), (300, 300) and so on.
        Vec p{220.0f + i * 40, 300.0f + (i % 2) * 24};
        kit::Draw(s, kit::RoundRect(p.x - 4, p.y - 12, p.x + 4, p.y + 2, 3),
                  kit::Flat(Shade(Hue::Cream, 13)));
        kit::Draw(s,
                  kit::Ellipse(p + Vec{0, -14}, 14, 9) -
                      kit::RoundRect(p.x - 20, p.y - 14, p.x + 20, p.y, 0),
                  kit::Body(hue, 10));
        kit::Fill(s, kit::Circle(p + Vec{-4, -18}, 2), kit::kWhite);
    }
    kit::DrawFlowers(s, rng, 30, {0, 380, 640, 476});
    for (int i = 0; i < 16; ++i) {
        Vec p{rng.Uniform(0, 640), rng.Uniform(20, 220)};
        kit::Fill(s, kit::Circle(p, 4), Shade(Hue::Yellow, 13));
        // The small white core goes over the yellow disc, leaving a glowing rim.
        kit::Fill(s, kit::Circle(p, 1.8f), kit::kWhite);
    }
    DrawFeetShadows(s, at, Shade(Hue::Leaf, 7));
}

// One row per picture; a new scene needs a drawing function with exactly this signature.
struct Place {
    cast::Rival who;
    Players at;
    void (*draw)(kit::Surface&, Hue, Players, const std::string&);
};

constexpr Place kPlaces[] = {
    {cast::Rival::Mimsi, {{51, 135}, {364, 191}}, DrawFair},
    {cast::Rival::Quillo, {{34, 163}, {345, 139}}, DrawBeach},
    {cast::Rival::Dumbro, {{61, 214}, {407, 130}}, DrawSnowyYard},
    {cast::Rival::Zibbi, {{34, 156}, {373, 140}}, DrawClearing},
};

std::vector<datagen::PictureRegistrar> RegisterPlaces() {
    std::vector<datagen::PictureRegistrar> out;
    for (const Place& place : kPlaces) {
        // The callback captures its own copy of the row, so it does not rely on the loop variable
        // when it is run later.
        out.emplace_back(std::string("Data\\Scene5\\") + cast::RivalName(place.who) + "_Bkgnd.bmp",
                         [place](const manifest::Entry& e, kit::Surface& s) {
                             // The entry's path serves as the random seed, so renaming a picture
                             // also rearranges its scattered details.
                             place.draw(s, cast::RivalHue(place.who), place.at, e.path);
                         });
    }
    return out;
}

// Registration happens during static initialisation, and the vector keeps the registrars alive
// until the program ends. Initialisation order between source files is not fixed, so nothing
// called here should need another file's dynamically initialised globals.
const std::vector<datagen::PictureRegistrar> kPlacesRegistered = RegisterPlaces();

}  // namespace
