#include "kit/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "kit/canvas.h"
#include "kit/shapes.h"
#include "kit/text.h"

namespace {

TEST(MasterPalette, HoldsTwoHundredFiftySixDistinctColours) {
    std::set<std::tuple<int, int, int>> colours;
    for (const kit::Rgb& c : kit::MasterPalette()) colours.insert({c.r, c.g, c.b});
    EXPECT_EQ(colours.size(), 256u);
}

// A movie fades by dimming its palette to black, and the game shows each frame through the
// scene's palette: black must be there to land on, or the fade ends on the darkest other colour.
TEST(MasterPalette, HoldsTrueBlackWhereDarkColoursLand) {
    const kit::Rgb black = kit::ColorOf(kit::kBlack);
    EXPECT_EQ(black.r + black.g + black.b, 0);
    EXPECT_EQ(kit::Nearest({0, 0, 0}), kit::kBlack);
    EXPECT_EQ(kit::Nearest({2, 1, 3}), kit::kBlack);
    EXPECT_NE(kit::kBlack, kit::kInk);
}

TEST(MasterPalette, NeverMapsAColourOntoTheKey) {
    const kit::Rgb key = kit::ColorOf(kit::kKey);
    EXPECT_NE(kit::Nearest(key), kit::kKey);
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 15) {
                ASSERT_NE(kit::Nearest({uint8_t(r), uint8_t(g), uint8_t(b)}), kit::kKey);
            }
        }
    }
    EXPECT_NE(kit::Blend(kit::Shade(kit::Hue::Pink, 12), kit::Shade(kit::Hue::Purple, 9), 0.5f),
              kit::kKey);
}

TEST(MasterPalette, ShadesOfEveryHueGrowLighter) {
    for (int h = 0; h < kit::kHueCount; ++h) {
        auto hue = static_cast<kit::Hue>(h);
        for (int s = 1; s < kit::kShades; ++s) {
            kit::Rgb dark = kit::ColorOf(kit::Shade(hue, s - 1)),
                     light = kit::ColorOf(kit::Shade(hue, s));
            EXPECT_LT(dark.r + dark.g + dark.b, light.r + light.g + light.b)
                << "hue " << h << " shade " << s;
        }
        EXPECT_NE(kit::Shade(hue, 15), kit::kKey);
    }
}

// Edges, shading and text blend with what is beneath them, but never into the key: a sprite
// drawn on the key keeps exactly two kinds of pixel, its own and the untouched key.
TEST(DrawingKit, LeavesTheKeyOnlyWhereNothingWasDrawn) {
    kit::Canvas canvas(80, 60);
    kit::Surface s = canvas.View();
    kit::Draw(s, kit::Ellipse({40, 30}, 30, 22), kit::Body(kit::Hue::Sky));
    kit::DrawText(s, 4, 4, "도도리", {kit::Face::Button, 20, kit::kWhite, kit::kInk, 2});
    EXPECT_EQ(canvas.Get(0, 0), kit::kKey);
    EXPECT_NE(canvas.Get(40, 30), kit::kKey);
    EXPECT_EQ(canvas.Get(79, 59), kit::kKey);
}

}  // namespace
