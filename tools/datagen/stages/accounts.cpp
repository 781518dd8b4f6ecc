// The still pages before stages 4 and 5: the score account that opens each stage with its four
// rivals, and the listening page before every course with its play buttons.

#include <string>

#include "cast/cast.h"
#include "kit/lettering.h"
#include "kit/scenery.h"
#include "kit/text.h"
#include "kit/widgets.h"
#include "pipeline/registry.h"

namespace {

using kit::ButtonState;
using kit::Hue;
using kit::Shade;

// The rivals' names as the child reads them, in the order of cast::Rival.
const char* KoreanName(cast::Rival who) {
    constexpr const char* kNames[] = {"라쪼", "바르도", "코라",   "센나",
                                      "밈시", "퀼로",   "덤브로", "지비"};
    return kNames[static_cast<int>(who)];
}

void DrawStageOpening(kit::Surface& s, int stage) {
    const auto& rivals = stage == 4 ? cast::kStage4Rivals : cast::kStage5Rivals;
    if (stage == 4)
        kit::DrawEveningSky(s, 330);
    else
        kit::DrawNightSky(s, 330, "score account 5");
    kit::DrawHills(s, 330, stage == 4 ? Hue::Green : Hue::Dusk, "score account hills");
    kit::DrawMeadow(s, 320, 480);
    kit::Lettering title{kit::Face::Title, 46, Shade(Hue::Yellow, 13), Shade(Hue::Orange, 8)};
    title.shadow = Shade(Hue::Orange, 3);
    kit::DrawLettering(s, {0, 14, 640, 80},
                       stage == 4 ? "4단계: 라이벌과 한판 연주!" : "5단계: 신나는 잼 세션!", title);
    for (int i = 0; i < 4; ++i) {
        cast::Pose p;
        p.centre = {95.0f + i * 150, 260};
        p.scale = 0.9f;
        p.mood = cast::Mood::Excited;
        cast::DrawRivalPlaying(s, rivals[i], p, i % 4);
    }
    kit::TextStyle hint{kit::Face::Button, 24, kit::kWhite, kit::kInk, 3};
    kit::DrawTextCentred(s, {0, 360, 640, 420}, "네 친구와 차례로 연주해요. 준비됐나요?", hint);
}

// A listening page: the course's rival on the left, its place behind, the buttons on the right.
void DrawSessionPage(kit::Surface& s, cast::Rival who, int stage) {
    kit::DrawDaySky(s, 480);
    kit::Draw(s, kit::Circle({160, 250}, 150), kit::Flat(Shade(cast::RivalHue(who), 12)));
    kit::DrawMeadow(s, 400, 480);
    cast::Pose p;
    p.centre = {160, 280};
    p.scale = 1.3f;
    p.mood = cast::Mood::Happy;
    cast::DrawRivalPlaying(s, who, p, 0);
    kit::Lettering name{kit::Face::Title, 40, Shade(cast::RivalHue(who), 13),
                        Shade(cast::RivalHue(who), 7)};
    kit::DrawLettering(s, {20, 20, 320, 80}, KoreanName(who), name);
    kit::TextStyle hint{kit::Face::Body, 20, kit::kInk};
    kit::DrawCard(s, {330, 330, 620, 460}, cast::RivalHue(who));
    kit::DrawParagraph(s, {346, 346, 606, 450},
                       stage == 4 ? "버튼을 눌러 루모와 친구의 연주를 들어 보세요. 준비되면 출발!"
                                  : "친구의 연주를 들어 보세요. 박자에 맞춰 자유롭게 쳐요!",
                       hint, false, 6);
}

datagen::PictureMaker Buttons(Hue hue, const std::string& label, std::vector<ButtonState> states) {
    return [=](const manifest::Entry&, kit::Surface& sheet) {
        kit::DrawButtonSheet(sheet, kit::Labelled(hue, label), states);
    };
}

const std::vector<ButtonState> kTwo = {ButtonState::Normal, ButtonState::Highlighted};
const std::vector<ButtonState> kPlay = {ButtonState::Normal, ButtonState::Highlighted,
                                        ButtonState::Pressed};

std::vector<datagen::PictureRegistrar> RegisterSessionPages() {
    std::vector<datagen::PictureRegistrar> out;
    for (int stage = 4; stage <= 5; ++stage) {
        const auto& rivals = stage == 4 ? cast::kStage4Rivals : cast::kStage5Rivals;
        for (int i = 0; i < 4; ++i) {
            cast::Rival who = rivals[i];
            std::string page =
                "Data\\SessionAccount\\S" + std::to_string(stage) + "S" + std::to_string(i + 1);
            out.emplace_back(page + "_Bkgnd.bmp",
                             [who, stage](const manifest::Entry&, kit::Surface& s) {
                                 DrawSessionPage(s, who, stage);
                             });
            out.emplace_back(
                page + "_Btn.bmp",
                Buttons(cast::RivalHue(who), std::string(KoreanName(who)) + "\n연주 듣기", kPlay));
        }
    }
    return out;
}

const datagen::PictureRegistrar kOpening4("Data\\SceneAccount\\Bkgnd4.bmp",
                                          [](const manifest::Entry&, kit::Surface& s) {
                                              DrawStageOpening(s, 4);
                                          });
const datagen::PictureRegistrar kOpening5("Data\\SceneAccount\\Bkgnd5.bmp",
                                          [](const manifest::Entry&, kit::Surface& s) {
                                              DrawStageOpening(s, 5);
                                          });
const datagen::PictureRegistrar kOk("Data\\SceneAccount\\OKBtn.bmp",
                                    Buttons(Hue::Green, "좋아!", kTwo));
const datagen::PictureRegistrar kLumoPart("Data\\SessionAccount\\LumoPlayBtn1.bmp",
                                          Buttons(Hue::Sky, "루모\n연주 듣기", kPlay));
const datagen::PictureRegistrar kBothParts("Data\\SessionAccount\\SessionPlayBtn.bmp",
                                           Buttons(Hue::Purple, "함께\n연주 듣기", kPlay));
const datagen::PictureRegistrar kRun("Data\\SessionAccount\\RunBtn.bmp",
                                     Buttons(Hue::Orange, "출발!", kTwo));
const std::vector<datagen::PictureRegistrar> kSessionPages = RegisterSessionPages();

}  // namespace
