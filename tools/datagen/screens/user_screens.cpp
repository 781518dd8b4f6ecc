// The user select (ten stepping stones across a pond, each beside its name plank), its corner
// button and page for grown-ups, and the delete question.

#include <string>

#include "kit/gradient.h"
#include "kit/palette.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "kit/text.h"
#include "kit/widgets.h"
#include "pipeline/registry.h"
#include "screens/icons.h"
#include "screens/panels.h"

namespace {

using kit::ButtonState;
using kit::Hue;
using kit::Shade;

using kit::kTwoStates;

const datagen::PictureRegistrar kSelectBackground(
    "Data\\UserSel\\Bkgnd.bmp", [](const manifest::Entry& e, kit::Surface& s) {
        kit::Random rng(e.path);
        kit::DrawMeadowScene(s, rng, Hue::Sky, -1);
        // The pond with the stones' planks; names and points are written over them by the game,
        // on white labels, so the planks' label areas are white too.
        kit::FillWith(s, kit::RoundRect(236, 30, 632, 462, 40), [](int x, int y) {
            return kit::RampGradient(Hue::Teal, 11, 7).At((y - 30) / 432.0f, x, y);
        });
        for (int i = 0; i < 10; ++i) {
            float y = 50 + 40.0f * i;
            kit::Draw(s, kit::RoundRect(300, y, 608, y + 26, 8), kit::Body(Hue::Brown, 10));
            kit::Fill(s, kit::RoundRect(304, y + 4, 604, y + 22, 5), kit::kWhite);
        }
        kit::DrawText(s, 18, 20, "누가 놀까요?",
                      {kit::Face::Title, 32, kit::kWhite, Shade(Hue::Sky, 3), 3});
        cast::Pose lumo;
        lumo.centre = {110, 360};
        lumo.mood = cast::Mood::Happy;
        lumo.arms = 0.6f;
        cast::DrawLumo(s, lumo);
    });

void Button(const char* path, Hue hue, const char* label, int size) {
    static std::vector<datagen::PictureRegistrar> registrars;
    registrars.emplace_back(path, [hue, label, size](const manifest::Entry&, kit::Surface& s) {
        kit::DrawButtonSheet(s, kit::Labelled(hue, label, size), kTwoStates);
    });
}

const bool kButtons = [] {
    Button("Data\\UserSel\\LoadBtn.bmp", Hue::Green, "불러오기", 20);
    Button("Data\\UserSel\\EntryBtn.bmp", Hue::Sky, "새\n친구", 17);
    Button("Data\\UserSel\\DeleteBtn.bmp", Hue::Orange, "지우기", 17);
    Button("Data\\UserSel\\HelpBtn.bmp", Hue::Sky, "?", 24);
    Button("Data\\UserSel\\ExitBtn.bmp", Hue::Red, "끝", 20);
    Button("Data\\UserEntry\\OKBtn.bmp", Hue::Green, "확인", 22);
    Button("Data\\UserDelete\\MB_YesBtn.bmp", Hue::Green, "네", 20);
    Button("Data\\UserDelete\\MB_NoBtn.bmp", Hue::Orange, "아니요", 18);
    return true;
}();

const datagen::PictureRegistrar kSave("Data\\UserSel\\SaveBtn.bmp", [](const manifest::Entry&,
                                                                       kit::Surface& s) {
    kit::ButtonLook look = kit::Labelled(Hue::Purple, "");
    look.icon = [](kit::Surface& c, kit::Box face, ButtonState) { screens::DrawDiskIcon(c, face); };
    kit::DrawButtonSheet(s, look, kTwoStates);
});

// The grown-ups' corner button: small and quiet beside the children's bright buttons, marked
// with a grown-up and a chart and the word for a guardian.
const datagen::PictureRegistrar kGrownUpsButton(
    "Data\\UserSel\\GrownUpsBtn.bmp", [](const manifest::Entry&, kit::Surface& s) {
        kit::ButtonLook look = kit::Labelled(Hue::Dusk, "");
        look.icon = [](kit::Surface& c, kit::Box face, ButtonState) {
            const int iconWidth = face.Height() + 4;
            screens::DrawGrownUpChartIcon(
                c, {face.x0 + 3, face.y0 + 2, face.x0 + 3 + iconWidth, face.y1 - 2});
            kit::DrawTextCentred(c, {face.x0 + iconWidth + 4, face.y0, face.x1 - 2, face.y1},
                                 "보호자",
                                 {kit::Face::Button, 12, kit::kWhite, Shade(Hue::Dusk, 2), 1});
        };
        kit::DrawButtonSheet(s, look, kTwoStates);
    });

// The grown-ups' page behind what the game draws on it: the title, and two cards, the children's
// list (6, 50)-(634, 254) and the chosen child's charts (6, 258)-(634, 476).
const datagen::PictureRegistrar kGrownUpsPage(
    "Data\\UserSel\\GrownUps.bmp", [](const manifest::Entry&, kit::Surface& s) {
        kit::FillVertical(s, {0, 0, s.Width(), s.Height()}, kit::RampGradient(Hue::Sky, 11, 13));
        screens::DrawGrownUpChartIcon(s, {16, 10, 52, 40});
        kit::DrawText(s, 60, 8, "보호자 화면",
                      {kit::Face::Title, 28, kit::kWhite, Shade(Hue::Sky, 3), 3});
        kit::DrawText(s, 234, 17, "아이를 누르면 단계마다 점수가 보여요",
                      {kit::Face::BodyBold, 16, Shade(Hue::Sky, 2), kit::kWhite, 2});
        kit::DrawCard(s, {6, 50, 634, 254}, Hue::Teal, 14);
        kit::DrawCard(s, {6, 258, 634, 476}, Hue::Purple, 14);
    });

// A stepping stone: normal, selected (a warm glow and Lumo's footprint), pointed at (lighter).
const datagen::PictureRegistrar kStone("Data\\UserSel\\StoneBtn.bmp", [](const manifest::Entry& e,
                                                                         kit::Surface& sheet) {
    for (int state = 0; state < e.cells; ++state) {
        kit::Surface s = sheet.Cell(state, e.cells);
        if (state == 1) kit::Fill(s, kit::Ellipse({24, 20}, 23, 17), Shade(Hue::Yellow, 11));
        kit::Draw(s, kit::Ellipse({24, 21}, 20, 14),
                  kit::Body(state == 1 ? Hue::Gold : Hue::Dusk, state == 2 ? 13 : 11));
        kit::Fill(s, kit::Ellipse({19, 15}, 8, 3.5f),
                  Shade(state == 1 ? Hue::Gold : Hue::Dusk, 14));
        if (state == 1) {
            kit::Fill(s, kit::Ellipse({24, 23}, 6, 5), Shade(Hue::Sky, 8));
            for (int t = -1; t <= 1; ++t)
                kit::Fill(s, kit::Circle({24 + t * 5.0f, 16}, 2.2f), Shade(Hue::Sky, 8));
        }
    }
});

const datagen::PictureRegistrar kSave2("Data\\UserSel\\MB_Save2.bmp", [](const manifest::Entry&,
                                                                         kit::Surface& s) {
    screens::DrawQuestionPanel(s, Hue::Purple, "친구들 기록을 저장할까요?", cast::Peeker::Lumo);
});

// The card around the name on the delete question, at (222, 234) to (417, 252).
void DrawNameCard(kit::Surface& s, const char* title, const char* line, Hue border,
                  cast::Peeker who) {
    kit::Random rng(title);
    kit::DrawMeadowScene(s, rng);
    kit::Vec head{440, 140};
    cast::DrawPeekerHead(s, who, head, 0.8f);
    kit::DrawCard(s, {140, 140, 500, 350}, border);
    cast::DrawPeekerHands(s, who, head, 0.8f);
    kit::DrawTextCentred(s, {150, 150, 490, 196}, title, {kit::Face::Title, 30, Shade(border, 3)});
    kit::DrawTextCentred(s, {150, 192, 490, 226}, line, {kit::Face::BodyBold, 20, kit::kInk});
    kit::Draw(s, kit::RoundRect(216, 228, 423, 258, 6), kit::Flat(Shade(border, 8)));
    kit::Fill(s, kit::RoundRect(221, 233, 418, 253, 2), kit::kWhite);
}

const datagen::PictureRegistrar kDelete("Data\\UserDelete\\Bkgnd.bmp", [](const manifest::Entry&,
                                                                          kit::Surface& s) {
    DrawNameCard(s, "친구 지우기", "이 친구를 지울까요?", Hue::Orange, cast::Peeker::Tavi);
});

}  // namespace
