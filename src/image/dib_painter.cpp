/*
 * Draws filled rectangles, lines, dots and text into an 8-bit picture by writing palette indices
 * straight into its pixel bytes. The constructor takes the picture's pixel pointer, size and
 * stride once, and Pixel turns top-down coordinates into addresses in that buffer, so a painter
 * must not be used after the picture's pixels move or go. Shapes take a ready index, which Color
 * can supply, while Text renders a coverage bitmap, places it with PlaceLabelText and blends each
 * touched pixel through Mix.
 */
#include "image/dib_painter.h"

#include <cstdlib>

#include "image/dib.h"
#include "image/name_label.h"
#include "image/scene_palette.h"
#include "platform/text_renderer.h"

CDibPainter::CDibPainter(CDIB& target, const CScenePalette& palette) : m_palette(palette) {
    if (!target.HasUsablePixels()) return;
    m_pixels = target.GetPixels();
    m_width = target.GetWidth();
    m_height = target.GetHeight();
    m_stride = target.RowStride();
}

// Rows are stored bottom row first.
uint8_t* CDibPainter::Pixel(int x, int y) const {
    // In a picture 10 rows high, y = 0 is stored row 9 and y = 9 is stored row 0.
    if (m_pixels == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height) return nullptr;
    return m_pixels + static_cast<size_t>(m_height - 1 - y) * m_stride + x;
}

uint8_t CDibPainter::Color(uint8_t red, uint8_t green, uint8_t blue) const {
    // An empty palette gives -1, which index 0 replaces so that the result fits a byte.
    const int index = m_palette.GetNearestIndex(red, green, blue);
    return static_cast<uint8_t>(index < 0 ? 0 : index);
}

void CDibPainter::Plot(int x, int y, uint8_t index) {
    if (uint8_t* p = Pixel(x, y)) *p = index;
}

void CDibPainter::FillRect(const platform::Rect& rect, uint8_t index) {
    // Once clipped, a whole row lies inside the picture, so only its first address needs the
    // bounds check in Pixel.
    const platform::Rect r = rect.Intersection({0, 0, m_width, m_height});
    for (int y = r.top; y < r.bottom; ++y) {
        uint8_t* row = Pixel(r.left, y);
        for (int x = 0; x < r.Width(); ++x) row[x] = index;
    }
}

void CDibPainter::Line(platform::Point a, platform::Point b, uint8_t index) {
    const int dx = std::abs(b.x - a.x);
    // Kept negative so that one error term serves both axes. From (0, 0) to (3, 1) the error
    // starts at 3 - 1 = 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Plot(a.x, a.y, index);
        if (a.x == b.x && a.y == b.y) return;
        // Taken before either step, so the second test doesn't see the first one's change; when
        // both pass, the line moves diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            a.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            a.y += sy;
        }
    }
}

void CDibPainter::Dot(platform::Point centre, int radius, uint8_t index) {
    // The half-pixel margin rounds the dot the way the eye expects at small radii.
    const int limit = radius * radius + radius;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // Radius 1 has limit 2 and fills the whole 3x3 square; radius 2 has limit 6 and loses
            // just its four corners, at 8.
            if (x * x + y * y <= limit) Plot(centre.x + x, centre.y + y, index);
        }
    }
}

uint8_t CDibPainter::Mix(uint8_t under, uint8_t ink, int coverage) {
    const int step = coverage >> 4;
    if (step == 15) return ink;
    // The table serves one ink at a time. The initial -1 matches no ink, so the first blend also
    // marks the zeroed table as unknown before it is read.
    if (m_mixInk != ink) {
        m_mixes.fill(-1);
        m_mixInk = ink;
    }
    int16_t& known = m_mixes[under * 16 + step];
    if (known < 0) {
        PaletteEntry colours[2];
        m_palette.GetPaletteEntries(under, 1, &colours[0]);
        m_palette.GetPaletteEntries(ink, 1, &colours[1]);
        // The middle of the step's coverage range, 0..255.
        const int amount = step * 16 + 8;
        // Coverage 100 is step 6 and amount 104, so going from 0 to 255 gives 104.
        const auto mix = [amount](uint8_t from, uint8_t to) {
            return static_cast<uint8_t>(from + (to - from) * amount / 255);
        };
        known = Color(mix(colours[0].red, colours[1].red), mix(colours[0].green, colours[1].green),
                      mix(colours[0].blue, colours[1].blue));
    }
    return static_cast<uint8_t>(known);
}

int CDibPainter::Text(const std::string& utf8, const platform::Rect& box, unsigned format,
                      int pixelHeight, uint8_t ink) {
    platform::TextBitmap text;
    if (utf8.empty() || !platform::TextRenderer::Default().RenderLine(utf8, pixelHeight, &text))
        return 0;
    const platform::Point at =
        PlaceLabelText(box.Width(), box.Height(), text.width, text.height, format);
    // Inside both the box and the picture, Pixel can't return null, which the write below relies
    // on.
    const platform::Rect visible = box.Intersection({0, 0, m_width, m_height});
    for (int ty = 0; ty < text.height; ++ty) {
        const int y = box.top + at.y + ty;
        if (y < visible.top || y >= visible.bottom) continue;
        for (int tx = 0; tx < text.width; ++tx) {
            const int x = box.left + at.x + tx;
            if (x < visible.left || x >= visible.right) continue;
            const int coverage = text.coverage[static_cast<size_t>(ty) * text.width + tx];
            // Step 0 would still blend in a little ink, so the faintest pixels are left as they
            // are.
            if (coverage < 16) continue;
            uint8_t* p = Pixel(x, y);
            *p = Mix(*p, ink, coverage);
        }
    }
    // The full rendered width, even when part of the text was cut.
    return text.width;
}
