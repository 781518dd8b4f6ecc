#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/platform.h"

namespace platform {

// The game's own message box, drawn over the picture in the game's window so that it stays on
// top in full screen, speaks Korean in the game's font and can be answered or closed by the game
// at any moment (a stop request closes it as Cancel).
struct MessageBoxFace {
    enum Choice { kOk = 0, kCancel = 1 };

    Rect rect;                     // on the 640 x 480 screen, centred
    Rect buttons[2];               // screen coordinates; buttons[kCancel] is empty with OK only
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rect's size, rows top first

    // The button at a screen point, or -1.
    int ButtonAt(int x, int y) const;
};

// The box for text (UTF-8, '\n' breaks lines) with its buttons, the highlighted one marked.
MessageBoxFace ComposeMessageBox(const std::string& text, Buttons buttons, int highlighted);

}  // namespace platform
