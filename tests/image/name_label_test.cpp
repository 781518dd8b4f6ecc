/*
 * Checks how a name label places its text, paints its face and appears on the screen. Placement is
 * tested as plain arithmetic, then the face is composed from made-up coverage bitmaps so that
 * exact pixels can be predicted without a font. The last tests create a real label on a screen and
 * look at the resulting pixels.
 */
#include "image/name_label.h"

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "platform/text_renderer.h"

namespace {

// A fake rendered line: w x h, full coverage.
platform::TextBitmap Solid(int w, int h) {
    platform::TextBitmap t;
    t.width = w;
    t.height = h;
    t.coverage.assign(static_cast<size_t>(w) * h, 255);
    return t;
}

// Ignores the top byte, so it says nothing about opacity; IsWhite requires that byte to be 0xFF.
bool IsBlack(uint32_t p) {
    return (p & 0x00FFFFFFu) == 0;
}
bool IsWhite(uint32_t p) {
    return p == 0xFFFFFFFFu;
}

}  // namespace

TEST(NameLabelTest, LeftPlacementStartsAtTheLeftEdgeVerticallyCentred) {
    platform::Point p = PlaceLabelText(120, 20, 50, 16, kLabelLeft);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 2);
}

TEST(NameLabelTest, RightPlacementEndsAtTheRightEdge) {
    platform::Point p = PlaceLabelText(120, 21, 50, 16, kLabelRight);
    // The text starts at 120 - 50 = 70. The spare height of 21 - 16 = 5 is odd, and half of it is
    // cut down to 2.
    EXPECT_EQ(p.x, 70);
    EXPECT_EQ(p.y, 2);
}

TEST(NameLabelTest, CentredPlacementAndTextLargerThanTheBox) {
    EXPECT_EQ(PlaceLabelText(100, 20, 50, 16, kLabelCenter).x, 25);
    platform::Point p = PlaceLabelText(30, 10, 50, 16, kLabelRight);
    // Positions are not clamped to the box: 30 - 50 = -20 and (10 - 16) / 2 = -3. ComposeLabelFace
    // has to cut off what lies outside.
    EXPECT_EQ(p.x, -20);
    EXPECT_EQ(p.y, -3);
}

TEST(NameLabelTest, EmptyTextIsAPlainWhiteBox) {
    std::vector<uint32_t> face = ComposeLabelFace(40, 12, nullptr, kLabelLeft);
    ASSERT_EQ(face.size(), 480u);
    for (uint32_t p : face) ASSERT_TRUE(IsWhite(p));
}

TEST(NameLabelTest, FaceDrawsBlackTextAtItsPlacement) {
    // In the 30 x 8 box this text covers columns 20 to 29 and rows 2 to 5 when right aligned; the
    // probes lie on both sides of those borders.
    platform::TextBitmap text = Solid(10, 4);
    std::vector<uint32_t> right = ComposeLabelFace(30, 8, &text, kLabelRight);
    auto at = [&](const std::vector<uint32_t>& f, int x, int y) { return f[y * 30 + x]; };
    EXPECT_TRUE(IsBlack(at(right, 29, 2)));
    EXPECT_TRUE(IsBlack(at(right, 20, 5)));
    EXPECT_TRUE(IsWhite(at(right, 19, 2)));
    EXPECT_TRUE(IsWhite(at(right, 25, 1)));
    EXPECT_TRUE(IsWhite(at(right, 25, 6)));
    std::vector<uint32_t> left = ComposeLabelFace(30, 8, &text, kLabelLeft);
    EXPECT_TRUE(IsBlack(at(left, 0, 2)));
    EXPECT_TRUE(IsBlack(at(left, 9, 5)));
    EXPECT_TRUE(IsWhite(at(left, 10, 2)));
    for (uint32_t p : left) ASSERT_EQ(p >> 24, 0xFFu);  // opaque everywhere
}

TEST(NameLabelTest, PartialCoverageIsGrey) {
    platform::TextBitmap text = Solid(1, 1);
    text.coverage[0] = 100;
    std::vector<uint32_t> face = ComposeLabelFace(1, 1, &text, kLabelLeft);
    // Coverage 100 darkens white to 255 - 100 = 155, which is 0x9B in each colour channel.
    EXPECT_EQ(face[0], 0xFF9B9B9Bu);
}

TEST(NameLabelTest, TextBiggerThanTheBoxIsCut) {
    platform::TextBitmap text = Solid(50, 16);
    std::vector<uint32_t> face = ComposeLabelFace(30, 10, &text, kLabelLeft);
    ASSERT_EQ(face.size(), 300u);
    for (uint32_t p : face) ASSERT_TRUE(IsBlack(p));
}

TEST(NameLabelTest, CreateMakesALayerOnTheScreenAndDestroyRemovesIt) {
    platform::Screen screen;
    CNameLabel label;
    platform::Rect rect{100, 200, 180, 220};
    ASSERT_EQ(label.Create("", rect, screen, kLabelRight, 16, 7), 1);
    EXPECT_TRUE(label.IsWindow());
    EXPECT_EQ(label.GetRect(), rect);
    EXPECT_EQ(label.GetDlgCtrlID(), 7u);
    ASSERT_EQ(label.GetFace().size(), 80u * 20u);
    // The screen shows the white box over the (black) view.
    EXPECT_EQ(screen.Frame()[205 * 640 + 150] & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(screen.Frame()[205 * 640 + 90] & 0xFFFFFFu, 0u);
    label.DestroyWindow();
    EXPECT_FALSE(label.IsWindow());
    EXPECT_EQ(screen.Frame()[205 * 640 + 150] & 0xFFFFFFu, 0u);
}

TEST(NameLabelTest, RealTextIsDrawnInsideTheBox) {
    platform::TextBitmap probe;
    if (!platform::TextRenderer::Default().RenderLine("도도리", 16, &probe))
        GTEST_SKIP() << "no font";
    platform::Screen screen;
    CNameLabel label;
    ASSERT_EQ(label.Create("도도리", platform::Rect{0, 0, 120, 24}, screen, kLabelRight, 16, 1), 1);
    const std::vector<uint32_t>& face = label.GetFace();
    // The starting values lie outside the 120 x 24 face, so the first dark pixel replaces all
    // four, and a maxX still at -1 means that none was found.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 120; ++x)
            if ((face[y * 120 + x] & 0xFF) < 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "no dark pixels";
    EXPECT_GT(minX, 40);   // right aligned: the left part stays white
    EXPECT_GE(maxX, 105);  // and it ends near the right edge
    EXPECT_GE(minY, 2);    // vertically centred
    EXPECT_LE(maxY, 21);
}
