// Vardo: a purple owl-like rival with ear tufts, a golden beak, big ringed eyes and wings;
// plays the flute.

#include "cast/rival_looks.h"

namespace cast {

using kit::Hue;
using kit::Shade;

CritterLook VardoLook() {
    CritterLook look = MakeLook(Hue::Purple, 9, Shade(Hue::Purple, 13));
    look.eyeSize = 1.2f;
    look.headRx = 38;
    look.behindBody = [](kit::Surface& s, const Pose& p) {
        for (int side = -1; side <= 1; side += 2) {
            // With y down, positive angles point the wings downwards; 1.9 is about pi - 1.25,
            // which makes the left one mirror the right.
            Draw(s, p, Leaf({side * 26.0f, 2}, 50, 26, side < 0 ? 1.9f : 1.25f),
                 Skin(Hue::Purple, p, 7));
        }
    };
    look.behindHead = [](kit::Surface& s, const Pose& p) {
        for (int side = -1; side <= 1; side += 2) {
            // Negative angles point the tufts upwards, again as a mirrored pair, since 2.1 is
            // about pi - 1.05.
            Draw(s, p, Leaf({side * 22.0f, -54}, 30, 14, side < 0 ? -2.1f : -1.05f),
                 Skin(Hue::Purple, p, 7));
        }
    };
    look.onFace = [](kit::Surface& s, const Pose& p) {
        float t = p.Turn() * 5;
        Fill(s, p, kit::Circle({-13 + t, -34}, 16), Shade(Hue::Purple, 12));
        Fill(s, p, kit::Circle({14 + t, -34}, 16), Shade(Hue::Purple, 12));
        // The beak stands in for a mouth: DrawMouth is not called here, so `mouth` has no effect
        // on its shape.
        Draw(s, p, kit::RoundPolygon({{t - 6, -22}, {t + 6, -22}, {t, -10}}, 1.5f),
             Part(Shade(Hue::Gold, 9), p));
        // The breast feathers leave out `t`, so they stay centred on the body when the face turns.
        for (int i = -1; i <= 1; ++i) {
            Fill(s, p, kit::Arc({i * 12.0f, 22}, 7, 0.3f, 2.8f, 1.2f), Shade(Hue::Purple, 10));
        }
    };
    return look;
}

}  // namespace cast
