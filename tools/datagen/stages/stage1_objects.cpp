// Stage 1's flying things, one cell per step of their path: far away (small) at the top of the
// screen, full size at the catch point (step 28) and beyond. Fish wag their tails, Grolla
// bounces, trees wobble and the hidden notes glitter as they come.

#include <algorithm>
#include <cmath>
#include <functional>

#include "cast/cast.h"
#include "kit/sheet.h"
#include "pipeline/registry.h"

namespace {

constexpr int kCatchStep = 28;

// How near an object is at a step: 0.45 at the top of the screen, 1 from the catch point on.
float Nearness(int step) {
    float t = std::min(1.0f, step / float(kCatchStep));
    return 0.45f + 0.55f * std::pow(t, 0.8f);
}

// A pose in the middle of the cell, grown to `fullScale` at the catch point.
cast::Pose Approaching(const kit::Surface& cell, int step, float fullScale, int facing) {
    cast::Pose p;
    p.scale = Nearness(step) * fullScale;
    p.centre = {cell.Width() / 2.0f, cell.Height() / 2.0f};
    p.facing = facing;
    return p;
}

// A sheet with one cell per step of the path.
datagen::PictureMaker EachStep(std::function<void(kit::Surface& cell, int step)> draw) {
    return [draw](const manifest::Entry& e, kit::Surface& sheet) {
        kit::ForEachCell(sheet, e.cells, draw);
    };
}

// Fish on the left swim leftwards, on the right rightwards, nose down towards Lumo.
datagen::PictureMaker Fish(cast::FishKind kind, int facing) {
    return EachStep([kind, facing](kit::Surface& cell, int step) {
        cast::Pose p = Approaching(cell, step, 0.88f, facing);
        p.centre = p.centre + kit::Vec{2.5f * facing * p.scale, 1.5f * p.scale};
        p.step = step * 1.4f;
        p.tilt = 0.2f * facing;
        cast::DrawFish(cell, kind, p);
    });
}

// Grolla bounces down, squashing a little each time it lands.
datagen::PictureMaker Grolla(int facing) {
    return EachStep([facing](kit::Surface& cell, int step) {
        cast::Pose p = Approaching(cell, step, 0.74f, facing);
        float bounce = std::fabs(std::sin(step * 0.9f));
        p.centre.y += 3 - bounce * 5 * p.scale;
        p.squash = (1 - bounce) * 0.5f;
        p.step = step * 0.9f;
        p.mood = cast::Mood::Grumpy;
        cast::DrawGrolla(cell, p);
    });
}

// A potted tree standing near the bottom of its cell, wobbling as it flies.
datagen::PictureMaker Tree(int variant, int facing) {
    return EachStep([variant, facing](kit::Surface& cell, int step) {
        cast::Pose p = Approaching(cell, step, 0.95f, facing);
        p.centre.y = cell.Height() - 3 - 28 * p.scale;
        p.tilt = std::sin(step * 0.8f) * 0.15f;
        cast::DrawTree(cell, variant, p);
    });
}

void DrawHiddenNoteCell(kit::Surface& cell, int step) {
    cast::Pose p = Approaching(cell, step, 0.9f, 1);
    p.tilt = std::sin(step * 0.35f) * 0.3f;
    cast::DrawHiddenNote(cell, p, step * 0.08f);
}

using cast::FishKind;

const datagen::PictureRegistrar kFish03("Data\\Scene1\\Fish_03.bmp", Fish(FishKind::Orange, -1));
const datagen::PictureRegistrar kFish04("Data\\Scene1\\Fish_04.bmp", Fish(FishKind::Blue, 1));
const datagen::PictureRegistrar kFish05("Data\\Scene1\\Fish_05.bmp", Fish(FishKind::Yellow, -1));
const datagen::PictureRegistrar kFish06("Data\\Scene1\\Fish_06.bmp", Fish(FishKind::Pink, 1));
const datagen::PictureRegistrar kTrio01("Data\\Scene1\\TFish_01.bmp", Fish(FishKind::Trio, -1));
const datagen::PictureRegistrar kTrio02("Data\\Scene1\\TFish_02.bmp", Fish(FishKind::Trio, 1));
const datagen::PictureRegistrar kGrollaL("Data\\Scene1\\Grolla_L.bmp", Grolla(-1));
const datagen::PictureRegistrar kGrollaR("Data\\Scene1\\Grolla_R.bmp", Grolla(1));
const datagen::PictureRegistrar kTree01("Data\\Scene1\\Tree_01.bmp", Tree(0, -1));
const datagen::PictureRegistrar kTree02("Data\\Scene1\\Tree_02.bmp", Tree(1, 1));
const datagen::PictureRegistrar kHideNote("Data\\Scene1\\HideNote.bmp",
                                          EachStep(DrawHiddenNoteCell));

}  // namespace
