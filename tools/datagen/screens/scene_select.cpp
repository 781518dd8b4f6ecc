// The hub: a meadow with a winding path past the five stage buttons, and the five function
// buttons on a wooden shelf along the bottom.

#include <string>

#include "kit/random.h"
#include "kit/scenery.h"
#include "kit/text.h"
#include "kit/widgets.h"
#include "pipeline/registry.h"
#include "screens/figures.h"
#include "screens/icons.h"

namespace {

using kit::ButtonState;
using kit::Hue;
using kit::Shade;

using kit::kTwoStates;
// For stages 2 to 5, whose buttons also have a greyed look; stage 1 is drawn with kTwoStates
// instead.
const std::vector<ButtonState> kThreeStates = {ButtonState::Normal, ButtonState::Highlighted,
                                               ButtonState::Greyed};

// Centres of the stage buttons, for the path that joins them.
const kit::Vec kStageSpots[] = {{115, 150}, {243, 185}, {350, 215}, {463, 215}, {575, 235}};

const datagen::PictureRegistrar kHubBackground(
    "data\\SceneSel\\Bkgnd.bmp", [](const manifest::Entry& e, kit::Surface& s) {
        kit::Random rng(e.path);
        kit::DrawDaySky(s, s.Height(), Hue::Sky, 9);
        kit::DrawSun(s, {590, 50}, 28);
        kit::DrawClouds(s, rng, 3, 40, 90);
        kit::DrawNearHill(s, 140, 150, 380, Hue::Leaf, 9);
        kit::DrawNearHill(s, 560, 175, 360, Hue::Green, 10);
        kit::DrawNearHill(s, 330, 300, 560, Hue::Green, 9);
        kit::DrawFlowers(s, rng, 60, {0, 320, 640, 480});
        std::vector<kit::Vec> path = {{20, 120}};
        // Passing 40 rows below each centre brings the path out lower on the buttons instead of
        // behind their middle: {115, 150} becomes {115, 190}. The two extra points carry it past
        // the first and last stage.
        for (kit::Vec v : kStageSpots) path.push_back({v.x, v.y + 40});
        path.push_back({630, 300});
        kit::Draw(s, kit::Curve(path, 16), kit::Flat(Shade(Hue::Cream, 12)));
        // The same curve again, narrower and in another shade, leaves the first pass showing as a
        // border on both sides.
        kit::Fill(s, kit::Curve(path, 9), Shade(Hue::Cream, 14));
        kit::Draw(s, kit::RoundRect(334, 404, 636, 478, 14), kit::Body(Hue::Brown, 9));
        kit::Fill(s, kit::RoundRect(342, 410, 628, 416, 3), Shade(Hue::Brown, 12));
        kit::DrawText(s, 40, 18, "어디로 놀러 갈까요?",
                      {kit::Face::Title, 34, kit::kWhite, Shade(Hue::Sky, 3), 3});
        cast::Pose lumo;
        lumo.centre = {120, 395};
        lumo.scale = 1.0f;
        lumo.mood = cast::Mood::Excited;
        lumo.arms = 0.8f;
        cast::DrawLumo(s, lumo);
    });

void DrawStageButton(kit::Surface& sheet, int stage, const std::vector<ButtonState>& states) {
    // Indexed by stage - 1, so stage must lie between 1 and 5.
    static constexpr Hue kHues[] = {Hue::Sky, Hue::Purple, Hue::Green, Hue::Red, Hue::Gold};
    kit::ButtonLook look = kit::Labelled(kHues[stage - 1], std::to_string(stage) + "단계", 16);
    look.labelBelowIcon = true;
    look.radius = 18;
    look.icon = [stage](kit::Surface& s, kit::Box face, ButtonState state) {
        screens::DrawFigureIn(s, screens::StageFigure(stage),
                              {face.x0 + 6, face.y0 + 2, face.x1 - 6, face.y1},
                              cast::Mood::Excited);
        // Drawn after the figure so that the lock lies on top, in a 26 by 30 box at the upper
        // right corner of the face.
        if (state == ButtonState::Greyed)
            screens::DrawLockIcon(s, {face.x1 - 30, face.y0 + 4, face.x1 - 4, face.y0 + 34});
    };
    kit::DrawButtonSheet(sheet, look, states);
}

const datagen::PictureRegistrar kStage1("data\\SceneSel\\S1Button.bmp",
                                        [](const manifest::Entry&, kit::Surface& s) {
                                            DrawStageButton(s, 1, kTwoStates);
                                        });
const datagen::PictureRegistrar kStages(
    std::vector<std::string>{"data\\SceneSel\\S2Button.bmp", "data\\SceneSel\\S3Button.bmp",
                             "data\\SceneSel\\S4Button.bmp", "data\\SceneSel\\S5Button.bmp"},
    [](const manifest::Entry& e, kit::Surface& s) {
        // "Button.bmp" is ten characters long, so the eleventh from the end is the stage digit:
        // S3Button.bmp gives 3.
        DrawStageButton(s, e.path[e.path.size() - 11] - '0', kThreeStates);
    });

struct FunctionButton {
    const char* path;
    const char* label;
    Hue hue;
    // A plain function pointer, so a lambda in the table may not capture anything. Icons that take
    // a colour are wrapped in such a lambda, which fixes it to white.
    void (*icon)(kit::Surface&, kit::Box);
};

const FunctionButton kFunctions[] = {
    {"data\\SceneSel\\ReplayBtn.bmp", "듣기", Hue::Purple,
     [](kit::Surface& s, kit::Box b) { screens::DrawNoteIcon(s, b, kit::kWhite); }},
    // Pink, so that green Tavi and blue Lumo stand out on it.
    {"data\\SceneSel\\UserSelBtn.bmp", "친구", Hue::Pink, screens::DrawFriendsIcon},
    {"data\\SceneSel\\FuncSetBtn.bmp", "설정", Hue::Gold,
     [](kit::Surface& s, kit::Box b) { screens::DrawGearIcon(s, b, kit::kWhite); }},
    {"data\\SceneSel\\HelpBtn.bmp", "도움말", Hue::Sky,
     [](kit::Surface& s, kit::Box b) { screens::DrawQuestionIcon(s, b, kit::kWhite); }},
    {"data\\SceneSel\\ExitBtn.bmp", "끝", Hue::Red,
     [](kit::Surface& s, kit::Box b) { screens::DrawDoorIcon(s, b); }},
};

void DrawFunctionButton(const FunctionButton& f, kit::Surface& s) {
    kit::ButtonLook look = kit::Labelled(f.hue, f.label, 16);
    look.labelBelowIcon = true;
    // f is an entry of kFunctions, so the reference stays good for as long as the icon may be
    // called.
    look.icon = [&f](kit::Surface& cell, kit::Box face, ButtonState) {
        f.icon(cell, {face.x0 + 4, face.y0 + 2, face.x1 - 4, face.y1});
    };
    kit::DrawButtonSheet(s, look, kTwoStates);
}

const datagen::PictureRegistrar kFunctionButtons(
    [](const manifest::Entry& e) {
        for (const FunctionButton& f : kFunctions) {
            // Swaps the first four characters, data, for Data, so the help entry is met as
            // Data\SceneSel\HelpBtn.bmp. The comparison minds case, and it relies on every path in
            // kFunctions beginning with that four letter folder.
            if (e.path == std::string("Data") + (f.path + 4)) return true;
        }
        return false;
    },
    [](const manifest::Entry& e, kit::Surface& s) {
        for (const FunctionButton& f : kFunctions) {
            // The same comparison as in the test above, repeated to find which entry it was;
            // change both together, or a matched picture is left undrawn.
            if (e.path == std::string("Data") + (f.path + 4)) DrawFunctionButton(f, s);
        }
    });

const datagen::PictureRegistrar kEasy("data\\SceneSel\\Easy.bmp", [](const manifest::Entry&,
                                                                     kit::Surface& s) {
    kit::Draw(s, kit::RoundRect(2, 2, s.Width() - 2, s.Height() - 2, 20), kit::Body(Hue::Leaf, 10));
    // With a radius of 13 the star ends near x = 37, and the caption's box starts at 36 to leave
    // it room.
    kit::Draw(s, kit::Star({24, 23}, 13, 6, 5), kit::Flat(Shade(Hue::Yellow, 10)));
    kit::DrawTextCentred(s, {36, 0, s.Width() - 6, s.Height()}, "쉬운 놀이",
                         {kit::Face::Button, 20, kit::kWhite, Shade(Hue::Leaf, 2), 2});
});

}  // namespace
