#pragma once

// Sheet assembly: one-column sheets of equal cells, as the game cuts them.
//
// How to use it: `kit::ForEachCell(canvas, entry.cells, [&](kit::Surface& cell, int i) {...});`
// draws cell i (0 at the top) on its own surface; each cell keeps the key colour in its
// top-left pixel unless the drawing covers it, so start figures a pixel or two in from the edge.

#include <functional>

#include "kit/canvas.h"

namespace kit {

inline void ForEachCell(Surface& sheet, int cells,
                        const std::function<void(Surface& cell, int index)>& draw) {
    for (int i = 0; i < cells; ++i) {
        Surface cell = sheet.Cell(i, cells);
        draw(cell, i);
    }
}

// A cell's phase as a fraction of a loop, 0 <= t < 1.
inline float LoopPhase(int index, int cells) {
    return cells <= 0 ? 0.0f : float(index) / float(cells);
}

}  // namespace kit
