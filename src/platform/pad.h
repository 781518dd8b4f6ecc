#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {

// A game pad's buttons as the game uses them: the d-pad's and the shoulders' left and right are
// the Left and Right keys, A is a click where the pointer is, B is Escape; Start does nothing
// (the game has no pause).
enum class PadButton {
    kNone,
    kDPadLeft,
    kDPadRight,
    kLeftShoulder,
    kRightShoulder,
    kA,
    kB,
    kStart
};

// "DPadLeft", "DPadRight", "LeftShoulder", "RightShoulder", "A", "B", "Start"; kNone otherwise.
PadButton PadButtonNamed(const std::string& name);

// Posts what a button going down or up means to the view; pointer is where A clicks.
void PostPadButton(PadButton button, bool down, Point pointer);

}  // namespace platform
