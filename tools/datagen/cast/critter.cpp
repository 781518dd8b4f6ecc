/*
 * Paints a rival from back to front, with a CritterLook supplying sizes, colours and optional
 * hooks between the fixed steps. The order of the calls decides what covers what, so a hook's
 * place in the sequence matters as much as what it draws. CritterHand and StrikeArms give arm
 * positions that instrument drawing can share, which keeps hands and sticks together.
 */
#include "cast/critter.h"

#include <cmath>

namespace cast {

using kit::Hue;
using kit::Shade;

kit::Vec CritterHand(int side, float arms) {
    // y grows downwards: arms 0 puts the hand at y 26, arms 1 at y -14.
    return {side * 40.0f, 26 - arms * 40};
}

void DrawCritter(kit::Surface& s, const Pose& pose, const CritterLook& look) {
    const float turn = pose.Turn() * 5.0f;
    const float lift = std::sin(pose.step) * 4.0f;
    if (look.behindBody) look.behindBody(s, pose);
    // Only one foot lifts at a time: a positive `lift` raises this one, a negative one the other,
    // and the clamp keeps the resting foot at y 54.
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
    // The right arm comes after body and face so that it passes in front of them, while the left
    // one went behind the body.
    Draw(s, pose, kit::Capsule({24, 6}, CritterHand(1, pose.arms), 7, 7),
         Skin(look.hue, pose, look.base - 1));
    if (look.inFront) look.inFront(s, pose);
}

float StrikeArms(int strike) {
    static constexpr float kArms[4] = {0.25f, 0.95f, 0.0f, 0.4f};
    // The mask keeps the index within 0..3, so phase 4 reads as rest again.
    return kArms[strike & 3];
}

}  // namespace cast
