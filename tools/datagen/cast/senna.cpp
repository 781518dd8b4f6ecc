// Senna: a pink rabbit-like rival with long upright ears and a puff of a tail; plays the
// music box.

#include <cmath>

#include "cast/rival_looks.h"

namespace cast {

using kit::Hue;
using kit::Shade;

CritterLook SennaLook() {
    CritterLook look = MakeLook(Hue::Pink, 9, Shade(Hue::Pink, 13));
    look.behindBody = [](kit::Surface& s, const Pose& p) {
        Draw(s, p, kit::Circle({-30, 40}, 11), Part(kit::kWhite, p));
    };
    look.behindHead = [](kit::Surface& s, const Pose& p) {
        for (int side = -1; side <= 1; side += 2) {
            // Adding `side` sets the ears two radians apart in phase, so they don't sway as one.
            // Only the tip takes the sway, at most 0.08 * 60 = 4.8 units, while the base stays on
            // the head.
            float sway = 0.08f * std::sin(p.step + side);
            kit::Vec base{side * 14.0f, -54};
            kit::Vec tip{side * 20.0f + sway * 60, -104};
            Draw(s, p, kit::Capsule(base, tip, 10, 11), Skin(Hue::Pink, p, 9));
            // Built from the same base and tip, so the inner ear follows the sway.
            Fill(s, p, kit::Capsule({base.x, base.y - 6}, {tip.x, tip.y + 4}, 4.5f, 5.5f),
                 Shade(Hue::Rose, 11));
        }
    };
    look.onFace = [](kit::Surface& s, const Pose& p) {
        float t = p.Turn() * 5;
        Draw(s, p, kit::Ellipse({t, -20}, 5, 3.5f), Part(Shade(Hue::Rose, 7), p));
        // The teeth go down before the mouth, which is then painted over them where they meet.
        Draw(s, p, kit::RoundRect(t - 4, -12, t + 4, -5, 1.5f), Part(kit::kWhite, p));
        DrawMouth(s, p, {t, -14}, 14);
    };
    return look;
}

}  // namespace cast
