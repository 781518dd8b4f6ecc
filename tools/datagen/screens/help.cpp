// The two help pictures (hub and user select): a card of short lines, each with the button it
// explains drawn beside it, over the screen (everything around the card is see-through), and
// their round return buttons.

#include <functional>
#include <string>
#include <vector>

#include "kit/text.h"
#include "kit/widgets.h"
#include "pipeline/registry.h"
#include "screens/figures.h"
#include "screens/icons.h"
#include "screens/panels.h"

namespace {

using kit::ButtonState;
using kit::Hue;
using kit::Shade;

// One row of a help card. The text is a borrowed pointer, so it must outlive the row; the callers
// here pass literals.
struct HelpLine {
    Hue hue;
    std::function<void(kit::Surface&, kit::Box)> icon;
    const char* text;
};

// Lays the rows out from the top of the card downwards, giving each the same height whatever the
// length of its text.
void DrawHelp(kit::Surface& s, kit::Box card, const char* title,
              const std::vector<HelpLine>& lines) {
    kit::DrawCard(s, card, Hue::Sky);
    kit::DrawTextCentred(s, {card.x0, card.y0 + 10, card.x1, card.y0 + 54}, title,
                         {kit::Face::Title, 30, Shade(Hue::Sky, 3)});
    // The title takes 60 pixels and 10 stay free at the bottom. The hub card is 420 high with six
    // lines: (420 - 70) / 6 = 58. The list must not be empty, as its size is the divisor.
    int rowHeight = (card.Height() - 70) / int(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        int y = card.y0 + 60 + int(i) * rowHeight;
        // Sized from the row: at a height of 58 the badge is 68 wide and 52 high, leaving 6 pixels
        // between neighbouring badges.
        kit::Box badge{card.x0 + 24, y + 2, card.x0 + 24 + rowHeight + 10, y + rowHeight - 4};
        kit::Draw(s, kit::RoundRect(badge.x0, badge.y0, badge.x1, badge.y1, 10),
                  kit::Flat(Shade(lines[i].hue, 9)));
        // The icon gets the badge less a small margin, 60 by 46 in the hub card, so it does not
        // touch the badge's edge.
        lines[i].icon(s, {badge.x0 + 4, badge.y0 + 3, badge.x1 - 4, badge.y1 - 3});
        // The line's words, one or two lines of them, in the middle of the row.
        kit::TextStyle words{kit::Face::BodyBold, 20, kit::kInk};
        constexpr int kGap = 4;
        int textX0 = badge.x1 + 16, textX1 = card.x1 - 20;
        // Wrapped once just to count the lines. Style and width must match those given to
        // DrawParagraph, or the block would be centred for the wrong number of lines.
        int count = int(kit::WrapText(lines[i].text, words, textX1 - textX0).size());
        // Gaps lie between lines, so two lines add one gap of 4 and a single line adds none.
        int height = count * kit::LineHeight(words) + (count - 1) * kGap;
        int top = y + (rowHeight - height) / 2;
        kit::DrawParagraph(s, {textX0, top, textX1, top + height + 2}, lines[i].text, words, false,
                           kGap);
    }
}

// Fixes the colour, so that an icon function with three parameters fits the two that
// HelpLine::icon passes.
void White(void (*icon)(kit::Surface&, kit::Box, uint8_t), kit::Surface& s, kit::Box b) {
    icon(s, b, kit::kWhite);
}

const datagen::PictureRegistrar kHubHelp("data\\SceneSel\\Help.bmp", [](const manifest::Entry&,
                                                                        kit::Surface& s) {
    // Icons that choose their own colours are passed directly; those that take a colour go through
    // White.
    DrawHelp(
        s, {30, 40, 610, 460}, "이렇게 놀아요",
        {{Hue::Sky,
          [](kit::Surface& c, kit::Box b) { screens::DrawFigureIn(c, screens::Figure::Fish, b); },
          "1~5단계 단추를 눌러 놀이를 골라요."},
         {Hue::Cream, screens::DrawArrowKeys, "← → 키로 박자에 맞춰 눌러요."},
         {Hue::Purple, [](kit::Surface& c, kit::Box b) { White(screens::DrawNoteIcon, c, b); },
          "듣기: 지나온 단계의 노래를 다시 들어요."},
         {Hue::Pink, screens::DrawFriendsIcon, "친구: 다른 친구로 바꿔요."},
         {Hue::Gold, [](kit::Surface& c, kit::Box b) { White(screens::DrawGearIcon, c, b); },
          "설정: 영상 보기, 놀이 방법(쉽게·보통),\n끝난 연주 다시 보기, 소리 크기를 정해요."},
         {Hue::Red, screens::DrawDoorIcon, "끝: 오늘 놀이를 마쳐요."}});
});

const datagen::PictureRegistrar kUserHelp("Data\\UserSel\\Help.bmp", [](const manifest::Entry&,
                                                                        kit::Surface& s) {
    // Five rows in a card 380 high: (380 - 70) / 5 = 62 pixels each, a little taller than in the
    // hub card.
    DrawHelp(
        s, {30, 30, 610, 410}, "친구 고르기",
        {{Hue::Dusk,
          [](kit::Surface& c, kit::Box b) {
              // A plain ellipse stands for the stone; its radii of 0.45 and 0.35 of the box keep
              // it inside the badge.
              kit::Draw(c,
                        kit::Ellipse({(b.x0 + b.x1) / 2.0f, (b.y0 + b.y1) / 2.0f},
                                     b.Width() * 0.45f, b.Height() * 0.35f),
                        kit::Body(Hue::Dusk, 11));
          },
          "돌을 눌러 내 이름을 골라요."},
         {Hue::Green, [](kit::Surface& c, kit::Box b) { White(screens::DrawPlayIcon, c, b); },
          "불러오기: 고른 친구로 놀아요."},
         {Hue::Sky, [](kit::Surface& c, kit::Box b) { White(screens::DrawPlusIcon, c, b); },
          "새 친구: 빈 돌에 새 이름을 써요."},
         {Hue::Orange, [](kit::Surface& c, kit::Box b) { White(screens::DrawMinusIcon, c, b); },
          "지우기: 고른 친구를 지워요."},
         {Hue::Purple, screens::DrawDiskIcon, "저장: 친구들 기록을 저장해요."}});
});

kit::ButtonLook BackButton() {
    kit::ButtonLook look = kit::Labelled(Hue::Blue, "");
    look.radius = 100;
    // The button state is ignored, so the arrow looks the same in both cells and the change
    // between them must come from the button itself.
    look.icon = [](kit::Surface& s, kit::Box face, ButtonState) {
        screens::DrawArrowIcon(s, face, kit::kWhite, true);
    };
    return look;
}

// Both screens share one maker, so their return buttons cannot drift apart. Naming the vector type
// selects the constructor that takes a list of paths.
const datagen::PictureRegistrar kReturns(
    std::vector<std::string>{"data\\SceneSel\\HelpReturn.bmp", "Data\\UserSel\\HelpReturn.bmp"},
    [](const manifest::Entry&, kit::Surface& s) {
        kit::DrawButtonSheet(s, BackButton(), {ButtonState::Normal, ButtonState::Highlighted});
    });

}  // namespace
