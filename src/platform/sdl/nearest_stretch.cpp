/*
 * Stretches a picture by nearest-pixel sampling, using tables worked out once per axis at
 * construction. One table gives the source pixel for each destination pixel, and the other gives
 * where each source pixel's run begins. Drawing turns a changed source area into its destination
 * rectangle with the second table, then fills that rectangle with the first.
 */
#include "platform/sdl/nearest_stretch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace platform {

NearestStretch::Axis NearestStretch::MakeAxis(int source, int dest) {
    Axis axis;
    if (source <= 0 || dest <= 0) {
        // All-zero starts make every area map to an empty rectangle, so Draw returns before it
        // reads the empty sourceOf.
        axis.firstDest.assign(static_cast<size_t>(std::max(source, 0)) + 1, 0);
        return axis;
    }
    const uint64_t step = (static_cast<uint64_t>(source) << 16) / static_cast<uint64_t>(dest);
    axis.sourceOf.resize(static_cast<size_t>(dest));
    // Starting half a step in samples near each destination pixel's centre, in 16.16 fixed point.
    // Stretching 2 to 3 gives a step of 43690 and positions 21845, 65535 and 109225, so sources 0,
    // 0 and 1.
    uint64_t at = step / 2;
    for (int d = 0; d < dest; ++d, at += step)
        axis.sourceOf[d] = std::min(static_cast<int>(at >> 16), source - 1);
    axis.firstDest.resize(static_cast<size_t>(source) + 1);
    int d = 0;
    for (int s = 0; s <= source; ++s) {
        while (d < dest && axis.sourceOf[d] < s) ++d;
        // For 2 to 3 the starts are 0, 2 and 3; the extra last entry closes the final run. When
        // shrinking, a skipped source pixel has equal start and end.
        axis.firstDest[s] = d;
    }
    return axis;
}

NearestStretch::NearestStretch(int sourceWidth, int sourceHeight, int destWidth, int destHeight)
    : columns_(MakeAxis(sourceWidth, destWidth)),
      rows_(MakeAxis(sourceHeight, destHeight)),
      sameWidth_(sourceWidth == destWidth) {}

Rect NearestStretch::DestOf(Rect area) const {
    const int width = static_cast<int>(columns_.firstDest.size()) - 1;
    const int height = static_cast<int>(rows_.firstDest.size()) - 1;
    area = area.Intersection(Rect{0, 0, width, height});
    if (area.IsEmpty()) return Rect{};
    return Rect{columns_.firstDest[area.left], rows_.firstDest[area.top],
                columns_.firstDest[area.right], rows_.firstDest[area.bottom]};
}

void NearestStretch::Draw(const uint32_t* source, int sourcePitch, Rect area, uint8_t* dest,
                          int destPitch) const {
    const Rect out = DestOf(area);
    if (out.IsEmpty()) return;
    const size_t rowBytes = static_cast<size_t>(out.Width()) * sizeof(uint32_t);
    for (int y = out.top; y < out.bottom; ++y) {
        // destPitch counts bytes, while sourcePitch below counts whole pixels.
        auto* row = reinterpret_cast<uint32_t*>(dest + static_cast<ptrdiff_t>(y) * destPitch);
        // An enlarged row repeats the one above it: copied whole rather than sampled again.
        if (y > out.top && rows_.sourceOf[y] == rows_.sourceOf[y - 1]) {
            std::memcpy(
                row + out.left,
                reinterpret_cast<const uint8_t*>(row) - destPitch + out.left * sizeof(uint32_t),
                rowBytes);
            continue;
        }
        const uint32_t* from = source + static_cast<ptrdiff_t>(rows_.sourceOf[y]) * sourcePitch;
        if (sameWidth_) {
            std::memcpy(row + out.left, from + out.left, rowBytes);
            continue;
        }
        const int* columns = columns_.sourceOf.data();
        for (int x = out.left; x < out.right; ++x) row[x] = from[columns[x]];
    }
}

}  // namespace platform
