#pragma once

// How a cast member stands, looks and moves in one picture.
//
// Every drawing function of the cast takes a `Pose`: where the figure stands, how big it is,
// which way it faces and what its face and limbs are doing. Animations are made by varying the
// pose from cell to cell (squash with a bounce, mouth open on a beat, blink now and then).
// At scale 1 each figure has its "standard" size, given beside its function in cast.h.

#include "kit/shapes.h"

namespace cast {

enum class Mood {
    Happy,      // smiling, eyes open
    Excited,    // big open smile
    Sleepy,     // half-shut eyes, little mouth
    Surprised,  // round eyes, round "o" mouth
    Dizzy,      // spiral eyes, wobbly mouth (Lumo after Grolla's bump)
    Grumpy,     // frown and lowered brows (Grolla; a rival who lost)
    Singing,    // eyes closed happily, mouth open by `mouth`
};

struct Pose {
    kit::Vec centre;     // centre of the main body
    float scale = 1.0f;  // 1 = standard size
    int facing = 1;      // 1 looks right, -1 looks left, 0 straight at us
    Mood mood = Mood::Happy;
    float mouth = 0.0f;      // 0 closed .. 1 wide open (bite, sing)
    float blink = 0.0f;      // 0 eyes open .. 1 shut
    float squash = 0.0f;     // -1 stretched tall .. 1 squashed flat (bounces)
    float tilt = 0.0f;       // lean of the whole figure, radians, clockwise
    float arms = 0.0f;       // 0 at rest, 1 raised (a strike winds up from 1 and lands at 0)
    float step = 0.0f;       // walking or dancing phase, radians
    kit::Vec look = {0, 0};  // pupils' direction, each -1..1

    // The outline width that suits the scale: 2 px, a little finer on tiny icons.
    float Line() const { return scale >= 0.55f ? 2.0f : 1.5f; }
    // How far features turn towards the facing side (0 when facing us).
    float Turn() const { return facing == 0 ? 0.0f : 1.0f; }
    // A shape drawn in the figure's own units (standard size, centre at (0, 0), facing right,
    // y down) placed in the picture: squashed, mirrored, scaled, tilted and moved.
    kit::Shape Place(const kit::Shape& local) const;
    // The same for a single point.
    kit::Vec At(kit::Vec local) const;
};

}  // namespace cast
