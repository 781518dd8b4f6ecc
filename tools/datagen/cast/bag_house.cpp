// The bag house: a little house made of a sack, tied at the top, with a round door and a window.

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {

using kit::Hue;
using kit::Shade;

void DrawBagHouse(kit::Surface& s, const Pose& pose) {
    kit::Shape sack =
        kit::SmoothUnion(kit::Ellipse({0, 18}, 44, 40), kit::Ellipse({0, -22}, 24, 22), 16);
    Draw(s, pose, Leaf({-4, -48}, 22, 12, -2.2f) | Leaf({4, -48}, 22, 12, -0.9f),
         Skin(Hue::Brown, pose, 8));
    Draw(s, pose, sack, Skin(Hue::Gold, pose, 9));
    // Stitched patches and the rope that ties the neck.
    Draw(s, pose, kit::RoundRect(18, -4, 34, 10, 3), Part(Shade(Hue::Orange, 10), pose));
    Draw(s, pose, kit::Capsule({-16, -40}, {16, -40}, 3.5f), Part(Shade(Hue::Red, 8), pose));
    Draw(s, pose, kit::RoundRect(-32, -6, -12, 12, 4), Part(Shade(Hue::Sky, 12), pose));
    Fill(s, pose, kit::Capsule({-22, -5}, {-22, 11}, 1), kit::kInk);
    Fill(s, pose, kit::Capsule({-31, 3}, {-13, 3}, 1), kit::kInk);
    // The door opens with pose.mouth.
    float open = pose.mouth;
    kit::Shape doorway = kit::RoundRect(-12, 22, 14, 56, 13);
    Draw(s, pose, doorway, Part(Shade(Hue::Brown, 3), pose));
    Draw(s, pose, kit::RoundRect(-12 + 22 * open, 22, 14, 56, 13),
         Part(Shade(Hue::Brown, 9), pose));
    Fill(s, pose, kit::Circle({8 - 2 * open, 40}, 2.2f), Shade(Hue::Yellow, 10));
}

}  // namespace cast
