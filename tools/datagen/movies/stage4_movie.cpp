// Before stage 4: the curtains open on a little theatre and the four rivals step into the
// spotlight one by one, each playing a phrase on its instrument, before Lumo takes the stage.

#include <cmath>
#include <string>

#include "cast/cast.h"
#include "kit/scenery.h"
#include "kit/text.h"
#include "movies/movie_lengths.h"
#include "movies/movie_maker.h"
#include "movies/stagecraft.h"

namespace datagen::movies {
namespace {

using kit::Hue;
using kit::Vec;

constexpr int kStage4Width = 640, kStage4Height = 480, kBoards = 380;
constexpr const char* kKoreanNames[] = {"라쪼", "바르도", "코라", "센나"};

FrameDrawer Stage4Script() {
    Layer theatre = PaintLayer(kStage4Width, kStage4Height,
                               [](kit::Surface& s) { kit::DrawTheatre(s, kBoards, Hue::Purple); });
    // Only as tall as the strip it covers, and kept apart from the theatre because it has to go
    // over the curtains, which are drawn afresh in each frame.
    Layer curtainTop = PaintLayer(kStage4Width, 60, [](kit::Surface& s) { kit::DrawValance(s); });
    return [theatre, curtainTop](kit::Surface& s, const MovieClock& c) {
        float t = c.seconds;
        Show(s, theatre);
        // Spotlight on whoever is playing.
        int turn = std::min(3, int(std::max(0.0f, t - 1.5f) / 2.0f));
        bool allOut = t > 9.5f;
        for (int i = 0; i < 4; ++i) {
            // Each rival comes in during the first 0.6 seconds of its own turn, coming down 40
            // pixels to its place, and stays on stage afterwards.
            float enter = c.Between(1.5f + i * 2.0f, 2.1f + i * 2.0f);
            if (enter <= 0) continue;
            Vec home{110.0f + i * 140, 300};
            // Drawn before the rival so that the pool of light lies beneath it.
            if (!allOut && i == turn)
                kit::Fill(s, kit::Ellipse({home.x, kBoards + 10.0f}, 80, 18),
                          kit::Shade(Hue::Yellow, 12));
            cast::Pose rival;
            rival.centre = {home.x, home.y - (1 - enter) * 40};
            rival.scale = 0.85f;
            rival.facing = 0;
            bool playing = allOut || i == turn;
            rival.mood = playing ? cast::Mood::Excited : cast::Mood::Happy;
            // Steps through 0 to 3 eight times a second. Adding `i` puts the four at different
            // steps when they all play at the end.
            int strike = playing ? int(t * 8 + i) % 4 : 0;
            cast::DrawRivalPlaying(s, cast::kStage4Rivals[i], rival, strike);
            if (!allOut && i == turn) {
                kit::TextStyle name{kit::Face::Title, 30, kit::kWhite, kit::kInk, 3};
                kit::DrawTextCentred(s, {int(home.x) - 70, 400, int(home.x) + 70, 440},
                                     kKoreanNames[i], name);
            }
        }
        if (allOut) {
            cast::Pose lumo;
            float in = c.Between(9.5f, 10.5f);
            // Lumo starts at y 560, below the 480 pixel picture, and rises to 390 within a second.
            lumo.centre = {320, 560 - 170 * in - Hop(std::fmod(t, 0.5f) / 0.5f, 1, 10)};
            lumo.mood = cast::Mood::Excited;
            lumo.scale = 1.2f;
            lumo.arms = 0.8f;
            cast::DrawLumo(s, lumo);
        }
        // The curtains draw apart over the first second and a half.
        float open = c.Between(0.0f, 1.5f);
        // Width of each curtain. Closed it is 360, so the two overlap by 80 pixels in the middle
        // and leave no gap; open, 40 pixels stay visible at either side.
        float half = kStage4Width / 2.0f * (1 - open) + 40;
        kit::Draw(s, kit::RoundRect(-20, -20, half, kStage4Height + 20, 30),
                  kit::Body(Hue::Red, 8));
        kit::Draw(
            s, kit::RoundRect(kStage4Width - half, -20, kStage4Width + 20, kStage4Height + 20, 30),
            kit::Body(Hue::Red, 8));
        // Pasted after the curtains to hide their tops; the caption follows and begins right
        // below, at row 60.
        Show(s, curtainTop);
        DrawCaption(s, {0, 60, kStage4Width, 130}, "라이벌과 한판 연주!", 48, Hue::Gold, t, 1.0f);
    };
}

const FileRegistrar kStage4Movie(kMovieLengths[4].file, MovieMaker(4, Stage4Script));

}  // namespace
}  // namespace datagen::movies
