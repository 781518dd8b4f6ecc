// The settings card of the hub (movies, easy play, replay, volume) with its buttons, and the
// card that offers normal play once the easy course is done.

#include <string>

#include "kit/text.h"
#include "kit/widgets.h"
#include "pipeline/registry.h"
#include "screens/icons.h"
#include "screens/panels.h"

namespace {

using kit::ButtonState;
using kit::Hue;
using kit::Shade;

const std::vector<ButtonState> kOptionStates = {ButtonState::Normal, ButtonState::Highlighted,
                                                ButtonState::Selected};
using kit::kTwoStates;

// The panel stands at (105, 0); its rows line up with the buttons the hub lays over it.
const datagen::PictureRegistrar kPanel("data\\SceneSel\\MB_FuncSet.bmp", [](const manifest::Entry&,
                                                                            kit::Surface& s) {
    kit::Box card = screens::DrawPeekingCard(s, Hue::Gold, cast::Peeker::Lumo, 0.85f);
    kit::DrawTextCentred(s, {card.x0, card.y0 + 12, card.x1, card.y0 + 56}, "설정",
                         {kit::Face::Title, 32, Shade(Hue::Gold, 3)});
    kit::TextStyle label{kit::Face::BodyBold, 22, kit::kInk};
    const char* rows[] = {"영상 보기", "놀이 방법", "다시 보기"};
    // Rows are 62 high with gaps of 8: 112 to 174, 182 to 244, 252 to 314. Captions keep to x
    // below 142, which leaves the rest of each row for buttons.
    for (int i = 0; i < 3; ++i) {
        kit::Draw(s, kit::RoundRect(16, 112 + i * 70.0f, 414, 174 + i * 70.0f, 14),
                  kit::Flat(Shade(Hue::Cream, 12)));
        kit::DrawTextCentred(s, {18, 112 + i * 70, 142, 174 + i * 70}, rows[i], label);
    }
    kit::Draw(s, kit::RoundRect(16, 326, 414, 440, 14), kit::Flat(Shade(Hue::Cream, 12)));
    kit::DrawTextCentred(s, {18, 330, 142, 390}, "소리 크기", label);
});

// Registers one option button with three looks. The label is captured as a pointer, so it must
// stay valid until the picture is drawn, as a string literal does.
void Option(const char* path, Hue hue, const char* label) {
    // Local and static, so the list is built on the first call and keeps its registrars until the
    // program ends.
    static std::vector<datagen::PictureRegistrar> registrars;
    registrars.emplace_back(path, [hue, label](const manifest::Entry&, kit::Surface& s) {
        kit::DrawButtonSheet(s, kit::Labelled(hue, label, 18), kOptionStates);
    });
}

// The variable exists for its initialiser, which runs the four calls while the file's globals are
// being set up; a further option button needs another call here.
const bool kOptions = [] {
    Option("data\\SceneSel\\MB_LookBtn.bmp", Hue::Green, "켜기");
    Option("data\\SceneSel\\MB_NolookBtn.bmp", Hue::Orange, "끄기");
    Option("data\\SceneSel\\MB_EasyBtn.bmp", Hue::Leaf, "쉽게");
    Option("data\\SceneSel\\MB_NormalBtn.bmp", Hue::Sky, "보통");
    return true;
}();

kit::ButtonLook IconButton(Hue hue, void (*icon)(kit::Surface&, kit::Box, uint8_t)) {
    kit::ButtonLook look = kit::Labelled(hue, "");
    // Adds the white colour that icon functions of this signature expect. The pointer is captured
    // by value because the look is returned and used after this function has ended.
    look.icon = [icon](kit::Surface& s, kit::Box face, ButtonState) { icon(s, face, kit::kWhite); };
    return look;
}

const datagen::PictureRegistrar kUp("data\\SceneSel\\MB_Play1.bmp", [](const manifest::Entry&,
                                                                       kit::Surface& s) {
    kit::DrawButtonSheet(s, IconButton(Hue::Sky, screens::DrawPlusIcon), kTwoStates);
});
const datagen::PictureRegistrar kDown("data\\SceneSel\\MB_Play2.bmp", [](const manifest::Entry&,
                                                                         kit::Surface& s) {
    kit::DrawButtonSheet(s, IconButton(Hue::Sky, screens::DrawMinusIcon), kTwoStates);
});

// Seven bars growing left to right; cell n lights n + 1 of them.
const datagen::PictureRegistrar kGauge(
    "data\\SceneSel\\MB_VolumeNo.bmp", [](const manifest::Entry& e, kit::Surface& sheet) {
        // Cell 0 lights one bar and cell 6 all seven; cells beyond that would look like cell 6.
        for (int level = 0; level < e.cells; ++level) {
            kit::Surface s = sheet.Cell(level, e.cells);
            for (int bar = 0; bar < 7; ++bar) {
                // Bars are 6 wide with 1.3 between them and share a foot at row 46. The first is 6
                // high, the last 36 (top = 40 - 30 = 10).
                float x = 3 + bar * 7.3f, top = 40 - bar * 5.0f;
                // The hue goes with the bar and not the level: three green, two yellow, two
                // orange. At level 3 the lit ones are three green and one yellow.
                Hue hue = bar < 3 ? Hue::Green : (bar < 5 ? Hue::Yellow : Hue::Orange);
                uint8_t color = bar <= level ? Shade(hue, 9) : kit::Grey(11);
                kit::Paint paint = kit::Flat(color);
                paint.outlineWidth = 1.5f;
                kit::Draw(s, kit::RoundRect(x, top, x + 6, 46, 2), paint);
            }
        }
    });

const datagen::PictureRegistrar kSettingsReturn(
    "data\\SceneSel\\MB_ReturnBtn.bmp", [](const manifest::Entry&, kit::Surface& s) {
        kit::DrawButtonSheet(s, kit::Labelled(Hue::Blue, "돌아가기", 18), kTwoStates);
    });

const datagen::PictureRegistrar kEasyDone(
    "data\\SceneSel\\MB_EasyMode.bmp", [](const manifest::Entry&, kit::Surface& s) {
        // The 0 leaves the end of the message area to the panel, and 22 replaces its default text
        // size of 24.
        screens::DrawQuestionPanel(s, Hue::Leaf,
                                   "쉬운 놀이를 끝까지 했어요!\n이제 보통 놀이로 놀아요.",
                                   cast::Peeker::Tavi, 0, 22);
    });

}  // namespace
