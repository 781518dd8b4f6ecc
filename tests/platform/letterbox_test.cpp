/*
 * Checks how a 640 x 480 view is fitted into a window and how window points are mapped back.
 * FitView returns a Letterbox whose dest is the centred picture, and WindowToView takes that box
 * with a window point and gives the view point and whether it lies in the view. Points in the bars
 * still get coordinates, below 0 or past the last column, so they are not clamped to the edge.
 */
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct FitCase {
    int windowWidth, windowHeight;
    Rect dest;
};

class FitViewTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitViewTest, KeepsFourToThreeCentred) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitView(c.windowWidth, c.windowHeight).dest, c.dest);
}

// The tighter side sets the scale. In 1366 x 768 the height allows 768 * 4 / 3 = 1024 columns,
// which leaves (1366 - 1024) / 2 = 171 on either side: the picture runs from 171 up to, not
// including, 1195.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, FitViewTest,
    testing::Values(FitCase{640, 480, {0, 0, 640, 480}}, FitCase{1366, 768, {171, 0, 1195, 768}},
                    FitCase{1920, 1080, {240, 0, 1680, 1080}}, FitCase{800, 600, {0, 0, 800, 600}},
                    FitCase{1280, 960, {0, 0, 1280, 960}},
                    FitCase{640, 800, {0, 160, 640, 640}},  // tall: bars top and bottom
                    FitCase{320, 240, {0, 0, 320, 240}}));  // smaller than the view

TEST(WindowToViewTest, CornersOfThePictureMapToCornersOfTheView) {
    Letterbox box = FitView(1366, 768);
    ViewPoint topLeft = WindowToView(box, 171, 0);
    EXPECT_EQ(topLeft.x, 0);
    EXPECT_EQ(topLeft.y, 0);
    EXPECT_TRUE(topLeft.inView);
    // The last pixel inside, as right and bottom are exclusive: 1023.5 / 1.6 is 639.7, so column
    // 639.
    ViewPoint bottomRight = WindowToView(box, 1194, 767);
    EXPECT_EQ(bottomRight.x, 639);
    EXPECT_EQ(bottomRight.y, 479);
    EXPECT_TRUE(bottomRight.inView);
}

TEST(WindowToViewTest, ScalesBackThroughTheEnlargement) {
    Letterbox box = FitView(1920, 1080);  // 2.25 window pixels a view pixel
    ViewPoint centre = WindowToView(box, 240 + 720, 540);
    EXPECT_EQ(centre.x, 320);
    EXPECT_EQ(centre.y, 240);
    ViewPoint p = WindowToView(FitView(800, 600), 10, 10);  // 1.25 a view pixel: 10.5 / 1.25
    EXPECT_EQ(p.x, 8);
    EXPECT_EQ(p.y, 8);
    ViewPoint same = WindowToView(FitView(640, 480), 123, 456);
    EXPECT_EQ(same.x, 123);
    EXPECT_EQ(same.y, 456);
}

TEST(WindowToViewTest, PointsInTheBarsLieOutsideTheView) {
    Letterbox box = FitView(1366, 768);
    ViewPoint leftBar = WindowToView(box, 0, 300);
    EXPECT_FALSE(leftBar.inView);
    EXPECT_LT(leftBar.x, 0);
    ViewPoint rightBar = WindowToView(box, 1300, 300);
    EXPECT_FALSE(rightBar.inView);
    EXPECT_GE(rightBar.x, 640);
    ViewPoint topBar = WindowToView(FitView(640, 800), 100, 20);
    EXPECT_FALSE(topBar.inView);
    EXPECT_LT(topBar.y, 0);
}

TEST(WindowToViewTest, OneWindowPixelLeftOfThePictureIsViewColumnMinusOne) {
    // Here -0.5 / 1.6 is about -0.3. Cutting towards zero would give column 0, inside the view, so
    // the result has to be rounded down.
    ViewPoint p = WindowToView(FitView(1366, 768), 170, 0);
    EXPECT_EQ(p.x, -1);
    EXPECT_FALSE(p.inView);
}

}  // namespace
}  // namespace platform
