// The title: a meadow under a rainbow, then the rivals come in from both sides, then Lumo and
// Tavi with the clouds, and last the name of the game. The three overlays show the background
// through palette entry 255.

#include "cast/cast.h"
#include "kit/gradient.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "kit/text.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;

// Four namespace-scope registrars each pair a picture's path with a function that paints it onto
// the surface it is handed. The pictures share no state, so one can change without touching the
// others. Within a picture the order of calls is the stacking order, so the figures and letters
// come after whatever lies behind them.
const datagen::PictureRegistrar kTitleBackground(
    "Data\\AppAccount\\Bkgnd.bmp", [](const manifest::Entry& e, kit::Surface& s) {
        // Clouds and flowers draw from this one generator in turn, so changing the clouds can also
        // move the flowers.
        kit::Random rng(e.path);
        kit::DrawDaySky(s, s.Height(), Hue::Sky, 9);
        kit::DrawRainbow(s, {320, 420}, 300, 16);
        kit::DrawClouds(s, rng, 4, 30, 120);
        kit::DrawNearHill(s, 150, 300, 360, Hue::Leaf, 9);
        kit::DrawNearHill(s, 520, 320, 330, Hue::Green, 10);
        kit::DrawNearHill(s, 320, 370, 520, Hue::Green, 9);
        kit::DrawFlowers(s, rng, 50, {0, 380, 640, 480});
    });

const datagen::PictureRegistrar kRivals("Data\\AppAccount\\Bkgnd2.bmp", [](const manifest::Entry&,
                                                                           kit::Surface& s) {
    // Runs in parallel with the places below: order[i] stands at at[i]. The places mirror each
    // other about x 320, as 70 does 570.
    const cast::Rival order[] = {cast::Rival::Razzo, cast::Rival::Senna, cast::Rival::Vardo,
                                 cast::Rival::Corra};
    const kit::Vec at[] = {{70, 330}, {170, 370}, {470, 370}, {570, 330}};
    for (int i = 0; i < 4; ++i) {
        cast::Pose p;
        p.centre = at[i];
        p.scale = 0.85f;
        // The two on the left and the two on the right get opposite facings, so both pairs turn to
        // the middle.
        p.facing = i < 2 ? 1 : -1;
        p.mood = cast::Mood::Excited;
        // The last argument is the strike phase: 0 is rest and 3 follow-through, so neighbours
        // don't share a pose.
        cast::DrawRivalPlaying(s, order[i], p, i % 2 == 0 ? 0 : 3);
    }
});

const datagen::PictureRegistrar kFriends("Data\\AppAccount\\Bkgnd3.bmp", [](const manifest::Entry&,
                                                                            kit::Surface& s) {
    for (int i = 0; i < 3; ++i) {
        cast::Pose cloud;
        // The centres fall at x 120, 320 and 520, with the middle cloud 20 lower than its
        // neighbours.
        cloud.centre = {120.0f + i * 200, 170.0f + (i % 2) * 20};
        cloud.scale = 0.8f;
        cloud.mood = cast::Mood::Happy;
        cast::DrawNubla(s, i * 2, cloud);
    }
    cast::Pose tavi;
    tavi.centre = {370, 360};
    tavi.scale = 1.05f;
    tavi.facing = -1;
    tavi.arms = 1;
    tavi.mood = cast::Mood::Excited;
    cast::DrawTavi(s, tavi);
    // Lumo is painted after Tavi and so covers him wherever the two overlap.
    cast::Pose lumo;
    lumo.centre = {270, 400};
    lumo.scale = 1.1f;
    lumo.arms = 1;
    lumo.mood = cast::Mood::Excited;
    cast::DrawLumo(s, lumo);
});

const datagen::PictureRegistrar kTitle("Data\\AppAccount\\AppTitle.bmp", [](const manifest::Entry&,
                                                                            kit::Surface& s) {
    // Each letter of the name in its own colour, on a ribbon.
    const char* letters[] = {"도", "도", "리"};
    const Hue hues[] = {Hue::Orange, Hue::Sky, Hue::Pink};
    kit::Draw(s, kit::RoundRect(150, 26, 490, 146, 40), kit::Flat(kit::kWhite));
    kit::Fill(s, kit::RoundRect(158, 34, 482, 138, 34), Shade(Hue::Yellow, 13));
    for (int i = 0; i < 3; ++i) {
        kit::TextStyle style{kit::Face::Title, 92, Shade(hues[i], 9), kit::kInk, 3};
        int w = kit::TextWidth(letters[i], style);
        // Each letter is centred in a slot 95 wide: the second, if 85 wide, starts at 200 + 95 + 5
        // = 300. The middle one sits 10 higher than the others.
        kit::DrawText(s, 200 + i * 95 + (95 - w) / 2, 30 + (i == 1 ? -6 : 4), letters[i], style);
    }
    kit::Draw(s,
              kit::RoundPolygon(
                  {{210, 150}, {430, 150}, {448, 172}, {430, 194}, {210, 194}, {192, 172}}, 4),
              kit::Flat(Shade(Hue::Red, 9)));
    kit::DrawTextCentred(s, {200, 150, 440, 194}, "노래하는 리듬 나라",
                         {kit::Face::Button, 24, kit::kWhite, Shade(Hue::Red, 3), 2});
    for (kit::Vec star : {kit::Vec{140, 40}, kit::Vec{505, 52}, kit::Vec{470, 150}}) {
        kit::Draw(s, kit::Star(star, 16, 7, 5), kit::Flat(Shade(Hue::Yellow, 10)));
    }
});

}  // namespace
