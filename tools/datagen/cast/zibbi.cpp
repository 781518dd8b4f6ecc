// Zibbi: stripy and silly, a teal zebra-cat-like rival with purple stripes and a springy
// antenna; plays the steel drum.

#include <cmath>

#include "cast/rival_looks.h"

namespace cast {

using kit::Hue;
using kit::Shade;

CritterLook ZibbiLook() {
    CritterLook look = MakeLook(Hue::Teal, 10, Shade(Hue::Teal, 14));
    look.behindHead = [](kit::Surface& s, const Pose& p) {
        // Only the end of the antenna and its ball take the wobble, up to 6 units each way, so the
        // root stays fixed. Both must use the same value or the ball comes off the wire.
        float wobble = 6 * std::sin(p.step * 2);
        Draw(s, p, kit::Curve({{0, -58}, {-8, -72}, {6, -82}, {wobble, -94}}, 2.2f),
             Part(Shade(Hue::Purple, 7), p));
        // Drawn after the wire so that the ball covers its end at y -94.
        Draw(s, p, kit::Circle({wobble, -98}, 8), Skin(Hue::Rose, p));
        for (int side = -1; side <= 1; side += 2) {
            Draw(s, p,
                 kit::RoundPolygon({{side * 14.0f, -54}, {side * 32.0f, -70}, {side * 34.0f, -44}},
                                   3),
                 Skin(Hue::Teal, p, 9));
        }
    };
    look.onFace = [](kit::Surface& s, const Pose& p) {
        // The forehead stripes take no `t`, so they keep their place while nose and mouth shift
        // with the facing.
        for (int i = -1; i <= 1; ++i) {
            Fill(s, p, kit::Capsule({i * 12.0f - 3, -62}, {i * 12.0f + 3, -48}, 2.5f, 1.5f),
                 Shade(Hue::Purple, 6));
        }
        float t = p.Turn() * 5;
        Draw(s, p, kit::Ellipse({t, -21}, 5, 3.5f), Part(Shade(Hue::Purple, 5), p));
        // A silly grin with the tongue out.
        Pose grin = p;
        // A floor on a copy of the pose: a mouth of 0.2 becomes 0.45, while 0.8 stays, so singing
        // or biting can still open it wider.
        grin.mouth = std::max(p.mouth, 0.45f);
        DrawMouth(s, grin, {t, -13}, 18);
    };
    look.inFront = [](kit::Surface& s, const Pose& p) {
        for (int i = -1; i <= 1; ++i) {
            // Each stripe slants 8 units across and 14 down, tapering towards the bottom; Place
            // mirrors the slant when the figure faces left.
            Fill(s, p, kit::Capsule({i * 13.0f - 4, 0}, {i * 13.0f + 4, 14}, 2.5f, 1.5f),
                 Shade(Hue::Purple, 6));
        }
    };
    return look;
}

}  // namespace cast
