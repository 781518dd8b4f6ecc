// Before stage 1: Lumo on his lily pad catches the fish that leap from the pond, until grumpy
// Grolla drifts by and bumps him dizzy. Then the rule: left and right keys to catch.

#include <cmath>

#include "cast/cast.h"
#include "kit/gradient.h"
#include "kit/scenery.h"
#include "movies/movie_lengths.h"
#include "movies/movie_maker.h"
#include "movies/stagecraft.h"

namespace datagen::movies {
namespace {

using kit::Hue;
using kit::Vec;

// Width and height must agree with row 1 of kMovieLengths, because the canvas is sized from that
// table while the backdrop is painted to these. kWater is the row where sky ends and pond begins.
constexpr int kStage1Width = 640, kStage1Height = 480, kWater = 300;
constexpr Vec kLumoAt{320, 372};

struct Leap {
    float start;  // seconds
    int side;     // -1 from the left, 1 from the right
    cast::FishKind kind;
};
// Starts lie at least kLeapSeconds apart, so one fish at most is in the air: the fourth leap ends
// at 5.6 + 1.2 = 6.8, just as the fifth begins. The drawing loop keeps a single `flying` pointer
// and relies on this.
constexpr Leap kLeaps[] = {{1.0f, -1, cast::FishKind::Orange},
                           {2.6f, 1, cast::FishKind::Pink},
                           {4.2f, -1, cast::FishKind::Yellow},
                           {5.6f, 1, cast::FishKind::Blue},
                           {6.8f, -1, cast::FishKind::Trio}};
constexpr float kLeapSeconds = 1.2f;

FrameDrawer Stage1Script() {
    Layer pond = PaintLayer(kStage1Width, kStage1Height, [](kit::Surface& s) {
        kit::DrawDaySky(s, kWater);
        kit::DrawCloud(s, {120, 80}, 1.0f);
        kit::DrawCloud(s, {520, 60}, 0.8f);
        kit::DrawHills(s, kWater, Hue::Green, "stage 1 movie hills");
        kit::FillVertical(s, {0, kWater, kStage1Width, kStage1Height},
                          kit::RampGradient(Hue::Teal, 11, 8));
        kit::Draw(s, kit::Ellipse({320, 420}, 130, 26), kit::Body(Hue::Green, 8));
    });
    return [pond](kit::Surface& s, const MovieClock& c) {
        float t = c.seconds;
        Show(s, pond);
        // Rings spread on the water.
        for (int i = 0; i < 4; ++i) {
            // Four rings 0.8 seconds apart fill the 3.2 second cycle evenly, so one starts afresh
            // as another reaches its full width of about 61 pixels from the centre.
            float age = std::fmod(t + i * 0.8f, 3.2f);
            kit::Outline(
                s,
                kit::Ellipse({100.0f + i * 150, 350.0f + (i % 2) * 50}, 10 + age * 16, 3 + age * 4),
                kit::Shade(Hue::Teal, 13), 1.5f);
        }

        // The fish that is in the air now, if any, and how far along its leap.
        const Leap* flying = nullptr;
        float along = 0;
        for (const Leap& leap : kLeaps) {
            if (t >= leap.start && t < leap.start + kLeapSeconds) {
                flying = &leap;
                along = (t - leap.start) / kLeapSeconds;
            }
        }
        // The last fifth of a leap, about a quarter of a second, is the bite: the fish is no
        // longer drawn and Lumo's pose takes over.
        bool bitten = flying && along > 0.8f;
        if (flying && !bitten) {
            Vec from{320.0f + flying->side * 300, kWater + 20.0f};
            Vec to = kLumoAt + Vec{flying->side * 48.0f, -20};
            // A straight path plus half a sine wave makes the arc. For a leap from the left the
            // path runs from (20, 320) to (272, 352); halfway it is at (146, 336), and the lift of
            // 150 puts the fish at y 186.
            Vec at = kit::Lerp(from, to, along) + Vec{0, -std::sin(along * 3.1416f) * 150};
            cast::Pose fish;
            fish.centre = at;
            fish.scale = 2.0f;
            fish.facing = -flying->side;
            fish.tilt = (along - 0.5f) * 1.2f * -flying->side;
            cast::DrawFish(s, flying->kind, fish);
        }

        // Grolla drifts in from the top right and bumps Lumo at nine seconds.
        float drift = c.Between(7.6f, 9.0f);
        bool dizzy = t > 9.0f && t < 10.6f;
        cast::Pose lumo;
        lumo.centre = kLumoAt + Vec{0, -std::fabs(std::sin(t * 5)) * 6};
        lumo.facing = flying ? flying->side : 0;
        // The mouth opens wide at 0.55 of the leap, while the fish is still coming, and nearly
        // shuts at the bite. The lean starts at the same moment, so both read as one reach for the
        // fish.
        lumo.mouth = flying && along > 0.55f ? (bitten ? 0.2f : 1.0f) : 0;
        lumo.tilt = flying && along > 0.55f ? -flying->side * 0.35f : 0;
        lumo.mood = bitten ? cast::Mood::Excited : cast::Mood::Happy;
        // Comes after the leap's settings so that dizziness overrides mood and tilt.
        if (dizzy) {
            lumo.mood = cast::Mood::Dizzy;
            lumo.tilt = std::sin(t * 9) * 0.35f;
        }
        cast::DrawLumo(s, lumo);
        if (dizzy) {
            for (int i = 0; i < 3; ++i) {
                // Three stars about a third of a turn apart circle a point 62 pixels above Lumo.
                // Scaling their height offset by 0.3 flattens the circle into a halo, 34 pixels
                // out to the sides but only about 10 up and down.
                Vec star = kit::Polar(kLumoAt + Vec{0, -62}, 34, t * 6 + i * 2.1f);
                kit::Draw(
                    s,
                    kit::Star({star.x, kLumoAt.y - 62 + (star.y - kLumoAt.y + 62) * 0.3f}, 9, 4, 5),
                    kit::Body(Hue::Yellow, 11));
            }
        }
        if (t > 7.6f && t < 11.5f) {
            cast::Pose grolla;
            Vec start{700, 60}, bump = kLumoAt + Vec{70, -70}, away{720, 140};
            // The two legs share the point `bump`, so there is no jump at nine seconds when one
            // takes over from the other. Both are eased, which slows Grolla to a stop at the bump
            // before drifting off beyond the right edge.
            grolla.centre = t < 9.0f ? kit::Lerp(start, bump, drift)
                                     : kit::Lerp(bump, away, c.Between(9.0f, 11.5f));
            grolla.mood = cast::Mood::Grumpy;
            grolla.facing = -1;
            grolla.squash = 0.15f * std::sin(t * 8);
            cast::DrawGrolla(s, grolla);
        }

        DrawCaption(s, {0, 10, kStage1Width, 90}, "물고기를 잡아요!", 54, Hue::Orange, t, 0.5f);
        // Waits for the dizzy spell to end at 10.6 seconds, so the rule does not compete with the
        // bump.
        if (t > 10.6f)
            DrawCaption(s, {0, 90, kStage1Width, 140}, "← → 키로 냠냠!", 38, Hue::Sky, t, 10.6f);
    };
}

const FileRegistrar kStage1Movie(kMovieLengths[1].file, MovieMaker(1, Stage1Script));

}  // namespace
}  // namespace datagen::movies
