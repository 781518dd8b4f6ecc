// The spiral: a swirling lollipop on a striped stick.

#include <cmath>

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {

using kit::Hue;
using kit::Shade;

void DrawSpiral(kit::Surface& s, const Pose& pose, float turn) {
    Draw(s, pose, kit::RoundRect(-4, 18, 4, 62, 3), Part(kit::kWhite, pose));
    for (int i = 0; i < 4; ++i)
        Fill(s, pose, kit::Capsule({-3, 24 + i * 10.0f}, {3, 20 + i * 10.0f}, 1.5f),
             Shade(Hue::Sky, 8));
    Draw(s, pose, kit::Circle({0, -10}, 27), Part(Shade(Hue::Rose, 13), pose));
    // The swirl: a curve winding out from the middle, turned by `turn`.
    std::vector<kit::Vec> swirl;
    for (int i = 0; i <= 40; ++i) {
        float a = turn + i * 0.32f;
        swirl.push_back(kit::Polar({0, -10}, 1.5f + i * 0.58f, a));
    }
    Fill(s, pose, kit::Curve(swirl, 3.2f) & kit::Circle({0, -10}, 25), Shade(Hue::Rose, 8));
    Fill(s, pose, kit::Ellipse({-9, -21}, 6, 3.5f).Rotated({-9, -21}, -0.6f), kit::kWhite);
}

}  // namespace cast
