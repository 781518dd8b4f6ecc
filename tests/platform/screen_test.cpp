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

// Presenting a sprite's area again converts and sends only the pixels whose index changed; a new
// palette recolours the next present even where no index changed.
TEST(ScreenChangedAreas, ArePixelsWhoseIndexOrColourChanged) {
    Screen screen = RedScreen();
    RedPicture picture;
    const Rect all{0, 0, Screen::kWidth, Screen::kHeight};
    picture.PresentTo(screen, all);
    EXPECT_EQ(screen.TakeChangedAreas(), (std::vector<Rect>{all}));
    picture.PresentTo(screen, Rect{0, 0, 300, 300});
    EXPECT_TRUE(screen.TakeChangedAreas().empty()) << "nothing differs";

    picture.pixels[(Screen::kHeight - 1 - 20) * Screen::kWidth + 30] = 0;  // bottom row first
    picture.pixels[(Screen::kHeight - 1 - 25) * Screen::kWidth + 12] = 0;
    picture.PresentTo(screen, Rect{0, 0, 300, 300});
    EXPECT_EQ(screen.TakeChangedAreas(), (std::vector<Rect>{{12, 20, 31, 26}}));
    EXPECT_EQ(screen.Frame()[20 * Screen::kWidth + 30], 0u);
    EXPECT_EQ(screen.Frame()[20 * Screen::kWidth + 29], 0xFF0000u);

    const platform::Rgb green[2] = {{0, 0, 0}, {0, 255, 0}};
    screen.SetPalette(green, 2);
    EXPECT_EQ(screen.Frame()[50 * Screen::kWidth + 50], 0xFF0000u) << "until presented";
    picture.PresentTo(screen, Rect{40, 40, 60, 60});
    EXPECT_EQ(screen.TakeChangedAreas(), (std::vector<Rect>{{40, 40, 60, 60}}));
    EXPECT_EQ(screen.Frame()[50 * Screen::kWidth + 50], 0x00FF00u);
    EXPECT_EQ(screen.Frame()[50 * Screen::kWidth + 70], 0xFF0000u) << "outside the present";
    screen.CreateLayer(Rect{70, 50, 72, 52});  // clear: the view is composed again below it
    EXPECT_EQ(screen.Frame()[50 * Screen::kWidth + 70], 0xFF0000u) << "still the old colour";
}

// A half-transparent layer over a changed pixel is blended over the new view once, and where
// nothing changed it is left as it was.
TEST(ScreenChangedAreas, UnderALayerAreBlendedOnce) {
    Screen screen = RedScreen();
    RedPicture picture;
    picture.PresentTo(screen, Rect{0, 0, Screen::kWidth, Screen::kHeight});
    platform::Layer* layer = screen.CreateLayer(Rect{0, 0, 20, 20});
    std::fill(layer->pixels.begin(), layer->pixels.end(), 0x800000FFu);  // half blue
    screen.LayerChanged(layer, layer->rect);
    const uint32_t blended = screen.Frame()[5 * Screen::kWidth + 5];
    picture.pixels[(Screen::kHeight - 1 - 6) * Screen::kWidth + 6] = 0;
    picture.PresentTo(screen, Rect{0, 0, 20, 20});
    EXPECT_EQ(screen.Frame()[5 * Screen::kWidth + 5], blended);
    EXPECT_EQ(screen.Frame()[6 * Screen::kWidth + 6], 0x000080u);
}

}  // namespace

// Under a solid layer (a playing movie) a change of the view is kept but neither composed nor
// sent; it shows once the layer is hidden, and a change reaching past the layer is sent.
TEST(ScreenChangedAreas, UnderASolidLayerAreNoneUntilItIsHidden) {
    Screen screen = RedScreen();
    RedPicture picture;
    picture.PresentTo(screen, Rect{0, 0, Screen::kWidth, Screen::kHeight});
    platform::Layer* layer = screen.CreateLayer(Rect{0, 0, 100, 100});
    std::fill(layer->pixels.begin(), layer->pixels.end(), 0xFF0000FFu);
    layer->opaque = true;
    screen.LayerChanged(layer, layer->rect);
    screen.TakeChangedAreas();

    picture.pixels[(Screen::kHeight - 1 - 10) * Screen::kWidth + 10] = 0;
    picture.PresentTo(screen, Rect{0, 0, 50, 50});
    EXPECT_TRUE(screen.TakeChangedAreas().empty());
    EXPECT_EQ(screen.Frame()[10 * Screen::kWidth + 10], 0x0000FFu);

    picture.pixels[(Screen::kHeight - 1 - 10) * Screen::kWidth + 110] = 0;
    picture.PresentTo(screen, Rect{0, 0, 200, 50});
    EXPECT_EQ(screen.TakeChangedAreas(), (std::vector<Rect>{{110, 10, 111, 11}}));
    EXPECT_EQ(screen.Frame()[10 * Screen::kWidth + 10], 0x0000FFu) << "the layer still on top";
    EXPECT_EQ(screen.Frame()[10 * Screen::kWidth + 110], 0u);

    layer->visible = false;
    screen.LayerChanged(layer, layer->rect);
    EXPECT_EQ(screen.Frame()[10 * Screen::kWidth + 10], 0u);
    EXPECT_EQ(screen.Frame()[10 * Screen::kWidth + 11], 0xFF0000u);
}
