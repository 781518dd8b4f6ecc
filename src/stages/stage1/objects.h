#pragma once

#include <vector>

#include "image/phased_sprite.h"
#include "platform/geometry.h"

// A picture of stage 1 that flies along a path, one path point per picture phase.
struct MovingObject {
    CPhasedSprite* sprite = nullptr;
    const platform::Point* path = nullptr;
    int flags = 0;  // 0: free
};

namespace stage1 {

inline constexpr int kActive = 0x0001;
inline constexpr int kFinished = 0x0020;  // its last phase has been shown
inline constexpr int kLeftSide = 0x0100;
inline constexpr int kRightSide = 0x0200;
inline constexpr int kCaught = 0x1000;
inline constexpr int kTrio = 0x2000;

inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;
inline constexpr int kNoSide = -1;

// The number of cells a picture of one column is cut into.
inline int CellCount(const CPhasedSprite& sprite) {
    int phases = sprite.GetPhaseCount();
    return phases != 0 ? phases : sprite.GetRowCount() * sprite.GetColumnCount();
}

inline int SideFlag(int side) {
    return side == kLeft ? kLeftSide : kRightSide;
}

// Hidden, phase 0, no path, free.
void ClearObject(MovingObject& object);
// Shows the object at the first point of its path (its phase is 0 from the last clear).
void LaunchObject(MovingObject& object, const std::vector<platform::Point>& path, int flags);
// One phase on along the path; marks the object finished on its last phase. True when it has
// reached the catch point, or the phase after it when late is allowed.
bool StepObject(MovingObject& object, bool lateAllowed);

inline bool IsActive(const MovingObject& object) {
    return (object.flags & kActive) != 0;
}

}  // namespace stage1
