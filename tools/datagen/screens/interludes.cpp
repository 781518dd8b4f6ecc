// The pictures between the playable parts: the curtain around the opening movie, the stills
// behind the stage movies, the ending picture with the whole cast, and the two walking
// animations of stage 3 with their backgrounds.

#include <cmath>
#include <cstdio>
#include <string>

#include "kit/gradient.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "kit/text.h"
#include "pipeline/registry.h"
#include "screens/figures.h"

namespace {

using kit::Hue;
using kit::Shade;

const datagen::PictureRegistrar kOpening(
    "Data\\SceneLiaison\\BkgndOP.bmp", [](const manifest::Entry&, kit::Surface& s) {
        kit::FillVertical(s, {0, 0, 640, 480}, kit::RampGradient(Hue::Purple, 3, 6));
        // Red curtains drawn back from a stage whose opening holds the movie (64, 48)-(576, 432).
        for (int side = -1; side <= 1; side += 2) {
            // Four folds per side step inwards from the picture's edge: x is 6, 20, 34, 48 on the
            // left and 634, 620, 606, 592 on the right. A radius of 10 at a spacing of 14 makes
            // neighbours overlap.
            for (int fold = 0; fold < 4; ++fold) {
                float x = side < 0 ? 6 + fold * 14.0f : 634 - fold * 14.0f;
                kit::Draw(s, kit::Capsule({x, -10}, {x + side * -4.0f, 490}, 10),
                          kit::Body(Hue::Red, 8 + fold % 2));
            }
        }
        kit::Draw(s, kit::RoundRect(40, -20, 600, 40, 12), kit::Body(Hue::Red, 9));
        // Gold goes down first and reaches 6 pixels beyond the black on every side; what the black
        // leaves uncovered is the frame.
        kit::Draw(s, kit::RoundRect(58, 42, 582, 438, 8), kit::Flat(Shade(Hue::Gold, 9)));
        kit::Fill(s, kit::RoundRect(64, 48, 576, 432, 4), kit::kInk);
        kit::Draw(s, kit::RoundRect(40, 440, 600, 490, 10), kit::Body(Hue::Brown, 8));
    });

const datagen::PictureRegistrar kStageStills(
    std::vector<std::string>{"Data\\SceneLiaison\\Bkgnd1.bmp", "Data\\SceneLiaison\\Bkgnd2.bmp",
                             "Data\\SceneLiaison\\Bkgnd3.bmp", "Data\\SceneLiaison\\Bkgnd4.bmp",
                             "Data\\SceneLiaison\\Bkgnd5.bmp"},
    [](const manifest::Entry& e, kit::Surface& s) {
        // The digit stands just before the four characters of ".bmp", so Bkgnd3.bmp gives 3. It
        // indexes kSkies less one, so a path added to the list must end in a digit from 1 to 5.
        int stage = e.path[e.path.size() - 5] - '0';
        static constexpr Hue kSkies[] = {Hue::Sky, Hue::Purple, Hue::Leaf, Hue::Orange, Hue::Gold};
        kit::Random rng(e.path);
        kit::DrawMeadowScene(s, rng, kSkies[stage - 1]);
        screens::DrawFigureIn(s, screens::StageFigure(stage), {380, 180, 600, 420},
                              cast::Mood::Excited);
        screens::DrawFigureIn(s, screens::Figure::Lumo, {60, 250, 260, 440}, cast::Mood::Excited,
                              1.0f);
        kit::DrawTextCentred(s, {0, 60, 640, 150}, std::to_string(stage) + "단계",
                             {kit::Face::Title, 64, kit::kWhite, Shade(kSkies[stage - 1], 3), 4});
    });

const datagen::PictureRegistrar kEnding("Data\\Binary\\t3.bmp", [](const manifest::Entry& e,
                                                                   kit::Surface& s) {
    kit::Random rng(e.path);
    kit::DrawDaySky(s, s.Height(), Hue::Sky, 8);
    kit::DrawRainbow(s, {320, 470}, 330, 17);
    kit::DrawClouds(s, rng, 4, 40, 110);
    kit::DrawNearHill(s, 320, 330, 560, Hue::Green, 9);
    kit::DrawFlowers(s, rng, 50, {0, 400, 640, 480});
    const screens::Figure back[] = {screens::Figure::Razzo,  screens::Figure::Vardo,
                                    screens::Figure::Corra,  screens::Figure::Senna,
                                    screens::Figure::Mimsi,  screens::Figure::Quillo,
                                    screens::Figure::Dumbro, screens::Figure::Zibbi};
    // Eight boxes 76 wide stand edge to edge from x = 20 to 628. The row is drawn before Tavi,
    // whose box starts 40 rows above its lower edge and so comes out in front.
    for (int i = 0; i < 8; ++i) {
        float x = 20 + i * 76.0f;
        screens::DrawFigureIn(s, back[i], {int(x), 210, int(x) + 76, 330}, cast::Mood::Excited,
                              0.9f);
    }
    screens::DrawFigureIn(s, screens::Figure::Tavi, {330, 290, 450, 470}, cast::Mood::Excited,
                          1.0f);
    screens::DrawFigureIn(s, screens::Figure::Lumo, {190, 330, 330, 470}, cast::Mood::Excited,
                          1.0f);
    screens::DrawFigureIn(s, screens::Figure::Grolla, {480, 390, 560, 470}, cast::Mood::Happy);
    kit::DrawTextCentred(s, {0, 120, 640, 200}, "모두 모두 잘했어요!",
                         {kit::Face::Title, 48, kit::kWhite, Shade(Hue::Red, 4), 4});
});

// Lumo and Tavi walk along a path from one course to the next; the second walk is at sunset.
void DrawWalk(kit::Surface& s, bool evening, float t, int frame) {
    // The seed depends on the time of day and not on the frame, so every frame draws the same
    // clouds and flowers; seeding by path would make them jump about during the walk.
    kit::Random rng(evening ? "walk evening" : "walk day");
    float w = float(s.Width()), h = float(s.Height());
    // Places are fractions of the picture's width and height, while sizes are given for a 640 wide
    // picture and scaled by k: at width 320 the sun's radius of 26 becomes 13.
    float k = w / 640.0f;
    if (evening)
        kit::DrawEveningSky(s, s.Height());
    else
        kit::DrawDaySky(s, s.Height(), Hue::Sky, 9);
    kit::DrawSun(s, {w * 0.8f, h * (evening ? 0.45f : 0.16f)}, 26 * k);
    kit::DrawClouds(s, rng, 3, h * 0.08f, h * 0.25f);
    kit::DrawNearHill(s, w * 0.25f, h * 0.5f, w * 0.6f, Hue::Leaf, evening ? 7 : 9);
    kit::DrawNearHill(s, w * 0.8f, h * 0.55f, w * 0.5f, Hue::Green, evening ? 7 : 10);
    kit::Draw(s, kit::RoundRect(-20, h * 0.74f, w + 20, h * 0.86f, 8 * k),
              kit::Flat(Shade(Hue::Cream, evening ? 11 : 13)));
    kit::DrawFlowers(s, rng, int(30 * k), {0, int(h * 0.88f), s.Width(), s.Height()});
    // The absolute value turns each half wave into a hop from 0 to 1 and back, a little over five
    // frames long: frames 0, 3 and 5 give about 0, 0.97 and 0.14.
    float hop = std::abs(std::sin(frame * 0.6f));
    cast::Pose tavi;
    tavi.scale = 0.5f * k;
    tavi.centre = {w * (0.05f + 0.8f * t), h * 0.66f - hop * 6 * k};
    tavi.step = frame * 1.2f;
    tavi.mood = cast::Mood::Excited;
    tavi.arms = hop;
    cast::DrawTavi(s, tavi);
    cast::Pose lumo;
    lumo.scale = 0.55f * k;
    // Lumo keeps 0.11 of the width ahead of Tavi: as t goes from 0 to 1, Tavi moves from 0.05 to
    // 0.85 and Lumo from 0.16 to 0.96. Subtracting the hop lifts a figure, since rows count
    // downwards.
    lumo.centre = {w * (0.16f + 0.8f * t), h * 0.74f - hop * 10 * k};
    lumo.step = frame * 1.2f + 1.5f;
    lumo.squash = hop < 0.2f ? 0.5f : -0.2f;
    lumo.mood = cast::Mood::Excited;
    lumo.arms = 1 - hop;
    cast::DrawLumo(s, lumo);
}

bool IsWalk(const manifest::Entry& e, const char* folder) {
    // Searching backwards from position 0 can match only there, so this is a prefix test. The
    // closing backslash keeps out folders with longer names.
    return e.path.rfind(std::string("Data\\Scene3\\Anime\\") + folder + "\\", 0) == 0;
}

const datagen::PictureRegistrar kFirstWalk(
    [](const manifest::Entry& e) { return IsWalk(e, "1to2"); },
    [](const manifest::Entry& e, kit::Surface& s) {
        int frame = 0;
        // Reads the three characters before ".bmp": 015.bmp gives 15. When they are not a number,
        // as in a name ending in Bkgnd.bmp, nothing is stored and frame keeps the 0 it was set to.
        std::sscanf(e.path.c_str() + e.path.size() - 7, "%3d", &frame);
        bool background = e.path.find("Bkgnd") != std::string::npos;
        // Frame 15 gives t = 0.5, halfway through the walk. A background is painted as the moment
        // t = 0.
        DrawWalk(s, false, background ? 0 : frame / 30.0f, background ? 0 : frame);
    });
const datagen::PictureRegistrar kSecondWalk(
    [](const manifest::Entry& e) { return IsWalk(e, "2to3"); },
    [](const manifest::Entry& e, kit::Surface& s) {
        int frame = 0;
        std::sscanf(e.path.c_str() + e.path.size() - 7, "%3d", &frame);
        bool background = e.path.find("Bkgnd") != std::string::npos;
        DrawWalk(s, true, background ? 0 : frame / 30.0f, background ? 0 : frame);
    });

}  // namespace
