// Tavi: taller than Lumo, green and pear-shaped, with two leafy ears.

#include <cmath>

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {

using kit::Hue;
using kit::Shade;

void DrawTavi(kit::Surface& s, const Pose& pose) {
    const float turn = pose.Turn() * 5.0f;
    const float lift = std::sin(pose.step) * 4.0f;
    const float kPi = 3.14159265f;

    for (int side = -1; side <= 1; side += 2) {
        // Multiplying by `side` makes the ears mirror each other: both lean outwards together,
        // then both inwards, by up to 0.15 radians. Their rest angles lie equally far from
        // straight up, at -0.5 pi plus or minus 0.22 pi.
        float wave = side * 0.15f * std::sin(pose.step * 2);
        kit::Shape ear =
            Leaf({side * 18.0f, -50}, 40, 20, side < 0 ? -kPi * 0.72f + wave : -kPi * 0.28f + wave);
        Draw(s, pose, ear, Skin(Hue::Leaf, pose, 9));
        Fill(s, pose,
             Leaf({side * 20.0f, -52}, 30, 3, side < 0 ? -kPi * 0.72f + wave : -kPi * 0.28f + wave),
             Shade(Hue::Leaf, 6));
    }
    // One foot lifts at a time: a positive `lift` raises the left, a negative one the right. With
    // step at pi/2 the left rises from 69 to 65 and the right stays down.
    Draw(s, pose, kit::Ellipse({-15, 69 - std::max(0.0f, lift)}, 14, 8), Skin(Hue::Green, pose, 6));
    Draw(s, pose, kit::Ellipse({17, 69 - std::max(0.0f, -lift)}, 14, 8), Skin(Hue::Green, pose, 6));
    // The hand goes from y 26 at rest to -18 raised. DrawTaviPlaying repeats this sum to put the
    // mallets in the hands, so change both together.
    kit::Vec farHand{-40, 26 - pose.arms * 44};
    Draw(s, pose, kit::Capsule({-26, 0}, farHand, 7, 6), Skin(Hue::Green, pose, 7));

    kit::Shape body =
        kit::SmoothUnion(kit::Ellipse({0, 24}, 37, 44), kit::Ellipse({0, -28}, 31, 30), 12);
    Draw(s, pose, body, Skin(Hue::Green, pose));
    Fill(s, pose, kit::Ellipse({turn * 0.5f, 34}, 23, 27), Shade(Hue::Green, 12));
    Fill(s, pose, kit::Ellipse({-14, -44}, 8, 4).Rotated({-14, -44}, -0.6f), Shade(Hue::Green, 12));

    Eyes eyes{{-11 + turn, -30}, {12 + turn, -30}, 8.5f, 10.5f, Shade(Hue::Green, 9)};
    DrawEyes(s, pose, eyes);
    if (pose.mood == Mood::Grumpy) DrawBrows(s, pose, eyes, true);
    DrawCheeks(s, pose, {-21 + turn * 0.4f, -15}, {24 + turn * 0.4f, -15}, 5);
    DrawMouth(s, pose, {turn * 1.2f, -11}, 22);

    kit::Vec nearHand{40, 26 - pose.arms * 44};
    // Drawn last so that this arm lies over the body, while the far one is partly hidden by it.
    Draw(s, pose, kit::Capsule({26, 0}, nearHand, 7, 6), Skin(Hue::Green, pose, 8));
}

}  // namespace cast
