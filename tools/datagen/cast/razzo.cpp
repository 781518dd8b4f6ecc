// Razzo: a red fox-like rival with tall pointed ears, a white muzzle and a bushy tail; plays
// the trumpet.

#include "cast/rival_looks.h"

namespace cast {

using kit::Hue;
using kit::Shade;

CritterLook RazzoLook() {
    CritterLook look = MakeLook(Hue::Red, 9, Shade(Hue::Cream, 14));
    look.behindBody = [](kit::Surface& s, const Pose& p) {
        kit::Shape tail = Leaf({22, 40}, 62, 30, -0.9f);
        Draw(s, p, tail, Skin(Hue::Red, p, 8));
        // The intersection keeps the pale tip within the tail's outline. Its circle is centred at
        // (60, -8), about where a leaf 62 long at -0.9 radians from (22, 40) ends, so a change to
        // the tail's length or angle must move it too.
        Fill(s, p, tail & kit::Circle(kit::Vec{22, 40} + kit::Vec{38, -48}, 16),
             Shade(Hue::Cream, 14));
    };
    look.behindHead = [](kit::Surface& s, const Pose& p) {
        for (int side = -1; side <= 1; side += 2) {
            kit::Shape ear = kit::RoundPolygon(
                {{side * 10.0f, -50}, {side * 30.0f, -88}, {side * 34.0f, -42}}, 3);
            Draw(s, p, ear, Skin(Hue::Red, p, 8));
            // Each corner lies inside the ear's triangle, which leaves a red rim all round.
            Fill(s, p,
                 kit::Polygon({{side * 16.0f, -52}, {side * 29.0f, -78}, {side * 30.0f, -50}}),
                 Shade(Hue::Red, 3));
        }
    };
    look.onFace = [](kit::Surface& s, const Pose& p) {
        // The shift is to the right even when facing left, as Place mirrors it afterwards.
        float t = p.Turn() * 6;
        Draw(s, p, kit::Ellipse({t, -14}, 20, 13), Part(Shade(Hue::Cream, 14), p));
        Draw(s, p, kit::Ellipse({t + 2, -22}, 6, 4.5f), Part(kit::kInk, p));
        DrawMouth(s, p, {t + 1, -13}, 16);
    };
    return look;
}

}  // namespace cast
