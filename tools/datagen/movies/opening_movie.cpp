// The opening: morning over the meadow. The sun comes up, Lumo hops in, Tavi walks in and waves,
// they sing, and the title drops into the sky.

#include <cmath>

#include "cast/cast.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "movies/movie_lengths.h"
#include "movies/movie_maker.h"
#include "movies/stagecraft.h"

namespace datagen::movies {
namespace {

using kit::Hue;

constexpr int kOpeningWidth = 512, kOpeningHeight = 384, kOpeningGround = 300;

FrameDrawer OpeningScript() {
    Layer sky = PaintLayer(kOpeningWidth, kOpeningHeight,
                           [](kit::Surface& s) { kit::DrawDaySky(s, kOpeningHeight); });
    Layer land = PaintLayer(kOpeningWidth, kOpeningHeight, [](kit::Surface& s) {
        kit::DrawHills(s, 230, Hue::Green, "opening hills");
        kit::DrawMeadow(s, 230, kOpeningHeight);
        kit::Random rng("opening flowers");
        kit::DrawFlowers(s, rng, 40, {0, 240, kOpeningWidth, kOpeningHeight});
    });
    return [sky, land](kit::Surface& s, const MovieClock& c) {
        float t = c.seconds;
        Show(s, sky);
        kit::DrawSun(s, {452, 250 - 180 * c.Between(0, 4)}, 34);
        for (int i = 0; i < 3; ++i) {
            float x = std::fmod(60 + i * 190 + t * (8 + i * 3), kOpeningWidth + 160) - 80;
            kit::DrawCloud(s, {x, 40.0f + i * 28}, 0.6f + i * 0.1f);
        }
        Show(s, land);

        // Lumo hops in from the left, then bobs to the music.
        float arrive = c.Between(1.5f, 5.5f);
        cast::Pose lumo;
        lumo.centre = {-60 + 250 * arrive, kOpeningGround - 45 - Hop(arrive, 6, 34)};
        lumo.facing = arrive < 1 ? 1 : 0;
        lumo.squash = arrive < 1 ? 0 : 0.15f * std::sin(t * 7);
        lumo.mouth = t > 6 ? 0.5f + 0.5f * std::sin(t * 7) : 0;
        lumo.mood = t > 6 ? cast::Mood::Singing : cast::Mood::Happy;
        lumo.blink = std::fmod(t, 3.1f) < 0.12f ? 1 : 0;
        cast::DrawLumo(s, lumo);

        // Tavi walks in from the right and waves.
        float walk = c.Between(4.5f, 8.0f);
        cast::Pose tavi;
        tavi.centre = {590 - 260 * walk, kOpeningGround - 77 - Hop(walk, 5, 10)};
        tavi.facing = walk < 1 ? -1 : 0;
        tavi.step = walk * 20;
        tavi.arms = walk >= 1 ? 0.6f + 0.4f * std::sin(t * 6) : 0;
        tavi.mood = t > 8 ? cast::Mood::Excited : cast::Mood::Happy;
        tavi.scale = 0.9f;
        cast::DrawTavi(s, tavi);

        // The notes stay below the title, the sun stays right of it and the line under the title
        // goes down onto the meadow, so that none of them covers another.
        if (t > 6) DrawRisingNotes(s, {200, kOpeningGround - 100}, t - 6, 6, 34, 76);
        if (t > 8) DrawRisingNotes(s, {330, kOpeningGround - 110}, t - 8, 5, 32, 64);

        // The title drops into the sky and settles; the line under it follows.
        if (t > 8.5f) {
            float drop = Bounce((t - 8.5f) * 1.3f);
            int y = int(-90 + 100 * drop);
            DrawCaption(s, {0, y, kOpeningWidth, y + 100}, "도도리", 86, Hue::Yellow, t, 8.5f);
        }
        DrawCaption(s, {0, 334, kOpeningWidth, 374}, "루모와 함께 노래해요!", 30, Hue::Sky, t,
                    10.2f);
    };
}

const FileRegistrar kOpening(kMovieLengths[0].file, MovieMaker(0, OpeningScript));

}  // namespace
}  // namespace datagen::movies
