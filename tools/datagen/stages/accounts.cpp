// The still pages before stages 4 and 5: the score account that opens each stage with its four
// rivals, and the listening page before every course with its play buttons.

#include <string>

#include "cast/cast.h"
#include "kit/lettering.h"
#include "kit/scenery.h"
#include "kit/shapes.h"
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

// What Lumo tells the child before each stage, and on each listening page.
constexpr const char* kStageWords[2] = {
    "친구가 먼저 연주해요.\n그다음은 루모 차례!\n음표가 노란 줄에 오면 ← → 키!",
    "이번에는 음표 줄이 없어요.\n음악을 잘 듣고\n박자에 맞춰 ← → 키를 눌러요!",
};
constexpr const char* kListeningWords[2] = {
    "버튼을 눌러 연주를 들어 봐요.\n누가 어떻게 치는지 잘 들어요.\n준비되면 출발!",
    "친구의 연주를 들어 봐요.\n그다음 함께 마음껏 쳐요.\n준비되면 출발!",
};

cast::Pose LumoPose(kit::Vec centre, float scale) {
    cast::Pose p;
    p.centre = centre;
    p.scale = scale;
    p.mood = cast::Mood::Singing;
    p.mouth = 0.6f;
    p.arms = 0.8f;
    return p;
}

// The stage's opening: its title, Lumo telling the child what to do, the four friends to play
// with, and the OK button the game lays at (285, 433).
void DrawStageOpening(kit::Surface& s, int stage) {
    const auto& rivals = stage == 4 ? cast::kStage4Rivals : cast::kStage5Rivals;
    if (stage == 4)
        kit::DrawEveningSky(s, 300);
    else
        kit::DrawNightSky(s, 300, "score account 5");
    kit::DrawHills(s, 300, stage == 4 ? Hue::Green : Hue::Dusk, "score account hills");
    kit::DrawMeadow(s, 290, 480);
    kit::Lettering title{kit::Face::Title, 44, Shade(Hue::Yellow, 13), Shade(Hue::Orange, 8)};
    title.shadow = Shade(Hue::Orange, 3);
    kit::DrawLettering(s, {0, 10, 640, 70},
                       stage == 4 ? "4단계: 라이벌과 한판 연주!" : "5단계: 신나는 잼 세션!", title);
    cast::DrawLumo(s, LumoPose({110, 330}, 1.3f));
    kit::DrawSpeechBubble(s, {220, 84, 626, 228}, {150, 262}, stage == 4 ? Hue::Orange : Hue::Blue,
                          kStageWords[stage - 4], 24);
    for (int i = 0; i < 4; ++i) {
        cast::Pose p;
        p.centre = {270.0f + i * 105, 330};
        p.scale = 0.62f;
        p.mood = cast::Mood::Excited;
        cast::DrawRivalPlaying(s, rivals[i], p, i % 4);
    }
}

// A listening page: the course's rival with Lumo on the left, the play buttons on the right
// (the game lays them from (353, 67) down to (553, 303), the run button at (558, 13)), and
// below them what to do.
void DrawSessionPage(kit::Surface& s, cast::Rival who, int stage) {
    kit::DrawDaySky(s, 480);
    kit::Draw(s, kit::Circle({160, 240}, 140), kit::Flat(Shade(cast::RivalHue(who), 12)));
    kit::DrawMeadow(s, 390, 480);
    cast::Pose p;
    p.centre = {170, 260};
    p.scale = 1.2f;
    p.mood = cast::Mood::Happy;
    cast::DrawRivalPlaying(s, who, p, 0);
    cast::DrawLumo(s, LumoPose({70, 410}, 0.75f));
    kit::Lettering name{kit::Face::Title, 40, Shade(cast::RivalHue(who), 13),
                        Shade(cast::RivalHue(who), 7)};
    kit::DrawLettering(s, {20, 16, 320, 76}, KoreanName(who), name);
    kit::DrawSpeechBubble(s, {316, 322, 630, 466}, {262, 360}, cast::RivalHue(who),
                          kListeningWords[stage - 4], 21);
}

datagen::PictureMaker Buttons(Hue hue, const std::string& label, std::vector<ButtonState> states,
                              int textSize = 0) {
    return [=](const manifest::Entry&, kit::Surface& sheet) {
        kit::DrawButtonSheet(sheet, kit::Labelled(hue, label, textSize), states);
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
                                    Buttons(Hue::Green, "좋아!", kTwo, 26));
const datagen::PictureRegistrar kLumoPart("Data\\SessionAccount\\LumoPlayBtn1.bmp",
                                          Buttons(Hue::Sky, "루모\n연주 듣기", kPlay));
const datagen::PictureRegistrar kBothParts("Data\\SessionAccount\\SessionPlayBtn.bmp",
                                           Buttons(Hue::Purple, "함께\n연주 듣기", kPlay));
const datagen::PictureRegistrar kRun("Data\\SessionAccount\\RunBtn.bmp",
                                     Buttons(Hue::Orange, "출발!", kTwo, 24));
const std::vector<datagen::PictureRegistrar> kSessionPages = RegisterSessionPages();

}  // namespace
