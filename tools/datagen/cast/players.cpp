// Lumo at the two-bar xylophone and Tavi at the marimba, as the cast table has them play: the
// bar on the side of the key is struck, the low one on the left, since the child's left notes
// are the lower ones.

#include "cast/cast.h"
#include "cast/face.h"
#include "cast/instruments.h"

namespace cast {
namespace {

// Where the striking mallet's head is in each phase, over the top of its bar.
float MalletLift(int strike) {
    constexpr float kLift[4] = {-8, -30, 6, -14};
    return kLift[strike & 3];
}

void DrawMallets(kit::Surface& s, const Pose& pose, const Bars& bars, kit::Vec leftHand,
                 kit::Vec rightHand, int strike, int side) {
    const int struck = side < 0 ? 0 : bars.count - 1;
    for (int hand = -1; hand <= 1; hand += 2) {
        const int bar = hand < 0 ? 0 : bars.count - 1;
        const kit::Vec top = bars.BarTop(bar);
        const float lift = bar == struck ? MalletLift(strike) : -6;
        DrawMallet(s, pose, hand < 0 ? leftHand : rightHand, {top.x, top.y + lift});
    }
    if (strike == 2) {
        Pose flat = pose;
        flat.facing = 1;
        DrawHitSpark(s, flat, bars.BarTop(struck) + kit::Vec{0, -12}, 14);
    }
}

// A player behind its bars, a mallet from each hand at `handY`.
void PlayBars(kit::Surface& s, const Pose& pose, int strike, int side,
              void (*drawPlayer)(kit::Surface&, const Pose&),
              void (*drawBars)(kit::Surface&, const Pose&, const Bars&), const Bars& bars,
              float handY) {
    drawPlayer(s, pose);
    drawBars(s, pose, bars);
    DrawMallets(s, pose, bars, {-40, handY}, {40, handY}, strike, side);
}

}  // namespace

void DrawLumoPlaying(kit::Surface& s, const Pose& pose, int strike, int side) {
    PlayBars(s, pose, strike, side, DrawLumo, DrawTwoBarXylophone, {{0, 28}, 92, 2},
             8 - pose.arms * 20);
}

void DrawTaviPlaying(kit::Surface& s, const Pose& pose, int strike, int side) {
    PlayBars(s, pose, strike, side, DrawTavi, DrawMarimba, {{0, 34}, 100, 4}, 26 - pose.arms * 44);
}

}  // namespace cast
