// Lumo: a round sky-blue body on little feet, a sprout curl on top, big eyes and a bright
// yellow mouth that opens wide to bite.

#include <cmath>

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {

using kit::Hue;
using kit::Shade;

void DrawLumo(kit::Surface& s, const Pose& pose) {
    const float turn = pose.Turn() * 6.0f;
    const float lift = std::sin(pose.step) * 4.0f;

    // Feet, then the arm on the far side, behind the body.
    Draw(s, pose, kit::Ellipse({-17, 37 - std::max(0.0f, lift)}, 14, 8), Skin(Hue::Blue, pose, 8));
    Draw(s, pose, kit::Ellipse({19, 37 - std::max(0.0f, -lift)}, 14, 8), Skin(Hue::Blue, pose, 8));
    kit::Vec farArm{-41, 8 - pose.arms * 20};
    Draw(s, pose, kit::Ellipse(farArm, 9, 12).Rotated(farArm, -0.5f - pose.arms),
         Skin(Hue::Sky, pose, 8));

    // Body with its belly and the sprout.
    Draw(s, pose, kit::Curve({{2, -36}, {5, -47}, {13, -50}, {15, -44}}, 3.2f),
         Part(Shade(Hue::Leaf, 9), pose));
    Draw(s, pose, kit::Ellipse({15, -45}, 6, 4.5f).Rotated({15, -45}, 0.5f),
         Part(Shade(Hue::Leaf, 10), pose));
    Draw(s, pose, kit::Ellipse({0, 0}, 42, 39), Skin(Hue::Sky, pose));
    Fill(s, pose, kit::Ellipse({turn * 0.6f, 17}, 25, 17), Shade(Hue::Sky, 12));
    Fill(s, pose, kit::Ellipse({-18, -22}, 9, 5).Rotated({-18, -22}, -0.6f), Shade(Hue::Sky, 13));

    Eyes eyes{{-14 + turn, -9}, {15 + turn, -9}, 10, 12.5f, Shade(Hue::Sky, 9)};
    DrawEyes(s, pose, eyes);
    if (pose.mood == Mood::Grumpy) DrawBrows(s, pose, eyes, true);
    DrawCheeks(s, pose, {-27 + turn * 0.5f, 8}, {30 + turn * 0.5f, 8}, 6);

    // The yellow mouth: a smiling bill when closed; open, a dark mouth between two yellow lips.
    float mx = turn * 1.1f;
    float open = pose.mood == Mood::Excited ? std::max(pose.mouth, 0.5f) : pose.mouth;
    if (open < 0.08f) {
        Draw(s, pose, kit::Ellipse({mx, 15}, 17, 7.5f), Part(Shade(Hue::Yellow, 9), pose));
        Fill(s, pose, kit::Arc({mx, 8}, 12, 0.55f, 2.6f, 1.4f), Shade(Hue::Gold, 3));
        Fill(s, pose, kit::Ellipse({mx - 5, 12.5f}, 5, 2), Shade(Hue::Yellow, 13));
    } else {
        float h = 6 + 22 * open;
        Draw(s, pose, kit::Ellipse({mx, 13 + h * 0.45f}, 17 + 4 * open, h * 0.6f),
             Part(Shade(Hue::Red, 3), pose));
        Fill(s, pose, kit::Ellipse({mx, 13 + h * 0.8f}, 9 + 3 * open, h * 0.22f),
             Shade(Hue::Pink, 9));
        Draw(s, pose, kit::Ellipse({mx, 11}, 20 + 3 * open, 6.5f),
             Part(Shade(Hue::Yellow, 9), pose));
        Draw(s, pose, kit::Ellipse({mx, 14 + h * 1.02f}, 15 + 3 * open, 5.5f),
             Part(Shade(Hue::Yellow, 8), pose));
        Fill(s, pose, kit::Ellipse({mx - 6, 9.5f}, 6, 2), Shade(Hue::Yellow, 13));
    }

    kit::Vec nearArm{42, 8 - pose.arms * 20};
    Draw(s, pose, kit::Ellipse(nearArm, 9, 12).Rotated(nearArm, 0.5f + pose.arms),
         Skin(Hue::Sky, pose));
}

}  // namespace cast
