// The new friend card with its name field, the 한/영 mark beside the field and the big keys
// under it: consonants and vowels (A to Z in 영 mode), 쌍, 띄우기, 한/영 and 지우기.

#include <array>
#include <string>
#include <vector>

#include "cast/cast.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "kit/sheet.h"
#include "kit/text.h"
#include "kit/widgets.h"
#include "pipeline/registry.h"

namespace {

using kit::ButtonState;
using kit::Hue;
using kit::Shade;

// The field at (222, 234) to (417, 252) and the OK button at (259, 282) keep their places; the
// keys fill the board from y 336 down.
const datagen::PictureRegistrar kEntryBackground(
    "Data\\UserEntry\\Bkgnd.bmp", [](const manifest::Entry&, kit::Surface& s) {
        kit::Random rng("새 친구");
        kit::DrawMeadowScene(s, rng);
        const kit::Vec head{446, 104};
        cast::DrawPeekerHead(s, cast::Peeker::Lumo, head, 0.7f);
        kit::DrawCard(s, {150, 100, 490, 334}, Hue::Sky);
        cast::DrawPeekerHands(s, cast::Peeker::Lumo, head, 0.7f);
        kit::DrawTextCentred(s, {160, 112, 480, 156}, "새 친구",
                             {kit::Face::Title, 30, Shade(Hue::Sky, 3)});
        kit::DrawTextCentred(s, {160, 168, 480, 214}, "이름을 써 주세요",
                             {kit::Face::BodyBold, 20, kit::kInk});
        kit::Draw(s, kit::RoundRect(216, 228, 423, 258, 6), kit::Flat(Shade(Hue::Sky, 8)));
        kit::Fill(s, kit::RoundRect(221, 233, 418, 253, 2), kit::kWhite);
        // The wooden board the keys lie on.
        kit::Draw(s, kit::RoundRect(4, 336, 636, 478, 14), kit::Body(Hue::Brown, 10));
        kit::Fill(s, kit::RoundRect(9, 336 + 4, 631, 478 - 3, 10), Shade(Hue::Cream, 13));
    });

// One key: 한 mode, lit, 영 mode, lit.
void DrawKeySheet(kit::Surface& sheet, Hue hue, const std::string& hangul, const std::string& latin,
                  int size) {
    kit::ForEachCell(sheet, 4, [&](kit::Surface& cell, int i) {
        const std::string& label = i < 2 ? hangul : latin;
        kit::DrawButton(cell, kit::Labelled(hue, label, size),
                        i % 2 == 0 ? ButtonState::Normal : ButtonState::Highlighted);
    });
}

const std::array<const char*, 26> kLetters = {"ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ", "ㅇ", "ㅈ",
                                              "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ", "ㅏ", "ㅑ", "ㅓ", "ㅕ",
                                              "ㅗ", "ㅛ", "ㅜ", "ㅠ", "ㅡ", "ㅣ", "ㅐ", "ㅔ"};
// In 영 mode the keys read A to Z row by row across both halves.
constexpr const char* kLatin = "ABCDEFGNOPQRSTHIJKLMUVWXYZ";
constexpr int kConsonants = 14;

std::vector<std::string> LetterKeyPaths() {
    std::vector<std::string> paths;
    for (int i = 1; i <= 26; ++i) {
        paths.push_back("Data\\UserEntry\\Key" + std::string(i < 10 ? "0" : "") +
                        std::to_string(i) + ".bmp");
    }
    return paths;
}

const datagen::PictureRegistrar kLetterKeys(LetterKeyPaths(), [](const manifest::Entry& e,
                                                                 kit::Surface& s) {
    const size_t digits = e.path.find("Key") + 3;
    const int index = std::stoi(e.path.substr(digits, 2)) - 1;
    DrawKeySheet(s, index < kConsonants ? Hue::Sky : Hue::Pink, kLetters[size_t(index)],
                 std::string(1, kLatin[index]), 24);
});

void Key(const char* path, Hue hue, const char* hangul, const char* latin, int size) {
    static std::vector<datagen::PictureRegistrar> registrars;
    registrars.emplace_back(path, [=](const manifest::Entry&, kit::Surface& s) {
        DrawKeySheet(s, hue, hangul, latin, size);
    });
}

const bool kKeys = [] {
    Key("Data\\UserEntry\\KeyDouble.bmp", Hue::Gold, "쌍", "a", 22);
    Key("Data\\UserEntry\\KeySpace.bmp", Hue::Green, "띄우기", "띄우기", 20);
    Key("Data\\UserEntry\\KeyMode.bmp", Hue::Purple, "한/영", "한/영", 20);
    Key("Data\\UserEntry\\KeyErase.bmp", Hue::Orange, "지우기", "지우기", 20);
    return true;
}();

// Beside the field: the mode it types in, 한 or 영.
const datagen::PictureRegistrar kModeMark(
    "Data\\UserEntry\\ModeMark.bmp", [](const manifest::Entry&, kit::Surface& s) {
        kit::ForEachCell(s, 2, [](kit::Surface& cell, int i) {
            kit::DrawButton(
                cell, kit::Labelled(i == 0 ? Hue::Sky : Hue::Orange, i == 0 ? "한" : "영", 14),
                ButtonState::Normal);
        });
    });

}  // namespace
