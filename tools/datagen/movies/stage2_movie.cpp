// Before stage 2: seven sleepy Nubla drift in the sky. Lumo sings letters up to them; the right
// letter wakes them and they dance, with Wobbet, the bag house and the spiral joining in.

#include <cmath>
#include <string>

#include "cast/cast.h"
#include "kit/lettering.h"
#include "kit/scenery.h"
#include "kit/text.h"
#include "movies/movie_lengths.h"
#include "movies/movie_maker.h"
#include "movies/stagecraft.h"

namespace datagen::movies {
namespace {

using kit::Hue;
using kit::Vec;

constexpr int kStage2Width = 640, kStage2Height = 480, kStage2Ground = 400;
// Tied to the letter timing below: the third letter starts at 4.4 seconds and by 6.0 has risen 112
// pixels to y 188, level with the lower Nubla. Change one and the other must follow.
constexpr float kWakeAt = 6.0f;

FrameDrawer Stage2Script() {
    Layer sky = PaintLayer(kStage2Width, kStage2Height, [](kit::Surface& s) {
        kit::DrawDaySky(s, kStage2Ground);
        kit::DrawHills(s, kStage2Ground, Hue::Leaf, "stage 2 movie hills");
        kit::DrawMeadow(s, kStage2Ground, kStage2Height);
    });
    return [sky](kit::Surface& s, const MovieClock& c) {
        float t = c.seconds;
        bool awake = t > kWakeAt;
        Show(s, sky);
        for (int i = 0; i < 7; ++i) {
            cast::Pose cloud;
            // Adding `i` shifts each Nubla by one radian, so the sway runs along the row as a wave
            // instead of lifting all seven together.
            float dance = awake ? std::sin(t * 6 + i) * 10 : std::sin(t * 1.2f + i) * 3;
            cloud.centre = {60.0f + i * 87, 150.0f + (i % 2) * 40 + dance};
            cloud.mood =
                awake ? (i % 2 ? cast::Mood::Excited : cast::Mood::Happy) : cast::Mood::Sleepy;
            cloud.blink = awake ? 0.0f : 0.8f;
            cloud.squash = awake ? 0.2f * std::sin(t * 6 + i) : 0;
            cloud.scale = 0.8f;
            cast::DrawNubla(s, i, cloud);
            if (!awake) {
                // Little z's float up from the sleepers.
                float z = std::fmod(t + i * 0.3f, 2.0f);
                // `z` runs from 0 to 2 and drives size, drift and climb together: the letter grows
                // from 14 to 25 while it rises up to 40 pixels, then starts again small. The
                // offset of 0.3 seconds per sleeper keeps them out of step.
                kit::TextStyle style{kit::Face::Button, 14 + int(z * 6), kit::Shade(Hue::Blue, 6)};
                kit::DrawText(s, int(cloud.centre.x + 30 + z * 8),
                              int(cloud.centre.y - 40 - z * 20), "z", style);
            }
        }

        // Letters rise from Lumo: two that do not fit (they fade away), then the right one.
        const char* letters[] = {"Q", "M", "A"};
        for (int i = 0; i < 3; ++i) {
            // Letters start at 1.0, 2.7 and 4.4 seconds and last 2.2 each, so a new one appears
            // half a second before the last is gone. The 60 pixel spacing keeps the two apart
            // meanwhile.
            float age = t - (1.0f + i * 1.7f);
            if (age < 0 || age > 2.2f) continue;
            Vec at{320.0f + (i - 1) * 60, 300 - age * 70};
            kit::Lettering style{kit::Face::Title, 44,
                                 kit::Shade(i == 2 ? Hue::Yellow : Hue::Dusk, 12),
                                 kit::Shade(i == 2 ? Hue::Orange : Hue::Dusk, 8)};
            style.outlineWidth = 3;
            kit::DrawLettering(s, {int(at.x) - 40, int(at.y) - 30, int(at.x) + 40, int(at.y) + 30},
                               letters[i], style);
        }

        cast::Pose lumo;
        // The remainder of t over 0.6, scaled to 0..1, gives Hop one full hop per 0.6 seconds.
        // Each ends on the ground, so the repeats join without a jerk.
        lumo.centre = {320,
                       kStage2Ground - 40 - (awake ? Hop(std::fmod(t, 0.6f) / 0.6f, 1, 16) : 0)};
        lumo.facing = 0;
        lumo.mood = cast::Mood::Singing;
        lumo.mouth = 0.5f + 0.5f * std::sin(t * 8);
        cast::DrawLumo(s, lumo);

        // One pose serves all three figures; only the centre changes between calls, so anything
        // set for one of them carries over to those drawn after it.
        cast::Pose friends;
        friends.scale = 0.9f;
        friends.squash = awake ? 0.3f * std::sin(t * 7) : 0;
        friends.mood = awake ? cast::Mood::Excited : cast::Mood::Happy;
        friends.centre = {90, kStage2Ground - 30};
        cast::DrawBagHouse(s, friends);
        friends.centre = {190, kStage2Ground - 20};
        cast::DrawWobbet(s, friends);
        friends.centre = {520, kStage2Ground - 30};
        cast::DrawSpiral(s, friends, awake ? t * 4 : 0);

        DrawCaption(s, {0, 10, kStage2Width, 90}, "노래를 만들어요!", 54, Hue::Pink, t, 0.5f);
        if (t > 8.5f)
            DrawCaption(s, {0, 250, kStage2Width, 300}, "글자 키를 눌러 봐요!", 36, Hue::Sky, t,
                        8.5f);
    };
}

// The row that names the file and the index given to MovieMaker must be the same, since size and
// length are looked up by that index.
const FileRegistrar kStage2Movie(kMovieLengths[2].file, MovieMaker(2, Stage2Script));

}  // namespace
}  // namespace datagen::movies
