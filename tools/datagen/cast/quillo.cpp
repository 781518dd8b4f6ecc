// Quillo: spiky and proud, a blue hedgehog-like rival with a crest of quills and a lifted chin;
// plays the banjo.

#include "cast/rival_looks.h"

namespace cast {

using kit::Hue;
using kit::Shade;

CritterLook QuilloLook() {
    CritterLook look = MakeLook(Hue::Blue, 9, Shade(Hue::Cream, 14));
    look.behindHead = [](kit::Surface& s, const Pose& p) {
        std::vector<kit::Vec> crown;
        const float kPi = 3.14159265f;
        for (int i = 0; i <= 14; ++i) {
            float a = kPi * (0.95f + i * 1.1f / 14);
            crown.push_back(kit::Polar({-4, -30}, i % 2 == 0 ? 40.0f : 60.0f, a));
        }
        crown.push_back({-4, -30});
        Draw(s, p, kit::RoundPolygon(crown, 2), Skin(Hue::Blue, p, 6));
    };
    look.onFace = [](kit::Surface& s, const Pose& p) {
        float t = p.Turn() * 6;
        Draw(s, p, kit::Ellipse({t + 4, -18}, 17, 12), Part(Shade(Hue::Cream, 14), p));
        Draw(s, p, kit::Ellipse({t + 12, -22}, 5, 4), Part(kit::kInk, p));
        DrawMouth(s, p, {t + 4, -12}, 14);
    };
    return look;
}

}  // namespace cast
