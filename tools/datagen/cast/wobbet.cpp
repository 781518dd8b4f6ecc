// Wobbet: a wobbly jelly friend, a glossy rose dome on a little plate of a foot.

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {

using kit::Hue;
using kit::Shade;

void DrawWobbet(kit::Surface& s, const Pose& pose) {
    kit::Shape jelly =
        kit::SmoothUnion(kit::Ellipse({0, 4}, 32, 30), kit::RoundRect(-34, 4, 34, 34, 8), 6);
    Draw(s, pose, jelly, Skin(Hue::Rose, pose, 10));
    Fill(s, pose, kit::Ellipse({-14, -12}, 7, 10).Rotated({-14, -12}, 0.4f), Shade(Hue::Rose, 14));
    Fill(s, pose, kit::Circle({-4, -20}, 3), kit::kWhite);
    for (int i = -1; i <= 1; ++i)
        Fill(s, pose, kit::Circle({i * 16.0f, 26}, 4), Shade(Hue::Rose, 7));
    DrawEyes(s, pose, {{-10, 2}, {12, 2}, 7, 8.5f, Shade(Hue::Rose, 10)});
    DrawMouth(s, pose, {1, 16}, 16);
}

}  // namespace cast
