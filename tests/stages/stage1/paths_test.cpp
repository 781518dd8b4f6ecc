/*
 * Holds the stage 1 paths to a table of known points and to rules about the stretches between
 * them. The first test pins five phases of each path exactly, and the second checks that the
 * phases in between neither stray nor stall. Both walk the same table, so a path added there gets
 * both checks.
 */
#include "stages/stage1/paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Point;
using stage1::PathId;

// The five points belong to phases 0, 27, 28, 29 and count - 1, in that order.
struct KeyCase {
    PathId path;
    int count;
    Point first, before, catchPoint, after, last;
};

// The two hide-note paths mirror each other: at each of the five points their x values add up to
// 640, as with 165 and 475 at the catch point.
const KeyCase kCases[] = {
    {stage1::kFishLane0, 35, {267, 34}, {156, 240}, {156, 261}, {156, 284}, {131, 437}},
    {stage1::kFishLane1, 35, {338, 33}, {462, 236}, {460, 260}, {457, 286}, {488, 434}},
    {stage1::kFishLane2, 35, {259, 35}, {223, 246}, {188, 269}, {146, 292}, {0, 336}},
    {stage1::kFishLane3, 35, {312, 29}, {381, 240}, {413, 264}, {447, 288}, {593, 390}},
    {stage1::kTrioLeft, 35, {0, 72}, {210, 261}, {174, 275}, {145, 289}, {0, 370}},
    {stage1::kTrioRight, 35, {153, 30}, {404, 232}, {430, 256}, {457, 283}, {565, 429}},
    {stage1::kTreeLeft, 35, {199, 31}, {90, 233}, {90, 255}, {90, 278}, {56, 431}},
    {stage1::kTreeRight, 35, {285, 29}, {406, 229}, {404, 253}, {400, 279}, {411, 429}},
    {stage1::kGrollaLeft, 35, {224, 0}, {214, 164}, {179, 187}, {137, 208}, {0, 335}},
    {stage1::kGrollaRight, 35, {275, 0}, {303, 162}, {341, 183}, {385, 203}, {515, 277}},
    {stage1::kHideNoteLeft, 40, {40, 0}, {160, 260}, {165, 280}, {170, 305}, {190, 450}},
    {stage1::kHideNoteRight, 40, {600, 0}, {480, 260}, {475, 280}, {470, 305}, {450, 450}},
};

bool Same(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

TEST(Stage1Paths, EveryPathPassesItsFivePointsWithTheCatchPointAtPhase28) {
    for (const KeyCase& c : kCases) {
        const auto& points = stage1::PathPoints(c.path);
        // Asserted rather than expected, because the lines below index up to count - 1.
        ASSERT_EQ(static_cast<int>(points.size()), c.count) << "path " << c.path;
        EXPECT_TRUE(Same(points[0], c.first)) << "path " << c.path;
        EXPECT_TRUE(Same(points[27], c.before)) << "path " << c.path;
        EXPECT_TRUE(Same(points[28], c.catchPoint)) << "path " << c.path;
        EXPECT_TRUE(Same(points[29], c.after)) << "path " << c.path;
        EXPECT_TRUE(Same(points[c.count - 1], c.last)) << "path " << c.path;
    }
}

// Between two given points a path stays inside the box they span and moves on steadily: no
// swing past a catch point, no standing still and then jumping.
TEST(Stage1Paths, BetweenItsPointsAPathStaysInTheirBoxAndMovesEveryPhase) {
    for (const KeyCase& c : kCases) {
        const auto& points = stage1::PathPoints(c.path);
        // Neighbouring entries bound four stretches, and each inner point is checked as the end of
        // one and the start of the next.
        const int phase[5] = {0, 27, 28, 29, c.count - 1};
        for (int k = 0; k < 4; ++k) {
            Point a = points[phase[k]], b = points[phase[k + 1]];
            for (int t = phase[k]; t <= phase[k + 1]; ++t) {
                // The smaller and larger x are worked out because paths run either way. Where both
                // ends share an x, as kFishLane0 does at 156 from phase 27 to 29, the path must
                // hold it exactly.
                EXPECT_GE(points[t].x, std::min(a.x, b.x)) << "path " << c.path << " phase " << t;
                EXPECT_LE(points[t].x, std::max(a.x, b.x)) << "path " << c.path << " phase " << t;
                EXPECT_GE(points[t].y, std::min(a.y, b.y)) << "path " << c.path << " phase " << t;
                EXPECT_LE(points[t].y, std::max(a.y, b.y)) << "path " << c.path << " phase " << t;
            }
        }
        for (int t = 1; t < c.count; ++t) {
            // Steady movement is asked of y alone, since x may stand still. The limit leaves room
            // for the steeper ends: kFishLane0 falls from 284 to 437 in five phases, about 31 a
            // phase.
            int dy = points[t].y - points[t - 1].y;
            EXPECT_GT(dy, 0) << "path " << c.path << " phase " << t << ": always on down";
            EXPECT_LT(dy, 40) << "path " << c.path << " phase " << t;
        }
    }
}

}  // namespace
