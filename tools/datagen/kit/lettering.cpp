/*
 * Builds big letters in layers: an optional shadow, a solid silhouette in the outline colour, then
 * a colour blend through the glyph coverage on top. The order matters because the fill mixes its
 * soft edges with the outline pixels already on the surface. One text style is used for measuring
 * and for drawing, so the layers line up.
 */
#include "kit/lettering.h"

#include <algorithm>

namespace kit {
namespace {

TextStyle Outlined(const Lettering& l, uint8_t ink) {
    TextStyle t;
    t.face = l.face;
    t.size = l.size;
    // Letters and halo share one colour, so they merge into a single silhouette.
    t.color = ink;
    t.halo = ink;
    t.haloWidth = l.outlineWidth;
    return t;
}

}  // namespace

Box LetteringSize(const std::string& utf8, const Lettering& l) {
    TextImage t = RenderLine(utf8, Outlined(l, l.outline));
    // With an outline of 4 and a shadow offset of 4 this adds 12 pixels each way, or 8 without a
    // shadow.
    int extra = 2 * l.outlineWidth + (l.shadow >= 0 ? l.shadowOffset : 0);
    return {0, 0, t.width + extra, t.height + extra};
}

void DrawLettering(Surface& s, Box box, const std::string& utf8, const Lettering& l) {
    TextImage t = RenderLine(utf8, Outlined(l, l.outline));
    if (t.width == 0) return;
    Box size = LetteringSize(utf8, l);
    int x = box.x0 + (box.Width() - size.Width()) / 2;
    int y = box.y0 + (box.Height() - size.Height()) / 2;
    if (l.shadow >= 0) {
        DrawText(s, x + l.shadowOffset, y + l.shadowOffset, utf8,
                 Outlined(l, static_cast<uint8_t>(l.shadow)));
    }
    DrawText(s, x, y, utf8, Outlined(l, l.outline));

    // The fill: a vertical blend between the two colours over the letters' own rows, lighter
    // in a band across the upper part like a shine.
    int ox = x + l.outlineWidth, oy = y + l.outlineWidth;
    // Starts inverted so the first covered row sets both ends; blank rows above and below the
    // letters then don't weaken the blend.
    int top = t.height, bottom = 0;
    for (int row = 0; row < t.height; ++row) {
        for (int col = 0; col < t.width; ++col) {
            if (t.coverage[row * t.width + col] > 0) {
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    float span = std::max(1, bottom - top);
    for (int row = 0; row < t.height; ++row) {
        float v = (row - top) / span;
        uint8_t fill = Blend(l.top, l.bottom, v);
        if (v > 0.12f && v < 0.3f) fill = Blend(fill, kWhite, 0.45f);
        for (int col = 0; col < t.width; ++col) {
            int c = t.coverage[row * t.width + col];
            int px = ox + col, py = oy + row;
            if (c == 0 || !s.Contains(px, py)) continue;
            // A key pixel has no colour to mix with, so there the fill is written only from half
            // coverage up.
            uint8_t under = s.Get(px, py);
            s.Set(px, py,
                  under == kKey ? (c >= 128 ? fill : under) : Blend(under, fill, c / 255.0f));
        }
    }
}

}  // namespace kit
