/*
 * Holds NearestStretch to SDL_SoftStretch, pixel for pixel. RandomFrame makes the pictures,
 * SdlStretch gives the reference and OurStretch the result under test, and the two outputs are
 * compared whole at each window size. The picture is first drawn in one piece, then as scattered
 * areas over an older picture. With random pixels, a sample taken one column or row off almost
 * surely shows as another colour.
 */
#include "platform/sdl/nearest_stretch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/screen.h"

namespace platform {
namespace {

constexpr int kWidth = Screen::kWidth;
constexpr int kHeight = Screen::kHeight;

std::vector<uint32_t> RandomFrame(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> frame(kWidth * kHeight);
    // The top byte is unused in SDL_PIXELFORMAT_RGB888, so it is kept at 0 and cannot make two
    // equal colours compare as different. The fixed seed repeats the same frame on every run.
    for (uint32_t& pixel : frame) pixel = random() & 0xFFFFFF;
    return frame;
}

// The whole frame stretched by SDL's own software stretch, as the processor's renderer drew it.
std::vector<uint32_t> SdlStretch(std::vector<uint32_t> frame, int width, int height) {
    std::vector<uint32_t> out(static_cast<size_t>(width) * height);
    // Both surfaces borrow the vectors' memory, and SDL_FreeSurface does not free pixels the
    // caller supplied, so out is still valid when returned.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), kWidth, kHeight, 32,
                                                           kWidth * 4, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGB888);
    EXPECT_EQ(SDL_SoftStretch(from, nullptr, to, nullptr), 0) << SDL_GetError();
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return out;
}

// Draws the areas in turn over out. An empty out grows to zeroed pixels, while a picture passed in
// at the right size keeps its content, so whatever the areas do not cover shows through in the
// comparison.
std::vector<uint32_t> OurStretch(const NearestStretch& stretch, const std::vector<uint32_t>& frame,
                                 int width, int height, const std::vector<Rect>& areas,
                                 std::vector<uint32_t> out = {}) {
    out.resize(static_cast<size_t>(width) * height);
    for (const Rect& area : areas) {
        // The source stride counts pixels, the destination stride bytes.
        stretch.Draw(frame.data(), kWidth, area, reinterpret_cast<uint8_t*>(out.data()), width * 4);
    }
    return out;
}

struct Size {
    int width, height;
};

class NearestStretchTest : public testing::TestWithParam<Size> {};

// Window sizes a player meets: whole factors, the common 1.6 of 1024 x 768, sizes that divide
// unevenly, a window smaller than the view.
INSTANTIATE_TEST_SUITE_P(Sizes, NearestStretchTest,
                         testing::Values(Size{640, 480}, Size{1024, 768}, Size{1280, 960},
                                         Size{1440, 1080}, Size{1024, 576}, Size{1229, 922},
                                         Size{801, 599}, Size{320, 240}, Size{500, 333}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // A gtest name may hold only letters, digits and underscores, hence
                             // names such as 640x480.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_P(NearestStretchTest, TheWholePictureIsSampledAsSdlStretchesIt) {
    const Size size = GetParam();
    const std::vector<uint32_t> frame = RandomFrame(1);
    const NearestStretch stretch(kWidth, kHeight, size.width, size.height);
    EXPECT_EQ(stretch.DestOf(Rect{0, 0, kWidth, kHeight}), (Rect{0, 0, size.width, size.height}));
    EXPECT_EQ(OurStretch(stretch, frame, size.width, size.height, {Rect{0, 0, kWidth, kHeight}}),
              SdlStretch(frame, size.width, size.height));
}

// Changed areas drawn alone over the old picture give the new picture's whole stretch: no pixel
// is off by one at an area's edge, and none beyond the areas is touched.
TEST_P(NearestStretchTest, AreasDrawnAloneMatchTheWholeStretch) {
    const Size size = GetParam();
    const NearestStretch stretch(kWidth, kHeight, size.width, size.height);
    const std::vector<uint32_t> before = RandomFrame(2);
    std::vector<uint32_t> after = before;
    // Single pixels, one-pixel strips, the bottom right corner, and two areas that meet at x =
    // 318, where a gap or an overlap by one column would show. At 320 x 240 only half the columns
    // and rows are sampled, so a one-pixel area may cover no window pixel at all.
    const std::vector<Rect> areas = {
        {0, 0, 1, 1},        {1, 0, 7, 3},     {633, 477, 640, 480}, {101, 37, 318, 299},
        {318, 37, 319, 480}, {5, 470, 6, 471}, {200, 300, 203, 301}, {400, 10, 640, 11}};
    std::mt19937 random(3);
    // Only pixels inside the areas change. Elsewhere before and after agree, so the old stretch is
    // already right there and the whole stretch of after is the answer for every pixel.
    for (const Rect& area : areas) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                after[y * kWidth + x] = random() & 0xFFFFFF;
        }
    }
    const Rect all{0, 0, kWidth, kHeight};
    const std::vector<uint32_t> old = OurStretch(stretch, before, size.width, size.height, {all});
    EXPECT_EQ(OurStretch(stretch, after, size.width, size.height, areas, old),
              SdlStretch(after, size.width, size.height));
}

}  // namespace
}  // namespace platform
