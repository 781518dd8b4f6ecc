// Grolla: a dark grey-purple puffball with a frown; grumpy, never frightening.

#include <cmath>

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {

using kit::Hue;
using kit::Shade;

void DrawGrolla(kit::Surface& s, const Pose& pose) {
    const float kPi = 3.14159265f;
    // The puff: a ring of bumps around a round core, shuffling a little with the step.
    kit::Shape puff = kit::Circle({0, 0}, 28);
    for (int i = 0; i < 11; ++i) {
        float a = i * 2 * kPi / 11 + 0.15f * std::sin(pose.step + i);
        puff = puff | kit::Circle(kit::Polar({0, 0}, 26, a), 10);
    }
    Draw(s, pose, puff, Skin(Hue::Dusk, pose, 7));
    Fill(s, pose, kit::Circle({-12, -14}, 7), Shade(Hue::Dusk, 10));
    Pose face = pose;
    if (face.mood == Mood::Happy) face.mood = Mood::Grumpy;
    Eyes eyes{{-10 + pose.Turn() * 3, -4}, {11 + pose.Turn() * 3, -4}, 7, 8, Shade(Hue::Dusk, 7)};
    DrawEyes(s, face, eyes);
    DrawBrows(s, face, eyes, true);
    DrawMouth(s, face, {pose.Turn() * 3, 13}, 18);
}

}  // namespace cast
