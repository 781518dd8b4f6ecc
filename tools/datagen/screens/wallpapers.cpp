// The five wallpapers the stages give away: a full portrait of one character each, on a sky
// of its own colour with a ring of confetti stars and its name.

#include <cmath>
#include <string>

#include "cast/cast.h"
#include "kit/gradient.h"
#include "kit/random.h"
#include "kit/shapes.h"
#include "kit/text.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;

// Each table row holds what differs between the portraits, and DrawWallpaper paints everything
// they share, from the sky at the back to the name in front. The registrars read their paths from
// the table as they are constructed, so it stays above them. A new wallpaper needs both a row and
// a registrar.
struct Wallpaper {
    const char* path;
    const char* name;  // the name written under the portrait
    Hue sky;
    void (*draw)(kit::Surface&, const cast::Pose&);
};

void Tavi(kit::Surface& s, const cast::Pose& p) {
    cast::DrawTavi(s, p);
}
// The rivals share one drawing function, so each wrapper fixes its rival and strike phase 0, the
// rest pose, to fit the table's signature.
void Corra(kit::Surface& s, const cast::Pose& p) {
    cast::DrawRivalPlaying(s, cast::Rival::Corra, p, 0);
}
void Senna(kit::Surface& s, const cast::Pose& p) {
    cast::DrawRivalPlaying(s, cast::Rival::Senna, p, 0);
}
void Zibbi(kit::Surface& s, const cast::Pose& p) {
    cast::DrawRivalPlaying(s, cast::Rival::Zibbi, p, 0);
}
void Mimsi(kit::Surface& s, const cast::Pose& p) {
    cast::DrawRivalPlaying(s, cast::Rival::Mimsi, p, 0);
}

const Wallpaper kWallpapers[] = {
    {"Data\\Config\\corra.bmp", "코라", Hue::Gold, Corra},
    {"Data\\Config\\senna.bmp", "세나", Hue::Pink, Senna},
    {"Data\\Config\\tavi.bmp", "타비", Hue::Leaf, Tavi},
    {"Data\\Config\\zibbi.bmp", "지비", Hue::Teal, Zibbi},
    {"Data\\Config\\mimsi.bmp", "밈시", Hue::Yellow, Mimsi},
};

void DrawWallpaper(const Wallpaper& w, kit::Surface& s) {
    kit::FillVertical(s, {0, 0, 640, 480}, kit::RampGradient(w.sky, 14, 10));
    kit::Gradient glow({{0, kit::kWhite}, {0.55f, Shade(w.sky, 15)}, {1.0f, Shade(w.sky, 14)}});
    // Distance over the radius runs from 0 at the centre to 1 at the rim: a pixel 105 away gives
    // 0.5, just inside the 0.55 stop.
    kit::FillWith(
        s, kit::Circle({320, 220}, 210),
        [&](int x, int y) { return glow.At(std::hypot(x - 320.0f, y - 220.0f) / 210, x, y); }, -1);
    // The path as seed gives each wallpaper its own scatter of stars.
    kit::Random rng(w.path);
    for (int i = 0; i < 46; ++i) {
        kit::Vec at{rng.Uniform(10, 630), rng.Uniform(10, 470)};
        // Keeps the figure's space clear: (320, 100) is 130 away and is dropped, (60, 60) is about
        // 311 away and stays. So 46 counts tries, not stars.
        if (kit::Length(at - kit::Vec{320, 230}) < 190) continue;
        Hue hue = static_cast<Hue>(rng.Int(kit::kHueCount));
        kit::Draw(s, kit::Star(at, rng.Uniform(7, 14), rng.Uniform(3, 5), 5, rng.Uniform(0, 1)),
                  kit::Flat(Shade(hue, 10)));
    }
    // A grassy hill for the figure to stand on.
    kit::Draw(s, kit::Ellipse({320, 540}, 420, 150), kit::Body(Hue::Green, 9));
    cast::Pose pose;
    pose.centre = {320, 250};
    pose.scale = 2.1f;
    pose.facing = 0;
    pose.mood = cast::Mood::Excited;
    pose.arms = 0.3f;
    // Painted over the hill but before the name, which must stay readable across the figure's
    // lower part.
    w.draw(s, pose);
    kit::TextStyle style{kit::Face::Title, 48, kit::kWhite, Shade(w.sky, 3), 4};
    kit::DrawTextCentred(s, {0, 400, 640, 470}, w.name, style);
}

// Path and painter must use the same index in each entry, or a portrait lands under another's
// path.
const datagen::PictureRegistrar kRegistrars[] = {
    {kWallpapers[0].path,
     [](const manifest::Entry&, kit::Surface& s) { DrawWallpaper(kWallpapers[0], s); }},
    {kWallpapers[1].path,
     [](const manifest::Entry&, kit::Surface& s) { DrawWallpaper(kWallpapers[1], s); }},
    {kWallpapers[2].path,
     [](const manifest::Entry&, kit::Surface& s) { DrawWallpaper(kWallpapers[2], s); }},
    {kWallpapers[3].path,
     [](const manifest::Entry&, kit::Surface& s) { DrawWallpaper(kWallpapers[3], s); }},
    {kWallpapers[4].path,
     [](const manifest::Entry&, kit::Surface& s) { DrawWallpaper(kWallpapers[4], s); }},
};

}  // namespace
