#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/geometry.h"

class CDIB;
class CScenePalette;

// Draws the game's own lines, boxes and text into an 8-bit picture, in the colours of the
// scene's palette, so that what is drawn needs no remapping. Coordinates are the picture's, y
// growing downward; everything is cut at the picture's edges.
class CDibPainter {
  public:
    CDibPainter(CDIB& target, const CScenePalette& palette);

    // The palette entry nearest to the colour.
    uint8_t Color(uint8_t red, uint8_t green, uint8_t blue) const;

    void FillRect(const platform::Rect& rect, uint8_t index);
    // A one-pixel line from a to b, both ends drawn.
    void Line(platform::Point a, platform::Point b, uint8_t index);
    // A round dot of the radius (0 is one pixel) around centre.
    void Dot(platform::Point centre, int radius, uint8_t index);
    // One line of text in the label face at pixelHeight, placed in box by format (kLabelLeft,
    // kLabelCenter, kLabelRight) and centred in its height, cut to box. The edges of the letters
    // mix the ink with what lies beneath, through the palette. Returns the text's width.
    int Text(const std::string& utf8, const platform::Rect& box, unsigned format, int pixelHeight,
             uint8_t ink);

  private:
    // The pixel at (x, y), or null outside the picture.
    uint8_t* Pixel(int x, int y) const;
    void Plot(int x, int y, uint8_t index);
    // The entry for coverage (0..255) of ink over the entry under: remembered per ink, in 16
    // steps of coverage, since a page's text meets the same few colours again and again.
    uint8_t Mix(uint8_t under, uint8_t ink, int coverage);

    const CScenePalette& m_palette;
    // Looked up once: a chart plots thousands of pixels.
    uint8_t* m_pixels = nullptr;  // null when the picture has no pixels to draw on
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    int m_mixInk = -1;
    std::array<int16_t, 256 * 16> m_mixes{};
};
