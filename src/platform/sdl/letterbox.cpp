#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/screen.h"

namespace platform {

namespace {

// Floor division that stays right for negative numerators (pointer left of or above the picture).
int FloorDiv(long long num, long long den) {
    long long q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
    return static_cast<int>(q);
}

}  // namespace

Letterbox FitView(int windowWidth, int windowHeight) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0) {
        box.dest = Rect{0, 0, Screen::kWidth, Screen::kHeight};
        return box;
    }
    // Compare windowWidth / windowHeight with 4 / 3 in integers.
    int width, height;
    if (windowWidth * Screen::kHeight >= windowHeight * Screen::kWidth) {
        height = windowHeight;
        width =
            static_cast<int>(std::lround(windowHeight * double(Screen::kWidth) / Screen::kHeight));
    } else {
        width = windowWidth;
        height =
            static_cast<int>(std::lround(windowWidth * double(Screen::kHeight) / Screen::kWidth));
    }
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    int left = (windowWidth - width) / 2;
    int top = (windowHeight - height) / 2;
    box.dest = Rect{left, top, left + width, top + height};
    return box;
}

ViewPoint WindowToView(const Letterbox& box, int windowX, int windowY) {
    ViewPoint p;
    // The pixel whose centre is nearest: the view pixel covering the window pixel's centre.
    long long dx = 2LL * (windowX - box.dest.left) + 1;
    long long dy = 2LL * (windowY - box.dest.top) + 1;
    p.x = FloorDiv(dx * Screen::kWidth, 2LL * box.dest.Width());
    p.y = FloorDiv(dy * Screen::kHeight, 2LL * box.dest.Height());
    p.inView = box.dest.Contains(windowX, windowY);
    return p;
}

}  // namespace platform
