// The seven Nubla: white clouds with sleepy faces that wake and dance to the right song.

#include <cmath>

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {

using kit::Hue;
using kit::Shade;

void DrawNubla(kit::Surface& s, int which, const Pose& pose) {
    static constexpr Hue kCheeks[7] = {Hue::Pink,   Hue::Gold,   Hue::Sky, Hue::Leaf,
                                       Hue::Purple, Hue::Orange, Hue::Rose};
    which = ((which % 7) + 7) % 7;
    // Bumps along the top differ per cloud; the bottom is a soft flat oval.
    kit::Shape cloud = kit::Ellipse({0, 8}, 44, 20);
    const int bumps = 3 + which % 2;
    for (int i = 0; i < bumps; ++i) {
        float x = -30 + i * 60.0f / (bumps - 1);
        float r = 17 + ((i + which) % 3) * 3.0f;
        cloud = cloud | kit::Circle({x, -2 - r * 0.45f}, r);
    }
    kit::Paint paint = Skin(Hue::Sky, pose, 15);
    paint.fill = kit::kWhite;
    paint.shadow = Shade(Hue::Sky, 13);
    Draw(s, pose, cloud, paint);
    Eyes eyes{{-12, 2}, {12, 2}, 6, 7, kit::kWhite};
    DrawEyes(s, pose, eyes);
    DrawCheeks(s, pose, {-24, 10}, {24, 10}, 5, Shade(kCheeks[which], 11));
    DrawMouth(s, pose, {0, 12}, 14);
}

}  // namespace cast
