/*
 * Carries shapes and points from a figure's own units into the picture, both by the same steps:
 * squash about the origin, mirror, scale, tilt, then move to the centre. Place and At must keep
 * the same order, or a point no longer lands on the shape it belongs to.
 */
#include "cast/pose.h"

#include <cmath>

namespace cast {
namespace {

kit::Vec SquashFactors(float squash) {
    // A squash of 1 gives 1.16 wide and 0.84 tall; -1 gives the reverse.
    return {1.0f + 0.16f * squash, 1.0f - 0.16f * squash};
}

}  // namespace

kit::Shape Pose::Place(const kit::Shape& local) const {
    kit::Vec k = SquashFactors(squash);
    kit::Shape shape = (squash != 0.0f) ? local.Stretched({0, 0}, k.x, k.y) : local;
    if (facing < 0) shape = shape.Mirrored(0);
    if (scale != 1.0f) shape = shape.Scaled({0, 0}, scale);
    if (tilt != 0.0f) shape = shape.Rotated({0, 0}, tilt);
    return shape.Moved(centre);
}

kit::Vec Pose::At(kit::Vec p) const {
    kit::Vec k = SquashFactors(squash);
    p = {p.x * k.x * (facing < 0 ? -1.0f : 1.0f) * scale, p.y * k.y * scale};
    float c = std::cos(tilt), s = std::sin(tilt);
    return {centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c};
}

}  // namespace cast
