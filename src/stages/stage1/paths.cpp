/*
 * Turns five key points per path into one screen point for every picture phase. BuildPaths sends
 * each row of the key table through CurveThrough, which treats x and y as separate curves over the
 * phase and rounds the results. PathPoints then hands out the finished tables, which last as long
 * as the program, so pointers into them stay valid.
 */
#include "stages/stage1/paths.h"

#include <array>
#include <cmath>

namespace stage1 {
namespace {

using platform::Point;

// The five points each path is drawn through: first, phases 27, 28 and 29, last.
struct PathKeys {
    Point keys[5];
    int count;
};

constexpr PathKeys kKeys[kPathCount] = {
    {{{267, 34}, {156, 240}, {156, 261}, {156, 284}, {131, 437}}, kPathPoints},
    {{{338, 33}, {462, 236}, {460, 260}, {457, 286}, {488, 434}}, kPathPoints},
    {{{259, 35}, {223, 246}, {188, 269}, {146, 292}, {0, 336}}, kPathPoints},
    {{{312, 29}, {381, 240}, {413, 264}, {447, 288}, {593, 390}}, kPathPoints},
    {{{0, 72}, {210, 261}, {174, 275}, {145, 289}, {0, 370}}, kPathPoints},
    {{{153, 30}, {404, 232}, {430, 256}, {457, 283}, {565, 429}}, kPathPoints},
    {{{199, 31}, {90, 233}, {90, 255}, {90, 278}, {56, 431}}, kPathPoints},
    {{{285, 29}, {406, 229}, {404, 253}, {400, 279}, {411, 429}}, kPathPoints},
    {{{224, 0}, {214, 164}, {179, 187}, {137, 208}, {0, 335}}, kPathPoints},
    {{{275, 0}, {303, 162}, {341, 183}, {385, 203}, {515, 277}}, kPathPoints},
    {{{40, 0}, {160, 260}, {165, 280}, {170, 305}, {190, 450}}, kHideNotePathPoints},
    {{{600, 0}, {480, 260}, {475, 280}, {470, 305}, {450, 450}}, kHideNotePathPoints},
};

// The slope at an inner key from the slopes on either side, weighted by the spans: zero where
// the coordinate turns, so the curve does not swing past a key (the monotone cubic rule).
double InnerSlope(double before, double after, double spanBefore, double spanAfter) {
    // This also keeps a zero slope out of the divisions below. Otherwise the result is a weighted
    // harmonic mean, which leans to the flatter side: slopes 2 and 6 with equal spans of 1 give 6
    // / (1.5 + 0.5) = 3, not 4.
    if (before * after <= 0) return 0;
    double w1 = 2 * spanAfter + spanBefore;
    double w2 = spanAfter + 2 * spanBefore;
    return (w1 + w2) / (w1 / before + w2 / after);
}

// One coordinate of the curve at every phase.
std::vector<double> Coordinate(const std::array<double, 5>& phase,
                               const std::array<double, 5>& value, int count) {
    std::array<double, 4> secant;
    for (int k = 0; k < 4; ++k) secant[k] = (value[k + 1] - value[k]) / (phase[k + 1] - phase[k]);
    std::array<double, 5> slope;
    slope[0] = secant[0];
    slope[4] = secant[3];
    for (int k = 1; k < 4; ++k) {
        slope[k] =
            InnerSlope(secant[k - 1], secant[k], phase[k] - phase[k - 1], phase[k + 1] - phase[k]);
    }
    std::vector<double> out(count);
    // The segment only moves forward as t grows and stops at 3, the last one. A t that lies on a
    // key still belongs to the segment before it, where s is 1 and the formula gives the key's
    // value exactly.
    int k = 0;
    for (int t = 0; t < count; ++t) {
        while (k < 3 && t > phase[k + 1]) ++k;
        double span = phase[k + 1] - phase[k];
        double s = (t - phase[k]) / span;
        double s2 = s * s, s3 = s2 * s;
        // The slopes are per phase while s runs from 0 to 1 over the segment, so they are scaled
        // by the span.
        out[t] = (2 * s3 - 3 * s2 + 1) * value[k] + (s3 - 2 * s2 + s) * span * slope[k] +
                 (-2 * s3 + 3 * s2) * value[k + 1] + (s3 - s2) * span * slope[k + 1];
    }
    return out;
}

std::array<std::vector<Point>, kPathCount> BuildPaths() {
    std::array<std::vector<Point>, kPathCount> paths;
    for (int i = 0; i < kPathCount; ++i) paths[i] = CurveThrough(kKeys[i].keys, kKeys[i].count);
    return paths;
}

// Built once at program start.
const std::array<std::vector<Point>, kPathCount> kPaths = BuildPaths();

}  // namespace

std::vector<Point> CurveThrough(const Point (&keys)[5], int count) {
    // The phases must rise strictly or a span becomes zero, so count has to be at least kLatePhase
    // + 2. The three middle keys lie on neighbouring phases, which fixes the exact points around
    // the catch.
    const std::array<double, 5> phase = {0, kCatchPhase - 1.0, kCatchPhase, kLatePhase,
                                         count - 1.0};
    std::array<double, 5> xs, ys;
    for (int k = 0; k < 5; ++k) {
        xs[k] = keys[k].x;
        ys[k] = keys[k].y;
    }
    std::vector<double> x = Coordinate(phase, xs, count);
    std::vector<double> y = Coordinate(phase, ys, count);
    std::vector<Point> points(count);
    for (int t = 0; t < count; ++t) {
        points[t] = {static_cast<int>(std::lround(x[t])), static_cast<int>(std::lround(y[t]))};
    }
    return points;
}

const std::vector<Point>& PathPoints(PathId path) {
    return kPaths[path];
}

}  // namespace stage1
