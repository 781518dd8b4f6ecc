/*
 * Integer points and rectangles, with the overlap and the bounding box of two rectangles.
 */
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
};

// Rectangles are (left, top, right, bottom) with right and bottom exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Crossed edges count as empty too. Intersection relies on this: spans 0..10 and 20..30 give
    // left 20 and right 10.
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect Intersection(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        // Every empty result becomes the same all-zero Rect, so such results compare equal.
        if (r.IsEmpty()) return Rect{};
        return r;
    }
    Rect Union(const Rect& o) const {
        // An empty rectangle must not stretch the box: a default one would pull it to the origin.
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return Rect{std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                    std::max(bottom, o.bottom)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
