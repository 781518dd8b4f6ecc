#pragma once

// The instruments of the cast as the cast table names them, drawn in a player's own units
// (pose.h); `strike` is the phase 0 rest, 1 wind-up, 2 hit, 3 follow-through.

#include "cast/cast_table.h"
#include "cast/pose.h"
#include "kit/canvas.h"

namespace cast {

// An instrument a rival holds, around the critter build's body (critter.h); the standing bars
// are left to their players.
void DrawHeldInstrument(kit::Surface& s, const Pose& pose, InstrumentDrawing drawing, int strike);

// A standing instrument of bars low on the left to high on the right, its middle at `at`
// and `width` across, whatever way the player faces. Where the middle of each bar's top is,
// for the mallets: bar 0 is the lowest.
struct Bars {
    kit::Vec at;
    float width = 90;
    int count = 2;
    kit::Vec BarTop(int bar) const;
};
void DrawTwoBarXylophone(kit::Surface& s, const Pose& pose, const Bars& bars);
void DrawMarimba(kit::Surface& s, const Pose& pose, const Bars& bars);
// A mallet from a hand to its head.
void DrawMallet(kit::Surface& s, const Pose& pose, kit::Vec hand, kit::Vec head);

}  // namespace cast
