// Before stage 3: Lumo and Tavi walk towards each other across a flowery meadow in the warm
// afternoon, meet in the middle, jump for joy and start to play together.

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
using kit::Vec;

// Width and height must agree with row 3 of kMovieLengths, which sizes the canvas.
constexpr int kStage3Width = 640, kStage3Height = 480, kStage3Ground = 410;

FrameDrawer Stage3Script() {
    Layer meadow = PaintLayer(kStage3Width, kStage3Height, [](kit::Surface& s) {
        kit::DrawEveningSky(s, 300);
        kit::DrawSun(s, {520, 150}, 40);
        kit::DrawHills(s, 300, Hue::Green, "stage 3 movie hills");
        kit::DrawMeadow(s, 300, kStage3Height);
        kit::Random rng("stage 3 movie flowers");
        kit::DrawFlowers(s, rng, 50, {0, 310, kStage3Width, kStage3Height});
    });
    return [meadow](kit::Surface& s, const MovieClock& c) {
        float t = c.seconds;
        Show(s, meadow);
        // At 1 Tavi stands at x 380 and Lumo at 260, evenly about the middle of the picture.
        // Positions and steps all follow this one value, so the feet stop when the walking does.
        float meet = c.Between(0.8f, 5.0f);
        bool together = t > 5.2f;
        // Counted from 5.2 so that the first jump leaves the ground at the very moment `together`
        // turns true; then one jump every 0.7 seconds.
        float jump = together ? Hop(std::fmod(t - 5.2f, 0.7f) / 0.7f, 1, 30) : 0;

        cast::Pose tavi;
        tavi.centre = {740 - 360 * meet, kStage3Ground - 77 - jump * 0.7f};
        tavi.facing = together ? 0 : -1;
        tavi.step = meet * 22;
        tavi.arms = together ? 0.5f + 0.5f * std::sin(t * 9) : 0;
        tavi.mood = together ? cast::Mood::Excited : cast::Mood::Happy;
        cast::DrawTavi(s, tavi);

        cast::Pose lumo;
        // The walking hops and the joyful jump never add up: Hop gives 0 once `meet` has reached 1
        // at five seconds, and `jump` stays 0 until 5.2.
        lumo.centre = {-100 + 360 * meet, kStage3Ground - 45 - jump - Hop(meet, 8, 14)};
        lumo.facing = together ? 0 : 1;
        lumo.step = meet * 26;
        lumo.arms = together ? 0.5f + 0.5f * std::sin(t * 9 + 1) : 0;
        lumo.mood = together ? cast::Mood::Singing : cast::Mood::Happy;
        lumo.mouth = together ? 0.5f + 0.5f * std::sin(t * 8) : 0;
        cast::DrawLumo(s, lumo);

        if (t > 4.6f && t < 5.6f) {
            // The moment they meet: a burst of hearts.
            float age = (t - 4.6f) / 1.0f;
            // Five hearts half a radian apart fan out around the angle -1.57, moving from 20 to 90
            // pixels from the centre within the second. They start when the two are still about 9
            // pixels short of their places.
            for (int i = 0; i < 5; ++i) {
                Vec p = kit::Polar({320, 300}, 20 + age * 70, -1.57f + (i - 2) * 0.5f);
                kit::Draw(s, kit::Heart(p, 12), kit::Body(Hue::Pink, 10));
            }
        }
        if (together) {
            DrawRisingNotes(s, {260, 320}, t - 5.2f, 6, 34);
            // Begins 0.4 seconds after the first stream. Until then the time passed is negative,
            // which DrawRisingNotes treats as not yet started.
            DrawRisingNotes(s, {380, 280}, t - 5.6f, 6, 34);
        }
        DrawCaption(s, {0, 10, kStage3Width, 90}, "타비와 함께 연주해요!", 50, Hue::Leaf, t, 0.5f);
        if (t > 8.0f)
            DrawCaption(s, {0, 90, kStage3Width, 140}, "박자에 맞춰 ← → 키!", 36, Hue::Yellow, t,
                        8.0f);
    };
}

const FileRegistrar kStage3Movie(kMovieLengths[3].file, MovieMaker(3, Stage3Script));

}  // namespace
}  // namespace datagen::movies
