/*
 * Fills, copies and cuts windows out of 8-bit index pictures, clipping to the surface's own size.
 * A Surface holds a pointer, a stride and a size but no pixels, so what Sub and Cell return writes
 * straight into the same canvas, which must outlive it.
 */
#include "kit/canvas.h"

#include <algorithm>
#include <cstring>

namespace kit {

void Surface::Fill(uint8_t c) {
    FillBox({0, 0, width_, height_}, c);
}

void Surface::FillBox(Box box, uint8_t c) {
    int x0 = std::max(0, box.x0), x1 = std::min(width_, box.x1);
    int y0 = std::max(0, box.y0), y1 = std::min(height_, box.y1);
    if (x1 <= x0) return;
    for (int y = y0; y < y1; ++y) std::memset(origin_ + y * stride_ + x0, c, size_t(x1 - x0));
}

Surface Surface::Sub(Box box) const {
    int x0 = std::clamp(box.x0, 0, width_), x1 = std::clamp(box.x1, x0, width_);
    int y0 = std::clamp(box.y0, 0, height_), y1 = std::clamp(box.y1, y0, height_);
    return Surface(origin_ + y0 * stride_ + x0, stride_, x1 - x0, y1 - y0);
}

Surface Surface::Cell(int i, int cells) const {
    // The division rounds down: 100 rows in 3 cells give 33 each, and row 99 belongs to no cell.
    int h = height_ / cells;
    return Sub({0, i * h, width_, (i + 1) * h});
}

void Surface::Paste(const Surface& src, int x, int y, int skip) {
    for (int sy = 0; sy < src.Height(); ++sy) {
        int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < src.Width(); ++sx) {
            int tx = x + sx;
            if (tx < 0 || tx >= width_) continue;
            uint8_t c = src.origin_[sy * src.stride_ + sx];
            // A skip outside 0..255 matches no pixel, so passing -1 copies the key pixels as well.
            if (c != skip) At(tx, ty) = c;
        }
    }
}

Canvas::Canvas(int width, int height, uint8_t fill)
    : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

}  // namespace kit
