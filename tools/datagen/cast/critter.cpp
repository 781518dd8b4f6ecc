#include "cast/critter.h"

#include <cmath>

namespace cast {

using kit::Hue;
using kit::Shade;

kit::Vec CritterHand(int side, float arms) {
    return {side * 40.0f, 26 - arms * 40};
}

void DrawCritter(kit::Surface& s, const Pose& pose, const CritterLook& look) {
    const float turn = pose.Turn() * 5.0f;
    const float lift = std::sin(pose.step) * 4.0f;
    if (look.behindBody) look.behindBody(s, pose);
    Draw(s, pose, kit::Ellipse({-15, 54 - std::max(0.0f, lift)}, 13, 8),
         Skin(look.hue, pose, look.base - 3));
    Draw(s, pose, kit::Ellipse({17, 54 - std::max(0.0f, -lift)}, 13, 8),
         Skin(look.hue, pose, look.base - 3));
    Draw(s, pose, kit::Capsule({-24, 6}, CritterHand(-1, pose.arms), 7, 7),
         Skin(look.hue, pose, look.base - 2));
    Draw(s, pose, kit::Ellipse({0, 18}, look.bodyRx, look.bodyRy), Skin(look.hue, pose, look.base));
    Fill(s, pose, kit::Ellipse({turn * 0.5f, 24}, look.bodyRx * 0.62f, look.bodyRy * 0.66f),
         look.belly);
    if (look.behindHead) look.behindHead(s, pose);
    Draw(s, pose, kit::Ellipse({0, -30}, look.headRx, look.headRy),
         Skin(look.hue, pose, look.base));
    Fill(s, pose,
         kit::Ellipse({-look.headRx * 0.42f, -30 - look.headRy * 0.55f}, 8, 4)
             .Rotated({-15, -48}, -0.5f),
         Shade(look.hue, look.base + 3));
    if (look.onFace) look.onFace(s, pose);
    float e = look.eyeSize;
    Eyes eyes{{-13 + turn, -34}, {14 + turn, -34}, 8.5f * e, 10.5f * e, Shade(look.hue, look.base)};
    DrawEyes(s, pose, eyes);
    if (pose.mood == Mood::Grumpy) DrawBrows(s, pose, eyes, true);
    DrawCheeks(s, pose, {-24 + turn * 0.4f, -18}, {26 + turn * 0.4f, -18}, 5);
    Draw(s, pose, kit::Capsule({24, 6}, CritterHand(1, pose.arms), 7, 7),
         Skin(look.hue, pose, look.base - 1));
    if (look.inFront) look.inFront(s, pose);
}

float StrikeArms(int strike) {
    static constexpr float kArms[4] = {0.25f, 0.95f, 0.0f, 0.4f};
    return kArms[strike & 3];
}

void DrawDrum(kit::Surface& s, const Pose& pose, kit::Vec at, float size, Hue hue, int strike) {
    float w = size, h = size * 0.55f;
    Draw(s, pose, kit::RoundRect(at.x - w, at.y - h * 0.2f, at.x + w, at.y + h, 6),
         Skin(hue, pose, 9));
    for (int i = -2; i <= 2; ++i) {
        Fill(s, pose,
             kit::Capsule({at.x + i * w * 0.4f, at.y},
                          {at.x + i * w * 0.4f + w * 0.2f, at.y + h - 2}, 1.3f),
             Shade(Hue::Gold, 11));
    }
    Draw(s, pose, kit::Ellipse({at.x, at.y - h * 0.2f}, w, h * 0.32f),
         Part(Shade(Hue::Cream, 14), pose));
    if (strike == 2) DrawHitSpark(s, pose, {at.x + w * 0.2f, at.y - h * 0.5f}, size * 0.5f);
}

void DrawFlute(kit::Surface& s, const Pose& pose, kit::Vec at, int strike) {
    float tip = strike == 1 ? -4.0f : (strike == 3 ? 3.0f : 0.0f);
    Draw(s, pose, kit::Capsule({at.x - 10, at.y}, {at.x + 52, at.y + 10 + tip}, 4),
         Part(Shade(Hue::Gold, 11), pose));
    for (int i = 0; i < 4; ++i) {
        Fill(s, pose,
             kit::Circle({at.x + 12 + i * 9.0f, at.y + 2.5f + (10 + tip) * (12 + i * 9.0f) / 62},
                         1.6f),
             kit::kInk);
    }
    if (strike == 2) DrawHitSpark(s, pose, {at.x + 58, at.y + 6}, 16);
}

void DrawGuitar(kit::Surface& s, const Pose& pose, kit::Vec at, int strike) {
    kit::Shape body = kit::SmoothUnion(kit::Circle({at.x, at.y + 10}, 20),
                                       kit::Circle({at.x + 4, at.y - 12}, 15), 6);
    Draw(s, pose, kit::Capsule({at.x + 4, at.y - 12}, {at.x + 32, at.y - 50}, 4),
         Part(Shade(Hue::Brown, 7), pose));
    Draw(s, pose, body.Rotated(at, 0.5f), Skin(Hue::Brown, pose, 10));
    Draw(s, pose, kit::Circle({at.x + 1, at.y - 1}, 6), Part(Shade(Hue::Brown, 3), pose));
    for (int i = -1; i <= 1; ++i) {
        Fill(s, pose,
             kit::Capsule({at.x - 6 + i * 2.0f, at.y + 8}, {at.x + 30 + i * 2.0f, at.y - 48}, 0.6f),
             Shade(Hue::Cream, 14));
    }
    if (strike == 2) DrawHitSpark(s, pose, {at.x - 18, at.y - 8}, 16);
}

void DrawTambourine(kit::Surface& s, const Pose& pose, kit::Vec at, int strike) {
    float tilt = strike == 1 ? -0.3f : (strike == 2 ? 0.25f : 0.0f);
    kit::Shape ring = kit::Ellipse(at, 20, 18).Rotated(at, tilt);
    Draw(s, pose, ring, Part(Shade(Hue::Red, 8), pose));
    Fill(s, pose, ring.Grown(-4), Shade(Hue::Cream, 14));
    for (int i = 0; i < 6; ++i) {
        kit::Vec j = kit::Polar(at, 19, tilt + i * 1.047f);
        Draw(s, pose, kit::Ellipse(j, 4, 2.5f), Part(Shade(Hue::Yellow, 10), pose));
    }
    if (strike == 2) DrawHitSpark(s, pose, {at.x + 14, at.y - 18}, 16);
}

void DrawMaracas(kit::Surface& s, const Pose& pose, int strike) {
    for (int side = -1; side <= 1; side += 2) {
        kit::Vec hand = CritterHand(side, StrikeArms(strike));
        kit::Vec head{hand.x + side * 6, hand.y - 16};
        Draw(s, pose, kit::Capsule(hand, head, 2.5f), Part(Shade(Hue::Brown, 8), pose));
        Draw(s, pose, kit::Ellipse(head, 9, 11), Skin(side < 0 ? Hue::Orange : Hue::Leaf, pose));
        Fill(s, pose, kit::Capsule({head.x - 7, head.y}, {head.x + 7, head.y}, 1.6f),
             Shade(Hue::Yellow, 12));
    }
    if (strike == 2)
        DrawHitSpark(s, pose, {CritterHand(1, 0).x + 10, CritterHand(1, 0).y - 24}, 14);
}

void DrawTrumpet(kit::Surface& s, const Pose& pose, kit::Vec at, int strike) {
    float lift = strike == 1 ? -5.0f : 0.0f;
    Draw(s, pose, kit::Capsule({at.x, at.y + lift}, {at.x + 40, at.y - 4 + lift}, 4),
         Part(Shade(Hue::Gold, 10), pose));
    Draw(s, pose,
         kit::Polygon({{at.x + 36, at.y - 6 + lift},
                       {at.x + 58, at.y - 18 + lift},
                       {at.x + 58, at.y + 12 + lift},
                       {at.x + 36, at.y + 2 + lift}}),
         Part(Shade(Hue::Gold, 11), pose));
    for (int i = 0; i < 3; ++i) {
        Draw(s, pose,
             kit::Capsule({at.x + 14 + i * 7.0f, at.y - 6 + lift},
                          {at.x + 14 + i * 7.0f, at.y - 12 + lift}, 2),
             Part(Shade(Hue::Gold, 8), pose));
    }
    if (strike == 2) DrawHitSpark(s, pose, {at.x + 66, at.y - 4}, 16);
}

void DrawCymbals(kit::Surface& s, const Pose& pose, int strike) {
    float gap = strike == 1 ? 26.0f : (strike == 2 ? 2.0f : 12.0f);
    for (int side = -1; side <= 1; side += 2) {
        kit::Vec c{side * (6 + gap), -2};
        Draw(s, pose, kit::Ellipse(c, 5, 20), Part(Shade(Hue::Gold, 10), pose));
        Fill(s, pose, kit::Ellipse({c.x - side * 1.5f, c.y - 6}, 1.5f, 6), Shade(Hue::Yellow, 13));
    }
    if (strike == 2) DrawHitSpark(s, pose, {0, -26}, 18);
}

}  // namespace cast
