#pragma once

#include <vector>

#include "platform/geometry.h"

// The fixed flight paths of stage 1: one top-left position per picture phase. Every path
// reaches its catch point at phase 28.
namespace stage1 {

enum PathId {
    kFishLane0,  // left
    kFishLane1,  // right
    kFishLane2,  // left
    kFishLane3,  // right
    kTrioLeft,
    kTrioRight,
    kTreeLeft,
    kTreeRight,
    kGrollaLeft,
    kGrollaRight,
    kHideNoteLeft,
    kHideNoteRight,
    kPathCount
};

inline constexpr int kCatchPhase = 28;
inline constexpr int kLatePhase = 29;  // fish and trio fish can still be caught here
inline constexpr int kPathPoints = 35;
inline constexpr int kHideNotePathPoints = 40;

// The positions of a path, index = phase.
const std::vector<platform::Point>& PathPoints(PathId path);

// A smooth curve sampled at phases 0..count-1 through the five given points, which stand at
// phases 0, 27, 28, 29 and count-1. Each coordinate is a shape-preserving cubic of the phase,
// so between two given points the curve never swings beyond them.
std::vector<platform::Point> CurveThrough(const platform::Point (&keys)[5], int count);

}  // namespace stage1
