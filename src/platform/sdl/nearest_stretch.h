#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// A picture enlarged or reduced to another size by the nearest pixel. Each axis samples as SDL's
// own software stretch does over the whole picture (a 16.16 step, the first sample half a step
// in), so an area drawn alone lands exactly where the whole picture would put it.
class NearestStretch {
  public:
    NearestStretch() = default;
    NearestStretch(int sourceWidth, int sourceHeight, int destWidth, int destHeight);

    // The destination pixels that sample inside area of the source, both from their origin.
    Rect DestOf(Rect area) const;
    // Writes the destination pixels of DestOf(area): source rows are sourcePitch pixels apart,
    // destination rows destPitch bytes, both 32-bit pixels from their picture's origin.
    void Draw(const uint32_t* source, int sourcePitch, Rect area, uint8_t* dest,
              int destPitch) const;

  private:
    struct Axis {
        std::vector<int> sourceOf;   // for each destination pixel, the source pixel it shows
        std::vector<int> firstDest;  // for each source edge 0..size, the first pixel at or past it
    };
    static Axis MakeAxis(int source, int dest);

    Axis columns_;
    Axis rows_;
    bool sameWidth_ = false;
};

}  // namespace platform
