// Dumbro: big and gentle, a brown bear-like rival with small round ears and a soft muzzle;
// blows the tuba.

#include "cast/rival_looks.h"

namespace cast {

using kit::Hue;
using kit::Shade;

CritterLook DumbroLook() {
    CritterLook look = MakeLook(Hue::Brown, 9, Shade(Hue::Brown, 13));
    look.bodyRx = 44;
    look.bodyRy = 40;
    look.headRx = 40;
    look.headRy = 34;
    look.eyeSize = 0.85f;
    look.behindHead = [](kit::Surface& s, const Pose& p) {
        for (int side = -1; side <= 1; side += 2) {
            Draw(s, p, kit::Circle({side * 30.0f, -58}, 13), Skin(Hue::Brown, p, 8));
            Fill(s, p, kit::Circle({side * 30.0f, -58}, 7), Shade(Hue::Brown, 12));
        }
    };
    look.onFace = [](kit::Surface& s, const Pose& p) {
        float t = p.Turn() * 4;
        Draw(s, p, kit::Ellipse({t, -16}, 19, 14), Part(Shade(Hue::Cream, 13), p));
        Draw(s, p, kit::Ellipse({t, -22}, 7, 5), Part(kit::kInk, p));
        DrawMouth(s, p, {t, -13}, 16);
    };
    return look;
}

}  // namespace cast
