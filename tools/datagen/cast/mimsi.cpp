// Mimsi: small and quick, a yellow mouse-like rival with big round ears and a thin curly tail;
// plays the kalimba.

#include "cast/rival_looks.h"

namespace cast {

using kit::Hue;
using kit::Shade;

CritterLook MimsiLook() {
    CritterLook look = MakeLook(Hue::Yellow, 9, Shade(Hue::Cream, 14));
    look.bodyRx = 26;
    look.bodyRy = 28;
    look.headRx = 32;
    look.headRy = 29;
    look.behindBody = [](kit::Surface& s, const Pose& p) {
        Draw(s, p, kit::Curve({{20, 40}, {44, 44}, {52, 24}, {40, 14}, {34, 24}}, 2.5f),
             Part(Shade(Hue::Pink, 8), p));
    };
    look.behindHead = [](kit::Surface& s, const Pose& p) {
        for (int side = -1; side <= 1; side += 2) {
            Draw(s, p, kit::Circle({side * 30.0f, -56}, 19), Skin(Hue::Yellow, p, 8));
            Fill(s, p, kit::Circle({side * 30.0f, -56}, 11), Shade(Hue::Pink, 11));
        }
    };
    look.onFace = [](kit::Surface& s, const Pose& p) {
        float t = p.Turn() * 5;
        Draw(s, p, kit::Circle({t + 2, -21}, 4.5f), Part(Shade(Hue::Rose, 7), p));
        DrawMouth(s, p, {t, -13}, 14);
    };
    return look;
}

}  // namespace cast
