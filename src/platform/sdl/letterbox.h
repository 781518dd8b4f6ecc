#pragma once

#include "platform/geometry.h"

namespace platform {

// Where the 640 x 480 view lands in a window of any size: as large as fits with its 4:3 shape
// kept, centred, bars on the remaining sides. The picture is first enlarged by a whole factor
// (sharp pixels) to at least that size, then smoothed down to it.
struct Letterbox {
    Rect dest;      // the picture's place in the window, in window pixels
    int scale = 1;  // whole enlargement factor of the sharp step, at least 1

    int IntermediateWidth() const;
    int IntermediateHeight() const;
};

Letterbox FitView(int windowWidth, int windowHeight);

// A window pixel turned back into view coordinates. Points in the bars or past the window edge
// map outside 0..639 x 0..479 (so a captured drag keeps going); inView tells which.
struct ViewPoint {
    int x = 0;
    int y = 0;
    bool inView = false;
};

ViewPoint WindowToView(const Letterbox& box, int windowX, int windowY);

}  // namespace platform
