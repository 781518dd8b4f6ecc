// The result pictures that blink when a stage or course ends: a big word with a short Korean
// line under it, each in its own colours, with stars for the happy ones.

#include <string>

#include "kit/lettering.h"
#include "kit/shapes.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;

struct ResultWords {
    const char* word;
    const char* line;
    Hue top;
    Hue bottom;
    bool stars;
};

datagen::PictureMaker Result(ResultWords words) {
    return [words](const manifest::Entry&, kit::Surface& s) {
        int w = s.Width(), h = s.Height();
        int lineHeight = h * 3 / 10;
        kit::Lettering big{kit::Face::Title, h * 54 / 100, Shade(words.top, 12),
                           Shade(words.bottom, 8)};
        big.outlineWidth = 4;
        big.shadow = Shade(words.bottom, 3);
        kit::DrawLettering(s, {0, 0, w, h - lineHeight}, words.word, big);
        kit::Lettering small{kit::Face::Button, lineHeight * 80 / 100, kit::kWhite,
                             Shade(Hue::Cream, 12)};
        small.outlineWidth = 3;
        kit::DrawLettering(s, {0, h - lineHeight - 4, w, h}, words.line, small);
        if (words.stars) {
            for (int side = 0; side < 2; ++side) {
                float x = side == 0 ? 16.0f : w - 16.0f;
                kit::Draw(s, kit::Star({x, h * 0.3f}, 13, 5.5f, 5, side * 0.4f),
                          kit::Body(Hue::Yellow, 11));
                kit::Draw(s, kit::Star({x + (side == 0 ? 12 : -12), h * 0.62f}, 7, 3, 5),
                          kit::Body(Hue::Yellow, 11));
            }
        }
    };
}

const datagen::PictureRegistrar kFinish("Data\\Common\\Finish.bmp",
                                        Result({"Finish!", "참 잘했어요!", Hue::Yellow, Hue::Orange,
                                                true}));
const datagen::PictureRegistrar kRetry("Data\\Common\\Retry.bmp",
                                       Result({"Retry", "한 번 더 해 볼까요?", Hue::Sky, Hue::Blue,
                                               false}));
const datagen::PictureRegistrar kRest("Data\\Common\\Rest.bmp",
                                      Result({"Rest", "잠깐 쉬어 가요", Hue::Leaf, Hue::Green,
                                              true}));
const datagen::PictureRegistrar kNext("Data\\Common\\Next.bmp",
                                      Result({"Next", "다음으로 가요!", Hue::Pink, Hue::Rose,
                                              true}));
const datagen::PictureRegistrar kAllClear("Data\\Common\\ALLClear.bmp",
                                          Result({"ALL Clear!", "모두 해냈어요!", Hue::Yellow,
                                                  Hue::Red, true}));

}  // namespace
