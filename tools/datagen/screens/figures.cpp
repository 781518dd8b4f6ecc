/*
 * Chooses a cast member for a stage and draws any figure fitted into a box. DrawFigureIn looks up
 * the figure's standard size, derives scale and centre from it, then hands one pose to the
 * matching cast function.
 */
#include "screens/figures.h"

#include <algorithm>

namespace screens {

Figure StageFigure(int stage) {
    static constexpr Figure kStages[] = {Figure::Fish, Figure::Nubla, Figure::Tavi, Figure::Razzo,
                                         Figure::Mimsi};
    // Out-of-range stages are pulled in: 0 gives Fish and 9 gives Mimsi.
    return kStages[std::clamp(stage, 1, 5) - 1];
}

void DrawFigureIn(kit::Surface& s, Figure who, kit::Box box, cast::Mood mood, float arms) {
    // Standard extents (width, height) and where the pose centre sits in them, from cast.h.
    struct Extent {
        float w, h, cy;
    };
    // Lumo keeps these values; cy is the pose centre's height as a fraction from the top.
    Extent e{100, 100, 0.46f};
    switch (who) {
        case Figure::Tavi:
            e = {100, 160, 0.55f};
            break;
        case Figure::Nubla:
            e = {100, 70, 0.55f};
            break;
        case Figure::Fish:
            e = {50, 34, 0.5f};
            break;
        case Figure::Grolla:
            e = {80, 74, 0.5f};
            break;
        case Figure::Lumo:
            break;
        case Figure::Senna:
            e = {110, 175, 0.66f};
            break;
        case Figure::Zibbi:
            e = {110, 170, 0.64f};
            break;
        default:
            e = {120, 150, 0.6f};
            break;
    }
    cast::Pose p;
    // The tighter side decides: Tavi (100x160) in a 50x40 box gets min(0.5, 0.25) = 0.25, and his
    // centre lies 160 * 0.55 * 0.25 = 22 below the box's top.
    p.scale = std::min(box.Width() / e.w, box.Height() / e.h);
    p.centre = {(box.x0 + box.x1) / 2.0f,
                box.y0 + (box.Height() - e.h * p.scale) / 2 + e.h * e.cy * p.scale};
    p.facing = 0;
    p.mood = mood;
    p.arms = arms;
    switch (who) {
        case Figure::Lumo:
            cast::DrawLumo(s, p);
            break;
        case Figure::Tavi:
            cast::DrawTavi(s, p);
            break;
        case Figure::Nubla:
            cast::DrawNubla(s, 0, p);
            break;
        case Figure::Fish:
            p.facing = 1;
            cast::DrawFish(s, cast::FishKind::Orange, p);
            break;
        case Figure::Grolla:
            cast::DrawGrolla(s, p);
            break;
        default:
            // The subtraction makes Razzo 0, Vardo 1 and so on, so Figure from Razzo to Zibbi must
            // keep the order of cast::Rival.
            cast::DrawRival(
                s,
                static_cast<cast::Rival>(static_cast<int>(who) - static_cast<int>(Figure::Razzo)),
                p);
            break;
    }
}

}  // namespace screens
