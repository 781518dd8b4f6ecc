#include "platform/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::Rect;
using platform::Screen;

// An 8-bit picture of the whole screen, every pixel index 1, and a palette showing it red.
struct RedPicture {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(Screen::kWidth * Screen::kHeight, 1);
    void PresentTo(Screen& screen, Rect r) const {
        screen.PresentIndexed(pixels.data(), Screen::kWidth, Screen::kWidth, Screen::kHeight, r);
    }
};

Screen RedScreen() {
    Screen screen;
    const platform::Rgb palette[2] = {{0, 0, 0}, {255, 0, 0}};
    screen.SetPalette(palette, 2);
    return screen;
}

std::vector<Rect> Sorted(std::vector<Rect> areas) {
    std::sort(areas.begin(), areas.end(),
              [](const Rect& a, const Rect& b) { return a.left < b.left; });
    return areas;
}

TEST(ScreenChangedAreas, KeepsSeparateAreasApartAndJoinsOverlappingOnes) {
    Screen screen = RedScreen();
    const RedPicture picture;
    picture.PresentTo(screen, Rect{0, 0, 10, 10});
    picture.PresentTo(screen, Rect{600, 400, 640, 480});
    picture.PresentTo(screen, Rect{5, 5, 20, 20});
    EXPECT_EQ(Sorted(screen.TakeChangedAreas()),
              (std::vector<Rect>{{0, 0, 20, 20}, {600, 400, 640, 480}}));
    EXPECT_TRUE(screen.TakeChangedAreas().empty()) << "taken once";
    EXPECT_EQ(screen.Frame()[15 * Screen::kWidth + 15], 0xFF0000u);
    EXPECT_EQ(screen.Frame()[15 * Screen::kWidth + 30], 0u) << "outside every area";
}

TEST(ScreenChangedAreas, BecomeOneBoundingBoxBeyondSixteen) {
    Screen screen = RedScreen();
    const RedPicture picture;
    for (int i = 0; i < 17; ++i)
        picture.PresentTo(screen, Rect{i * 20, i * 10, i * 20 + 5, i * 10 + 5});
    EXPECT_EQ(screen.TakeChangedAreas(), (std::vector<Rect>{{0, 0, 325, 165}}));
}

TEST(ScreenChangedAreas, ALayerPartChangedIsComposedOverTheViewThere) {
    Screen screen = RedScreen();
    RedPicture().PresentTo(screen, Rect{0, 0, Screen::kWidth, Screen::kHeight});
    platform::Layer* layer = screen.CreateLayer(Rect{100, 100, 110, 120});
    screen.TakeChangedAreas();
    std::fill(layer->pixels.begin(), layer->pixels.end(), 0xFF0000FFu);  // opaque blue
    screen.LayerAreaChanged(layer, Rect{0, 105, 640, 110});
    EXPECT_EQ(screen.TakeChangedAreas(), (std::vector<Rect>{{100, 105, 110, 110}}));
    EXPECT_EQ(screen.Frame()[107 * Screen::kWidth + 105], 0x0000FFu);
    EXPECT_EQ(screen.Frame()[102 * Screen::kWidth + 105], 0xFF0000u) << "not composed yet";
}

}  // namespace
