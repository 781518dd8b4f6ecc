#pragma once

// Indexed pictures to draw on.
//
// How to use it: a `Canvas` owns width x height palette indices (top row first); `View()` gives
// the `Surface` every drawing function takes. A surface is a window onto a canvas with its own
// origin and clipping, so `Cell(i, cells)` hands one cell of a one-column sheet to a drawing
// function that only knows its own size. Pixels outside a surface are silently ignored.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/palette.h"

namespace kit {

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // right and bottom exclusive
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

class Surface {
  public:
    Surface() = default;
    Surface(uint8_t* origin, int stride, int width, int height)
        : origin_(origin), stride_(stride), width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    uint8_t Get(int x, int y) const { return Contains(x, y) ? origin_[y * stride_ + x] : kKey; }
    void Set(int x, int y, uint8_t c) {
        if (Contains(x, y)) origin_[y * stride_ + x] = c;
    }
    // Unchecked access for loops that clip first.
    uint8_t& At(int x, int y) { return origin_[y * stride_ + x]; }

    void Fill(uint8_t c);
    void FillBox(Box box, uint8_t c);
    // The part of this surface at box (clipped to it), with its own origin at box's corner.
    Surface Sub(Box box) const;
    // Cell i of a one-column sheet of `cells` equal cells.
    Surface Cell(int i, int cells) const;
    // Copies src at (x, y), skipping src pixels equal to `skip` (kKey by default).
    void Paste(const Surface& src, int x, int y, int skip = kKey);

  private:
    uint8_t* origin_ = nullptr;
    int stride_ = 0;
    int width_ = 0;
    int height_ = 0;
};

class Canvas {
  public:
    Canvas(int width, int height, uint8_t fill = kKey);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Surface View() { return Surface(pixels_.data(), width_, width_, height_); }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    uint8_t Get(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

  private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace kit
