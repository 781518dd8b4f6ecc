/*
 * Checks the basic sprite: an image with a position, a depth, a transparent index and flags for
 * visible and enabled. Tests change it through its setters and look at what HitTest returns, at
 * the events a RecordingWatcher collects or at the pixels Render leaves in a CDIB. The transparent
 * index serves both hit testing and drawing, so a pixel with that index is neither hit nor
 * painted. Watchers are attached after the setup, so only the changes under test are recorded.
 */
#include "image/sprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <sstream>
#include <vector>

#include "image/scene_palette.h"
#include "image/sprite_watcher_recorder.h"

namespace {

// A sprite of w x h, every pixel 7 except the top-left corner, 0.
void MakeSprite(CSprite& s, int w, int h) {
    ASSERT_EQ(s.Create(w, h), 1);
    // Filling the whole buffer would also overwrite the corner, so the 0 is written after it and
    // the index reset last.
    std::memset(s.GetPixels(), 7, s.GetPixelBytes());
    *s.PixelAddress(0, 0) = 0;
    s.ResetTransparency();
}

}  // namespace

TEST(SpriteTest, StartsAtTheOriginAtDepthFiftyVisibleAndEnabledWithNoWatcher) {
    CSprite s;
    EXPECT_EQ(s.GetX(), 0);
    EXPECT_EQ(s.GetY(), 0);
    EXPECT_EQ(s.GetDepth(), 50);
    EXPECT_EQ(s.GetWatcher(), nullptr);
    EXPECT_EQ(s.GetTransparentIndex(), 0);
    EXPECT_EQ(s.IsInverted(), 0);
    EXPECT_EQ(s.IsEnabled(), 1);
    EXPECT_EQ(s.IsVisible(), 1);
    EXPECT_EQ(s.GetUserFlag(), 1);
    EXPECT_EQ(s.SetPressed(1), 0);
}

TEST(SpriteTest, HitTestIsStrictOnAllFourSides) {
    CSprite s;
    MakeSprite(s, 20, 10);
    s.SetPosition(100, 50);
    // The sprite covers x 100..119 and y 50..59. This is the first point that hits, and (119, 59)
    // the last.
    EXPECT_EQ(s.HitTest(101, 51), 1);
    EXPECT_EQ(s.HitTest(119, 59), 1);
    // The pixel at x 100 is solid and gets drawn, yet the left edge does not count as a hit. The
    // same holds for the top edge at y 50.
    EXPECT_EQ(s.HitTest(100, 55), 0);
    EXPECT_EQ(s.HitTest(120, 55), 0);
    EXPECT_EQ(s.HitTest(105, 50), 0);
    EXPECT_EQ(s.HitTest(105, 60), 0);
}

TEST(SpriteTest, TransparentPixelsDoNotHit) {
    CSprite s;
    MakeSprite(s, 20, 10);
    *s.PixelAddress(5, 5) = 0;
    EXPECT_EQ(s.HitTest(5, 5), 0);
    // The neighbour one row up is solid, so the miss comes from that single pixel.
    EXPECT_EQ(s.HitTest(5, 4), 1);
}

TEST(SpriteTest, HiddenOrDisabledNeverHits) {
    CSprite s;
    MakeSprite(s, 20, 10);
    s.SetVisible(0);
    EXPECT_EQ(s.HitTest(5, 5), 0);
    s.SetVisible(1);
    s.SetEnabled(0);
    EXPECT_EQ(s.HitTest(5, 5), 0);
    EXPECT_EQ(s.IsActive(), 0);
    // Disabled but visible: still drawn.
    CDIB target;
    target.Create(20, 10);
    // The background 1 differs from the sprite's 7, so a 7 proves that it was drawn.
    std::memset(target.GetPixels(), 1, target.GetPixelBytes());
    platform::Rect all{0, 0, 20, 10};
    s.Render(&target, &all);
    EXPECT_EQ(*target.PixelAddress(5, 5), 7);
}

TEST(SpriteTest, SetVisibleSendsOnlyOnChange) {
    CSprite s;
    MakeSprite(s, 20, 10);
    s.SetPosition(3, 4);
    RecordingWatcher w;
    s.SetWatcher(&w);
    // Visible from the start, so this is no change.
    s.SetVisible(1);
    EXPECT_TRUE(w.events.empty());
    s.SetVisible(0);
    ASSERT_EQ(w.events.size(), 1u);
    EXPECT_EQ(w.events[0].changes, kSpriteLookChanged);
    EXPECT_EQ(w.events[0].oldRect, (platform::Rect{3, 4, 23, 14}));
    // A change of look stays in one place, so there is no second rectangle.
    EXPECT_FALSE(w.events[0].newRect.has_value());
}

TEST(SpriteTest, SetPositionAlwaysSendsBothRectangles) {
    CSprite s;
    MakeSprite(s, 20, 10);
    RecordingWatcher w;
    s.SetWatcher(&w);
    s.SetPosition(platform::Point{5, 6});
    // The same position again still sends an event, with equal rectangles, unlike SetDepth and
    // SetVisible, which stay silent when nothing changes.
    s.SetPosition(5, 6);
    ASSERT_EQ(w.events.size(), 2u);
    EXPECT_EQ(w.events[0].changes, kSpriteMoved);
    // The old rectangle must be taken before the position is stored, or both would be the same
    // here.
    EXPECT_EQ(w.events[0].oldRect, (platform::Rect{0, 0, 20, 10}));
    EXPECT_EQ(w.events[0].newRect, (platform::Rect{5, 6, 25, 16}));
    EXPECT_EQ(w.events[1].oldRect, (platform::Rect{5, 6, 25, 16}));
    EXPECT_EQ(w.events[1].newRect, (platform::Rect{5, 6, 25, 16}));
    EXPECT_EQ(w.events[1].sprite, &s);
}

TEST(SpriteTest, SetDepthSendsOnlyOnChange) {
    CSprite s;
    MakeSprite(s, 20, 10);
    RecordingWatcher w;
    s.SetWatcher(&w);
    // 50 is the starting depth.
    s.SetDepth(50);
    EXPECT_TRUE(w.events.empty());
    s.SetDepth(10);
    ASSERT_EQ(w.events.size(), 1u);
    EXPECT_EQ(w.events[0].changes, kSpriteDepthChanged);
    EXPECT_EQ(w.events[0].oldRect, (platform::Rect{0, 0, 20, 10}));
    EXPECT_EQ(s.GetDepth(), 10);
}

TEST(SpriteTest, ChangesWithoutAWatcherAreSilent) {
    CSprite s;
    MakeSprite(s, 4, 4);
    // The watcher is null by default, so each setter has to do its work without one.
    s.SetPosition(1, 1);
    s.SetDepth(3);
    s.SetVisible(0);
    EXPECT_EQ(s.GetX(), 1);
    EXPECT_EQ(s.GetDepth(), 3);
}

TEST(SpriteTest, FixedTransparencyUntilTheNextRemap) {
    CSprite s;
    MakeSprite(s, 4, 4);
    *s.PixelAddress(2, 2) = 255;
    s.UseFixedTransparency();
    EXPECT_EQ(s.GetTransparentIndex(), 255);
    EXPECT_EQ(s.HitTest(2, 2), 0);
    // Only 255 is transparent now; the solid 7 is still hit.
    EXPECT_EQ(s.HitTest(1, 1), 1);
    CDIB target;
    target.Create(4, 4);
    std::memset(target.GetPixels(), 1, target.GetPixelBytes());
    // A null clip draws the whole sprite, limited by the target.
    s.Render(&target, nullptr);
    EXPECT_EQ(*target.PixelAddress(2, 2), 1);  // 255 skipped
    EXPECT_EQ(*target.PixelAddress(0, 0), 0);  // the corner is drawn now

    // A remap goes back to the top-left rule.
    CScenePalette palette;
    palette.CreateFromImage(&s);  // the grey ramp: identity mapping
    // The identity mapping leaves the corner at 0, so the 0 expected next comes from the changed
    // rule and not from changed pixels.
    ASSERT_EQ(s.MapToPalette(&palette), 1);
    EXPECT_EQ(s.GetTransparentIndex(), 0);
    // Mode 2 gives the fixed 255 and mode 0 the value of the top-left pixel, without touching the
    // image.
    s.SetTransparencyMode(2);
    EXPECT_EQ(s.GetTransparentIndex(), 255);
    s.SetTransparencyMode(0);
    EXPECT_EQ(s.GetTransparentIndex(), 0);
}

TEST(SpriteTest, LoadingTakesTheTopLeftPixelAsTransparent) {
    CSprite source;
    MakeSprite(source, 3, 2);
    *source.PixelAddress(0, 0) = 9;
    std::stringstream stream;
    ASSERT_EQ(source.SaveStream(stream), 1);
    CSprite s;
    // Puts s in fixed mode first, to show that loading replaces it. The corner's 9 is neither the
    // initial 0 nor the fixed 255, so it must have been read from the image.
    s.UseFixedTransparency();
    ASSERT_EQ(s.LoadStream(stream), 1);
    EXPECT_EQ(s.GetTransparentIndex(), 9);
}

TEST(SpriteTest, RenderClipsAndSkipsTheTransparentIndex) {
    CSprite s;
    MakeSprite(s, 4, 4);
    s.SetPosition(2, 1);
    CDIB target;
    target.Create(8, 8);
    std::memset(target.GetPixels(), 1, target.GetPixelBytes());
    // The sprite covers x 2..5 and y 1..4. Right and bottom of the clip are exclusive, so the
    // overlap is x 3..4 and y 2..3.
    platform::Rect clip{3, 2, 5, 4};
    s.Render(&target, &clip);
    EXPECT_EQ(*target.PixelAddress(3, 2), 7);
    EXPECT_EQ(*target.PixelAddress(4, 3), 7);
    // Inside the sprite but on the clip's right edge; (3, 4) is the same case at the bottom.
    EXPECT_EQ(*target.PixelAddress(5, 3), 1);
    EXPECT_EQ(*target.PixelAddress(2, 1), 1);  // outside the clip (and transparent anyway)
    EXPECT_EQ(*target.PixelAddress(3, 4), 1);
}

TEST(SpriteTest, RenderWithAClipThatMissesDrawsNothing) {
    CSprite s;
    MakeSprite(s, 4, 4);
    s.SetPosition(2, 1);
    CDIB target;
    target.Create(8, 8);
    std::memset(target.GetPixels(), 1, target.GetPixelBytes());
    // The sprite ends before x 6 and y 5, so the overlap is empty and must not turn into a
    // negative size.
    platform::Rect clip{6, 6, 8, 8};
    s.Render(&target, &clip);
    // Looks at the whole buffer, so a stray write in any row is found; ASSERT stops at the first
    // one.
    for (size_t i = 0; i < target.GetPixelBytes(); ++i) ASSERT_EQ(target.GetPixels()[i], 1);
}

TEST(SpriteTest, GetRectIsTheScreenRectangle) {
    CSprite s;
    MakeSprite(s, 20, 10);
    s.SetPosition(-5, 7);
    // The rectangle is not cut at the screen edge: -5 + 20 = 15 and 7 + 10 = 17.
    EXPECT_EQ(s.Bounds(), (platform::Rect{-5, 7, 15, 17}));
}

TEST(SpriteTest, SerializeKeepsPositionAndDepth) {
    CSprite s;
    MakeSprite(s, 3, 2);
    // Position and depth differ from the defaults 0, 0 and 50, so the values read back must come
    // from the stream.
    s.SetPosition(11, 12);
    s.SetDepth(13);
    std::stringstream stream;
    CArchive store{stream, true};
    s.Serialize(store);
    CSprite back;
    // Reads the stream that store has just written, so storing has to come first.
    CArchive load{stream, false};
    back.Serialize(load);
    EXPECT_EQ(back.GetX(), 11);
    EXPECT_EQ(back.GetY(), 12);
    EXPECT_EQ(back.GetDepth(), 13);
    EXPECT_EQ(back.GetWidth(), 3);
}
