// Corra: an orange cat-like rival with short pointed ears, tabby stripes, whiskers and a long
// curling tail; plays the guitar.

#include "cast/rival_looks.h"

namespace cast {

using kit::Hue;
using kit::Shade;

// The hooks capture nothing and get surface and pose as arguments, so they stay valid after this
// function returns.
CritterLook CorraLook() {
    CritterLook look = MakeLook(Hue::Orange, 9, Shade(Hue::Cream, 14));
    look.behindBody = [](kit::Surface& s, const Pose& p) {
        // The tail starts inside the body's ellipse, so the body, drawn later, covers its root.
        Draw(s, p, kit::Curve({{-22, 42}, {-48, 34}, {-56, 6}, {-46, -10}}, 6),
             Part(Shade(Hue::Orange, 8), p));
    };
    look.behindHead = [](kit::Surface& s, const Pose& p) {
        for (int side = -1; side <= 1; side += 2) {
            // Both base corners lie within the head's ellipse and only the tip at y -72 stands
            // clear, so the head hides the joint.
            Draw(s, p,
                 kit::RoundPolygon({{side * 8.0f, -56}, {side * 30.0f, -72}, {side * 34.0f, -40}},
                                   3),
                 Skin(Hue::Orange, p, 8));
            Fill(s, p,
                 kit::Polygon({{side * 15.0f, -55}, {side * 28.0f, -65}, {side * 29.0f, -47}}),
                 Shade(Hue::Pink, 10));
        }
    };
    look.onFace = [](kit::Surface& s, const Pose& p) {
        // The same factor as DrawCritter's `turn`, so nose, whiskers and mouth slide sideways
        // together with the eyes; the stripes stay put.
        float t = p.Turn() * 5;
        for (int i = -1; i <= 1; ++i) {
            Fill(s, p, kit::Capsule({i * 9.0f, -62}, {i * 7.0f, -52}, 2.2f), Shade(Hue::Orange, 5));
        }
        Draw(s, p, kit::RoundPolygon({{t - 4, -23}, {t + 4, -23}, {t, -19}}, 1.5f),
             Part(Shade(Hue::Pink, 8), p));
        for (int side = -1; side <= 1; side += 2) {
            // The two whiskers spread: 4 units apart at the face, 8 at the tips.
            for (int w = 0; w < 2; ++w) {
                Fill(s, p,
                     kit::Capsule({t + side * 14.0f, -17 + w * 4.0f},
                                  {t + side * 34.0f, -20 + w * 8.0f}, 0.8f),
                     kit::kInk);
            }
        }
        DrawMouth(s, p, {t, -14}, 14);
    };
    return look;
}

}  // namespace cast
