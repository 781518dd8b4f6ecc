// Stage 1's fish: four colours of round little fish, and the trio fish with its stripes.

#include <cmath>

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {

using kit::Hue;
using kit::Shade;

void DrawFish(kit::Surface& s, FishKind kind, const Pose& pose) {
    // Indexed by FishKind, so the order must follow the enum and a new kind needs its own hue
    // here.
    static constexpr Hue kHues[5] = {Hue::Orange, Hue::Sky, Hue::Yellow, Hue::Pink, Hue::Leaf};
    Hue hue = kHues[static_cast<int>(kind)];
    float wag = std::sin(pose.step) * 4;
    // Only the two rear corners wag. The front corner at x -14 stays under the body, which reaches
    // to x -15, so the joint never shows.
    kit::Shape tail = kit::RoundPolygon({{-14, 0}, {-24, -11 + wag}, {-24, 11 + wag}}, 2);
    Draw(s, pose, tail, Skin(hue, pose, 8));
    Draw(s, pose, Leaf({-6, -9}, 16, 8, -0.3f), Skin(hue, pose, 7));
    Draw(s, pose, kit::Ellipse({2, 0}, 17, 13), Skin(hue, pose, 9));
    if (kind == FishKind::Trio) {
        for (int i = 0; i < 2; ++i) {
            // The stripes run from x -4 to 0 and from 5 to 9. Cutting them with an ellipse 2 units
            // smaller than the body leaves a plain rim around them.
            Fill(s, pose,
                 kit::Ellipse({2, 0}, 15, 11) &
                     kit::RoundRect(-4 + i * 9.0f, -14, 0 + i * 9.0f, 14, 1),
                 Shade(Hue::Yellow, 11));
        }
    }
    // Painted after the stripes, so the belly covers their lower ends.
    Fill(s, pose, kit::Ellipse({4, 5}, 10, 5), Shade(hue, 12));
    // Both centres are the same, so DrawEyes paints its two eyes on one spot and the fish, seen
    // from the side, shows one.
    DrawEyes(s, pose, {{9, -3}, {9, -3}, 4.5f, 5, Shade(hue, 9)});
    Fill(s, pose, kit::Arc({15, 2}, 3, 0.4f, 2.2f, 1.1f), kit::kInk);
}

void DrawTree(kit::Surface& s, int variant, const Pose& pose) {
    Draw(s, pose, kit::Polygon({{-13, 12}, {13, 12}, {10, 28}, {-10, 28}}),
         Skin(Hue::Orange, pose, 8));
    Draw(s, pose, kit::RoundRect(-15, 8, 15, 14, 2), Part(Shade(Hue::Orange, 10), pose));
    Draw(s, pose, kit::RoundRect(-2.5f, -6, 2.5f, 9, 1), Part(Shade(Hue::Brown, 7), pose));
    // Either crown comes after the trunk and hides its top end at y -6. Every variant other than 0
    // gets the pointed one.
    if (variant == 0) {
        kit::Shape crown =
            kit::Circle({0, -14}, 15) | kit::Circle({-10, -6}, 9) | kit::Circle({10, -6}, 9);
        Draw(s, pose, crown, Skin(Hue::Green, pose, 9));
        for (kit::Vec a : {kit::Vec{-6, -18}, kit::Vec{6, -9}, kit::Vec{-8, -4}})
            Fill(s, pose, kit::Circle(a, 2.2f), Shade(Hue::Red, 9));
    } else {
        kit::Shape crown = kit::RoundPolygon({{0, -30}, {14, -2}, {-14, -2}}, 3);
        Draw(s, pose, crown, Skin(Hue::Leaf, pose, 8));
        Fill(s, pose, kit::Star({0, -31}, 5, 2.2f, 5), Shade(Hue::Yellow, 10));
    }
}

void DrawHiddenNote(kit::Surface& s, const Pose& pose, float sparkle) {
    const float kPi = 3.14159265f;
    Draw(s, pose, kit::NoteShape({0, 0}, 36), Skin(Hue::Gold, pose, 10));
    Fill(s, pose, kit::Ellipse({-7, 9}, 2.5f, 1.5f), Shade(Hue::Yellow, 14));
    // Four sparkles circling the note, each twinkling in its own time.
    for (int i = 0; i < 4; ++i) {
        float a = sparkle * 2 * kPi + i * kPi / 2;
        // `twinkle` runs from 0.3 to 1, so the outer radius runs from 1.85 to 5 and stays above
        // the inner 1.4, which keeps the star's points.
        float twinkle = 0.65f + 0.35f * std::sin(sparkle * 5 * kPi + i * 2.0f);
        Fill(s, pose, kit::Star(kit::Polar({0, 0}, 14, a), 4.5f * twinkle + 0.5f, 1.4f, 4, a),
             kit::kWhite);
    }
}

}  // namespace cast
