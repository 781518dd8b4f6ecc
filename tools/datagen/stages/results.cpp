// The result pictures that blink when a stage or course ends. Many players cannot read Latin
// letters yet, so the big word is Korean and a picture beside it says the same thing: stars for
// well done, a round arrow for trying again, a sleeping moon for a rest, an arrow onwards for
// the next course and a crown for clearing everything.

#include <algorithm>
#include <string>

#include "kit/lettering.h"
#include "kit/shapes.h"
#include "pipeline/registry.h"

namespace {

using kit::Box;
using kit::Hue;
using kit::Shade;
using kit::Vec;

constexpr float kPi = 3.14159265f;

// Each cue is drawn in a square of side `size` whose centre is `c`.
void DrawStars(kit::Surface& s, Vec c, float size) {
    kit::Draw(s, kit::Star(c + Vec{-size * 0.06f, size * 0.04f}, size * 0.36f, size * 0.16f, 5),
              kit::Body(Hue::Yellow, 11));
    kit::Draw(s, kit::Star(c + Vec{size * 0.3f, -size * 0.3f}, size * 0.16f, size * 0.07f, 5, 0.3f),
              kit::Body(Hue::Yellow, 11));
    kit::Draw(s, kit::Star(c + Vec{size * 0.32f, size * 0.3f}, size * 0.12f, size * 0.05f, 5, 0.6f),
              kit::Body(Hue::Gold, 11));
}

void DrawRoundArrow(kit::Surface& s, Vec c, float size) {
    float r = size * 0.3f;
    kit::Draw(s, kit::Arc(c, r, -0.2f * kPi, 1.45f * kPi, size * 0.08f), kit::Body(Hue::Sky, 10));
    // The head at the arc's start, pointing on round the circle.
    Vec tip = kit::Polar(c, r, -0.2f * kPi);
    kit::Draw(
        s,
        kit::Polygon({tip + Vec{-size * 0.2f, -size * 0.02f}, tip + Vec{size * 0.14f, -size * 0.1f},
                      tip + Vec{size * 0.02f, size * 0.22f}}),
        kit::Body(Hue::Sky, 10));
}

void DrawSleepingMoon(kit::Surface& s, Vec c, float size) {
    kit::Shape moon = kit::Circle(c, size * 0.36f) -
                      kit::Circle(c + Vec{size * 0.2f, -size * 0.12f}, size * 0.3f);
    kit::Draw(s, moon, kit::Body(Hue::Yellow, 11));
    // A closed eye and a small smile on the crescent.
    kit::Draw(
        s,
        kit::Arc(c + Vec{-size * 0.2f, -size * 0.02f}, size * 0.06f, 0.1f * kPi, 0.9f * kPi, 1.6f),
        kit::Flat(kit::kInk));
    kit::Lettering z{kit::Face::Title, int(size * 0.24f), kit::kWhite, Shade(Hue::Sky, 12)};
    z.outlineWidth = 2;
    kit::DrawLettering(s,
                       {int(c.x + size * 0.12f), int(c.y - size * 0.5f), int(c.x + size * 0.5f),
                        int(c.y - size * 0.1f)},
                       "z", z);
    kit::DrawLettering(s,
                       {int(c.x + size * 0.22f), int(c.y - size * 0.12f), int(c.x + size * 0.5f),
                        int(c.y + size * 0.2f)},
                       "z", z);
}

void DrawOnwardArrow(kit::Surface& s, Vec c, float size) {
    float h = size * 0.16f;
    kit::Draw(s,
              kit::RoundPolygon({{c.x - size * 0.4f, c.y - h},
                                 {c.x + size * 0.02f, c.y - h},
                                 {c.x + size * 0.02f, c.y - size * 0.34f},
                                 {c.x + size * 0.42f, c.y},
                                 {c.x + size * 0.02f, c.y + size * 0.34f},
                                 {c.x + size * 0.02f, c.y + h},
                                 {c.x - size * 0.4f, c.y + h}},
                                3),
              kit::Body(Hue::Pink, 10));
}

void DrawCrown(kit::Surface& s, Vec c, float size) {
    float w = size * 0.42f, top = c.y - size * 0.3f, bottom = c.y + size * 0.24f;
    kit::Draw(s,
              kit::RoundPolygon({{c.x - w, bottom},
                                 {c.x - w, top + size * 0.06f},
                                 {c.x - w * 0.5f, c.y - size * 0.04f},
                                 {c.x, top},
                                 {c.x + w * 0.5f, c.y - size * 0.04f},
                                 {c.x + w, top + size * 0.06f},
                                 {c.x + w, bottom}},
                                2),
              kit::Body(Hue::Gold, 11));
    for (int i = -1; i <= 1; ++i)
        kit::Draw(s, kit::Circle({c.x + i * w * 0.55f, c.y + size * 0.1f}, size * 0.06f),
                  kit::Body(i == 0 ? Hue::Red : Hue::Sky, 10));
    kit::Draw(s, kit::Star({c.x, top - size * 0.08f}, size * 0.1f, size * 0.045f, 5),
              kit::Body(Hue::Yellow, 12));
}

struct ResultLook {
    const char* word;  // the big Korean word
    Hue top;
    Hue bottom;
    void (*cue)(kit::Surface& s, Vec centre, float size);
    bool cueOnRight;  // an arrow onwards points away from the word
};

datagen::PictureMaker Result(ResultLook look) {
    return [look](const manifest::Entry&, kit::Surface& s) {
        int w = s.Width(), h = s.Height();
        float cueSize = h - 6.0f;
        int cueX0 = look.cueOnRight ? w - int(cueSize) - 2 : 2;
        look.cue(s, {cueX0 + cueSize / 2, h / 2.0f}, cueSize);
        Box words = look.cueOnRight ? Box{4, 2, cueX0 - 4, h - 2}
                                    : Box{cueX0 + int(cueSize) + 4, 2, w - 4, h - 2};
        kit::Lettering big{kit::Face::Title, h * 62 / 100, Shade(look.top, 12),
                           Shade(look.bottom, 8)};
        big.outlineWidth = 4;
        big.shadow = Shade(look.bottom, 3);
        // The largest size that fits the space beside the cue.
        while (big.size > 20) {
            Box need = kit::LetteringSize(look.word, big);
            if (need.Width() <= words.Width() && need.Height() <= words.Height()) break;
            big.size -= 2;
        }
        kit::DrawLettering(s, words, look.word, big);
    };
}

const datagen::PictureRegistrar kFinish("Data\\Common\\Finish.bmp",
                                        Result({"잘했어요!", Hue::Yellow, Hue::Orange, DrawStars,
                                                false}));
const datagen::PictureRegistrar kRetry("Data\\Common\\Retry.bmp",
                                       Result({"다시 해 볼까요?", Hue::Sky, Hue::Blue,
                                               DrawRoundArrow, false}));
const datagen::PictureRegistrar kRest("Data\\Common\\Rest.bmp",
                                      Result({"쉬어요", Hue::Leaf, Hue::Green, DrawSleepingMoon,
                                              false}));
const datagen::PictureRegistrar kNext("Data\\Common\\Next.bmp",
                                      Result({"다음", Hue::Pink, Hue::Rose, DrawOnwardArrow,
                                              true}));
const datagen::PictureRegistrar kAllClear("Data\\Common\\ALLClear.bmp",
                                          Result({"모두 통과!", Hue::Yellow, Hue::Red, DrawCrown,
                                                  false}));

}  // namespace
