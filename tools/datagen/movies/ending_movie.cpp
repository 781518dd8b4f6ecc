// The ending: a night sky full of fireworks over the whole cast, dancing in a row. Everything
// moves in cycles of the movie's own length, so it loops without a seam while its music lasts.

#include <cmath>

#include "cast/cast.h"
#include "kit/gradient.h"
#include "kit/lettering.h"
#include "kit/scenery.h"
#include "movies/movie_lengths.h"
#include "movies/movie_maker.h"
#include "movies/stagecraft.h"

namespace datagen::movies {
namespace {

using kit::Hue;
using kit::Vec;

constexpr int kWidth = 640, kHeight = 480, kGround = 420;
constexpr float kTwoPi = 6.2831853f;

struct Burst {
    Vec at;
    float start;  // seconds into the loop
    Hue hue;
};
constexpr Burst kBursts[] = {{{120, 110}, 0.5f, Hue::Pink},  {{330, 80}, 2.5f, Hue::Yellow},
                             {{520, 130}, 4.5f, Hue::Sky},   {{220, 150}, 6.5f, Hue::Leaf},
                             {{440, 90}, 8.5f, Hue::Orange}, {{150, 70}, 10.5f, Hue::Purple},
                             {{560, 70}, 12.5f, Hue::Rose},  {{340, 140}, 14.0f, Hue::Gold}};

void DrawBurst(kit::Surface& s, const Burst& b, float age) {
    if (age < 0 || age > 1.6f) return;
    float r = 10 + age * 60;
    for (int i = 0; i < 12; ++i) {
        Vec tip = kit::Polar(b.at, r, i * kTwoPi / 12);
        Vec tail = kit::Polar(b.at, r * 0.7f, i * kTwoPi / 12);
        kit::Fill(s, kit::Capsule(tail, tip, 2.5f * (1.6f - age), 1.0f), kit::Shade(b.hue, 12));
        if (age > 0.8f) kit::Fill(s, kit::Star(tip + Vec{0, age * 8}, 4, 1.5f, 4), kit::kWhite);
    }
}

FrameDrawer EndingScript() {
    Layer night = PaintLayer(kWidth, kHeight, [](kit::Surface& s) {
        kit::DrawNightSky(s, kGround, "ending stars");
        kit::DrawHills(s, kGround, Hue::Dusk, "ending hills");
        kit::FillVertical(s, {0, kGround, kWidth, kHeight}, kit::RampGradient(Hue::Green, 4, 6));
    });
    return [night](kit::Surface& s, const MovieClock& c) {
        float loop = c.Progress();  // 0..1 once round the loop
        float t = c.seconds;
        Show(s, night);
        for (const Burst& b : kBursts) DrawBurst(s, b, t - b.start);

        // The rivals in the back row, Lumo and Tavi in front; each dances a whole number of
        // steps per loop.
        for (int i = 0; i < 8; ++i) {
            cast::Rival who = i < 4 ? cast::kStage4Rivals[i] : cast::kStage5Rivals[i - 4];
            cast::Pose rival;
            float phase = loop * kTwoPi * 12 + i;
            rival.centre = {45.0f + i * 78, 310 - std::fabs(std::sin(phase)) * 14};
            rival.scale = 0.55f;
            rival.arms = 0.5f + 0.5f * std::sin(phase);
            rival.mood = cast::Mood::Excited;
            cast::DrawRival(s, who, rival);
        }
        cast::Pose tavi;
        tavi.centre = {390, kGround - 60 - std::fabs(std::sin(loop * kTwoPi * 16)) * 16};
        tavi.scale = 0.8f;
        tavi.arms = 0.5f + 0.5f * std::sin(loop * kTwoPi * 16);
        tavi.mood = cast::Mood::Excited;
        cast::DrawTavi(s, tavi);
        cast::Pose lumo;
        lumo.centre = {260, kGround - 40 - std::fabs(std::sin(loop * kTwoPi * 16 + 1.5f)) * 22};
        lumo.mood = cast::Mood::Singing;
        lumo.mouth = 0.5f + 0.5f * std::sin(loop * kTwoPi * 32);
        lumo.arms = 0.5f + 0.5f * std::sin(loop * kTwoPi * 16 + 1.5f);
        cast::DrawLumo(s, lumo);

        kit::Lettering style{kit::Face::Title, 52, kit::Shade(Hue::Yellow, 13),
                             kit::Shade(Hue::Orange, 8)};
        style.shadow = kit::Shade(Hue::Orange, 3);
        kit::DrawLettering(s, {0, 150, kWidth, 215}, "고마워요! 또 만나요!", style);
    };
}

const FileRegistrar kEnding(kMovieLengths[5].file, MovieMaker(5, EndingScript, Ends::Loop));

}  // namespace
}  // namespace datagen::movies
