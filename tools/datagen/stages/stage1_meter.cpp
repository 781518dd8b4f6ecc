// Stage 1's catch-point marks on the water and the stage meter across the top: a little Lumo
// walks along a track past six fish, two for each song.

#include "cast/cast.h"
#include "kit/shapes.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;

// The mark is the glowing spot on the water; the frame is the ring drawn over it. Both light up
// on every fourth row.
void DrawCatchMark(const manifest::Entry& e, kit::Surface& sheet) {
    for (int lit = 0; lit < e.cells; ++lit) {
        kit::Surface s = sheet.Cell(lit, e.cells);
        float w = s.Width(), h = s.Height();
        kit::Fill(s, kit::Ellipse({w / 2, h / 2}, w / 2 - 6, h / 2 - 5),
                  lit ? Shade(Hue::Yellow, 13) : Shade(Hue::Teal, 13));
        kit::Fill(s, kit::Ellipse({w / 2, h / 2}, w / 4, h / 5),
                  lit ? kit::kWhite : Shade(Hue::Teal, 14));
    }
}

void DrawCatchFrame(const manifest::Entry& e, kit::Surface& sheet) {
    for (int lit = 0; lit < e.cells; ++lit) {
        kit::Surface s = sheet.Cell(lit, e.cells);
        float w = s.Width(), h = s.Height();
        kit::Shape ring = kit::Ellipse({w / 2, h / 2}, w / 2 - 1.5f, h / 2 - 1.5f) -
                          kit::Ellipse({w / 2, h / 2}, w / 2 - 6, h / 2 - 5);
        kit::Paint p = kit::Flat(lit ? Shade(Hue::Gold, 11) : kit::kWhite);
        p.outlineWidth = 1.5f;
        kit::Draw(s, ring, p);
        if (lit) {
            for (float x : {6.0f, w - 6}) kit::Fill(s, kit::Star({x, 6}, 6, 2, 4), kit::kWhite);
        }
    }
}

// The meter's bar. Lumo's icon stands at x 29 + 35k for k = 0..6 inside it; the fish icons at
// 93 + 35i.
void DrawMeterBase(const manifest::Entry&, kit::Surface& s) {
    float w = s.Width(), h = s.Height();
    kit::Draw(s, kit::RoundRect(1, 3, w - 1, h - 3, 14), kit::Body(Hue::Cream, 13));
    kit::Outline(s, kit::RoundRect(4, 6, w - 4, h - 6, 11), Shade(Hue::Sky, 9), 2.5f);
    for (int k = 0; k <= 6; ++k) {
        float x = 29 + 35 * k + 16;
        kit::Fill(s, kit::Circle({x, h - 10}, 3), Shade(Hue::Sky, k % 2 ? 10 : 7));
    }
    // A flag at the end of the way.
    float fx = w - 14;
    kit::Fill(s, kit::Capsule({fx, 8}, {fx, h - 8}, 1.2f), kit::kInk);
    kit::Draw(s, kit::Polygon({{fx, 9}, {fx - 11, 14}, {fx, 19}}), kit::Flat(Shade(Hue::Red, 9)));
}

void DrawMeterLumo(const manifest::Entry&, kit::Surface& s) {
    cast::Pose p;
    p.centre = {16, 17};
    p.scale = 0.29f;
    p.facing = 1;
    p.mood = cast::Mood::Happy;
    cast::DrawLumo(s, p);
}

// The song's fish on the meter: white for songs 1 and 3, red for song 2.
datagen::PictureMaker MeterFish(cast::FishKind kind) {
    return [kind](const manifest::Entry&, kit::Surface& s) {
        cast::Pose p;
        p.centre = {s.Width() / 2.0f, s.Height() / 2.0f};
        p.scale = 0.6f;
        p.facing = -1;
        cast::DrawFish(s, kind, p);
    };
}

const datagen::PictureRegistrar kMark("Data\\Scene1\\GetPointMark.bmp", DrawCatchMark);
const datagen::PictureRegistrar kFrame("Data\\Scene1\\GetPointFrame.bmp", DrawCatchFrame);
const datagen::PictureRegistrar kMeterBase("Data\\Scene1\\MeterBase.bmp", DrawMeterBase);
const datagen::PictureRegistrar kMeterLumo("Data\\Scene1\\MeterLumo.bmp", DrawMeterLumo);
const datagen::PictureRegistrar kMeterFishW("Data\\Scene1\\MeterFishW.bmp",
                                            MeterFish(cast::FishKind::Blue));
const datagen::PictureRegistrar kMeterFishR("Data\\Scene1\\MeterFishR.bmp",
                                            MeterFish(cast::FishKind::Orange));

}  // namespace
