#pragma once

// The shared build of the eight rivals: a round head on a round body, short legs and arms.
// Each rival's own file gives its colours and draws what makes its silhouette: ears, tail,
// spikes, stripes, beak. Local units: body centre (0, 18), head centre (0, -30), feet at y 54.

#include <functional>

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {

struct CritterLook {
    kit::Hue hue = kit::Hue::Red;
    int base = 9;
    uint8_t belly = kit::kWhite;  // the lighter front
    float headRx = 36, headRy = 32;
    float bodyRx = 33, bodyRy = 34;
    float eyeSize = 1.0f;
    // Drawn behind the body (tails, wings), behind the head (ears), on the face (snouts,
    // patterns) and last (anything in front of everything).
    std::function<void(kit::Surface&, const Pose&)> behindBody, behindHead, onFace, inFront;
};

inline CritterLook MakeLook(kit::Hue hue, int base, uint8_t belly) {
    CritterLook look;
    look.hue = hue;
    look.base = base;
    look.belly = belly;
    return look;
}

void DrawCritter(kit::Surface& s, const Pose& pose, const CritterLook& look);
// Where a critter's hands are, in its own units, for arms raised by `arms`.
kit::Vec CritterHand(int side, float arms);

// How high the arms are for a strike phase.
float StrikeArms(int strike);

}  // namespace cast
