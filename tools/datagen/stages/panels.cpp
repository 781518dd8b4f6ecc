// The panels laid over the play screens: the yes and no buttons, the explanation of each of the
// first three stages, the key reminders after a long pause, the replay questions and badge, and
// the wallpaper gifts. Every panel is a cream card with a friend peeking over its edge; the
// buttons (drawn as sprites of their own) go where the empty space is left for them.

#include "screens/panels.h"

#include <string>

#include "cast/cast.h"
#include "kit/keycaps.h"
#include "kit/text.h"
#include "pipeline/registry.h"

namespace {

using kit::Box;
using kit::Hue;
using kit::Shade;
using kit::Vec;

// The shared peeking card, placed at `card` within the picture (the peeker's strip above it).
Box PeekingCard(kit::Surface& s, Box card, Hue border, cast::Peeker who, float peekX) {
    // The area reaches kPeekRoom above the card, so a card's y0 must be at least that large for
    // the peeker's strip to lie within the picture.
    Box area{card.x0, card.y0 - screens::kPeekRoom, card.x1, card.y1};
    kit::Surface sub = s.Sub(area);
    // The peeker's place is handed on as a fraction of the card's width. A card from x 40 to 600
    // with peekX 520 gives (520 - 40) / 560, about 0.86.
    Box inner = screens::DrawPeekingCard(sub, border, who, (peekX - area.x0) / area.Width());
    // The inner box comes back measured from the sub-surface's corner; adding the area's corner
    // turns it into picture coordinates again.
    return {inner.x0 + area.x0, inner.y0 + area.y0, inner.x1 + area.x0, inner.y1 + area.y0};
}

kit::TextStyle Question(int size = 24) {
    return {kit::Face::Button, size, kit::kInk};
}
kit::TextStyle BodyText(int size = 19) {
    return {kit::Face::Body, size, kit::kInk};
}

// A small question card: the words above, the buttons' row left free below.
datagen::PictureMaker QuestionPanel(Hue border, const char* words, int buttonsTop) {
    // The capture copies the pointer, not the text, so the words must outlive the maker. The
    // string literals passed in this file do, but the buffer of a temporary string would not.
    return [=](const manifest::Entry&, kit::Surface& s) {
        screens::DrawQuestionPanel(s, border, words, cast::Peeker::Lumo, buttonsTop - 4);
    };
}

// The key reminder after twenty seconds without a press: the words inside the card, the keys to
// press on either side of the yes button the game lays at (115, 101).
void DrawKeyReminder1(const manifest::Entry&, kit::Surface& s) {
    Box card{4, 34, s.Width() - 4, s.Height() - 4};
    PeekingCard(s, card, Hue::Orange, cast::Peeker::Lumo, s.Width() * 0.8f);
    kit::DrawTextCentred(s, {card.x0 + 12, card.y0 + 10, card.x1 - 12, card.y0 + 38},
                         "쉬고 있었나요?", Question(22));
    kit::DrawTextCentred(s, {card.x0 + 12, card.y0 + 40, card.x1 - 12, card.y0 + 64},
                         "처음부터 다시 해요", BodyText(18));
    kit::DrawArrowKey(s, {46, 101, 94, 143}, -1);
    // Measured from the right edge to mirror the left key. The left key ends at x 94, which leaves
    // 21 pixels before the yes button at 115.
    kit::DrawArrowKey(s, {s.Width() - 94, 101, s.Width() - 46, 143}, 1);
}

void DrawKeyReminder3(const manifest::Entry&, kit::Surface& s) {
    Box card{4, 40, s.Width() - 4, s.Height() - 4};
    PeekingCard(s, card, Hue::Leaf, cast::Peeker::Tavi, s.Width() * 0.82f);
    kit::DrawTextCentred(s, {card.x0 + 10, card.y0 + 10, card.x1 - 10, card.y0 + 46},
                         "쉬고 있었나요? 다시 연주해요!", Question(24));
    // The keys fill y 104 to 156, between the question, which ends at 86, and the hint, which
    // starts at 160. These are fixed numbers, so they need adjusting if the card moves.
    kit::DrawArrowKey(s, {130, 104, 190, 156}, -1);
    kit::DrawArrowKey(s, {s.Width() - 190, 104, s.Width() - 130, 156}, 1);
    kit::DrawTextCentred(s, {card.x0, 160, card.x1, 196}, "음표가 노란 줄에 오면 눌러요",
                         BodyText(18));
}

// Stage 2's reminder covers the screen: a row of letter keys shows what to press.
void DrawKeyReminder2(const manifest::Entry&, kit::Surface& s) {
    Box card{110, 110, 530, 372};
    PeekingCard(s, card, Hue::Pink, cast::Peeker::Lumo, 460);
    kit::DrawTextCentred(s, {card.x0 + 10, card.y0 + 12, card.x1 - 10, card.y0 + 48},
                         "쉬고 있었나요?", Question(26));
    const char* keys[] = {"A", "B", "C", "D", "E"};
    // The keys start at x 175, 235, 295, 355 and 415, and the last ends at 465. The row is thus
    // centred on x 320, as is the card from 110 to 530; another key would need a new starting x.
    for (int i = 0; i < 5; ++i) {
        int x = 175 + i * 60;
        kit::DrawKeyCap(s, {x, 170, x + 50, 218}, keys[i]);
    }
    kit::DrawTextCentred(s, {card.x0 + 10, 226, card.x1 - 10, 300},
                         "글자 키를 눌러서\n노래를 골라요", BodyText(20));
}

// An explanation page: a title, a picture on the left, a few short lines on the right and room
// for the yes button at the bottom.
struct ExplanationPage {
    // Both texts are held as bare pointers, so they must live as long as the picture maker built
    // from the page.
    const char* title;
    const char* lines;
    Hue border;
    cast::Peeker who;
    // A plain function pointer, so a lambda with captures won't fit. The painter receives the
    // whole picture, not a cut-out, and must itself keep within the box, whose coordinates are
    // those of the picture.
    void (*picture)(kit::Surface& s, Box box);
};

void DrawFishPicture(kit::Surface& s, Box b) {
    cast::Pose lumo;
    lumo.centre = {(b.x0 + b.x1) / 2.0f, b.y1 - 60.0f};
    lumo.mouth = 0.9f;
    lumo.mood = cast::Mood::Excited;
    cast::DrawLumo(s, lumo);
    // Side takes the values -1 and 1 only. With the box from x 60 to 290, Lumo is at 175 and the
    // fish at 105 and 245; facing has the opposite sign to side, so the two mirror each other.
    for (int side = -1; side <= 1; side += 2) {
        cast::Pose fish;
        fish.centre = lumo.centre + Vec{side * 70.0f, -70};
        fish.facing = -side;
        fish.scale = 1.1f;
        cast::DrawFish(s, side < 0 ? cast::FishKind::Orange : cast::FishKind::Pink, fish);
    }
    // The keys come after the figures, so they stay in full view where the two overlap.
    kit::DrawArrowKey(s, {b.x0 + 10, b.y1 - 50, b.x0 + 56, b.y1 - 10}, -1);
    kit::DrawArrowKey(s, {b.x1 - 56, b.y1 - 50, b.x1 - 10, b.y1 - 10}, 1);
}

void DrawSongPicture(kit::Surface& s, Box b) {
    cast::Pose cloud;
    cloud.centre = {(b.x0 + b.x1) / 2.0f, b.y0 + 40.0f};
    cloud.mood = cast::Mood::Excited;
    cast::DrawNubla(s, 0, cloud);
    cast::Pose lumo;
    lumo.centre = {(b.x0 + b.x1) / 2.0f, b.y1 - 80.0f};
    lumo.mood = cast::Mood::Singing;
    lumo.mouth = 0.7f;
    lumo.scale = 0.8f;
    cast::DrawLumo(s, lumo);
    const char* keys[] = {"A", "G", "R"};
    for (int i = 0; i < 3; ++i) {
        // Each step of 56 is a key 46 wide and a gap of 10.
        int x = b.x0 + 20 + i * 56;
        kit::DrawKeyCap(s, {x, b.y1 - 44, x + 46, b.y1 - 4}, keys[i]);
    }
}

void DrawDuetPicture(kit::Surface& s, Box b) {
    cast::Pose tavi;
    tavi.centre = {b.x0 + 60.0f, b.y1 - 130.0f};
    tavi.scale = 0.75f;
    tavi.arms = 0.7f;
    tavi.mood = cast::Mood::Excited;
    cast::DrawTavi(s, tavi);
    cast::Pose lumo;
    lumo.centre = {b.x1 - 62.0f, b.y1 - 100.0f};
    lumo.scale = 0.8f;
    lumo.mood = cast::Mood::Singing;
    lumo.mouth = 0.6f;
    // Lumo is painted after Tavi and therefore stands in front wherever they overlap.
    cast::DrawLumo(s, lumo);
    kit::DrawArrowKey(s, {b.x0 + 30, b.y1 - 48, b.x0 + 76, b.y1 - 8}, -1);
    kit::DrawArrowKey(s, {b.x1 - 76, b.y1 - 48, b.x1 - 30, b.y1 - 8}, 1);
}

// The page is copied into the lambda, so the temporary passed at registration may go away before
// the picture is drawn.
datagen::PictureMaker ExplanationPanel(ExplanationPage page) {
    return [page](const manifest::Entry&, kit::Surface& s) {
        Box card{40, 40, 600, 410};
        PeekingCard(s, card, page.border, page.who, 520);
        kit::TextStyle title{kit::Face::Title, 34, Shade(page.border, 5)};
        kit::DrawTextCentred(s, {card.x0, card.y0 + 14, card.x1, card.y0 + 60}, page.title, title);
        Box picture{card.x0 + 20, card.y0 + 70, card.x0 + 250, card.y0 + 305};
        // The pale backdrop has to come before the page's own picture, which it would otherwise
        // cover.
        kit::Draw(s, kit::RoundRect(picture.x0, picture.y0, picture.x1, picture.y1, 14),
                  kit::Flat(Shade(Hue::Sky, 14)));
        page.picture(s, picture);
        // The text column runs from x 310, 20 pixels right of the picture, to 576. It ends at y
        // 340, which leaves the card's last 70 pixels free for the yes button.
        kit::DrawParagraph(s, {card.x0 + 270, card.y0 + 84, card.x1 - 24, card.y0 + 300},
                           page.lines, BodyText(21), false, 10);
    };
}

void DrawReplayBadge(const manifest::Entry&, kit::Surface& s) {
    float w = s.Width(), h = s.Height();
    // The pill is h - 4 high, so a radius of h / 2 - 2 rounds its ends into half circles.
    kit::Draw(s, kit::RoundRect(2, 2, w - 2, h - 2, h / 2 - 2), kit::Body(Hue::Red, 9));
    kit::Draw(s, kit::Polygon({{16, 12}, {16, h - 12}, {32, h / 2}}), kit::Flat(kit::kWhite));
    kit::TextStyle style{kit::Face::Button, 19, kit::kWhite, kit::kInk, 2};
    // The box starts at x 34, just past the triangle's tip at 32.
    kit::DrawTextCentred(s, {34, 0, int(w) - 6, int(h)}, "다시 보기", style);
}

// The gift of a wallpaper: a framed portrait of the friend and the question.
struct Gift {
    const char* name;  // as the child reads it
    cast::Peeker who;
    Hue hue;
};

void DrawPortrait(kit::Surface& s, const Gift& g, Box frame) {
    kit::Draw(s, kit::RoundRect(frame.x0, frame.y0, frame.x1, frame.y1, 10),
              kit::Body(Hue::Gold, 10));
    Box inside{frame.x0 + 8, frame.y0 + 8, frame.x1 - 8, frame.y1 - 8};
    kit::Draw(s, kit::RoundRect(inside.x0, inside.y0, inside.x1, inside.y1, 6),
              kit::Flat(Shade(g.hue, 13)));
    // Positions in this cut-out count from the inner frame's corner, so the pose is centred by the
    // box's size alone. A frame of 120 by 134 leaves 104 by 118 inside and puts the centre at (52,
    // 73).
    kit::Surface picture = s.Sub(inside);
    cast::Pose pose;
    pose.centre = {inside.Width() / 2.0f, inside.Height() / 2.0f + 14};
    pose.scale = 0.62f;
    pose.mood = cast::Mood::Excited;
    if (g.who == cast::Peeker::Tavi) {
        pose.scale = 0.55f;
        cast::DrawTavi(picture, pose);
    } else {
        // Peeker value n becomes Rival value n - 2. Both enums must therefore list the rivals in
        // the same order, two places apart, and a gift that reaches this branch must name one of
        // them. Tavi is handled above with a drawing function of its own.
        cast::DrawRival(picture, static_cast<cast::Rival>(static_cast<int>(g.who) - 2), pose);
    }
}

datagen::PictureMaker GiftPanel(Gift g) {
    return [g](const manifest::Entry&, kit::Surface& s) {
        Box card{4, 36, s.Width() - 4, s.Height() - 4};
        // Lumo is the one peeking on these cards; the gift's own friend appears in the portrait
        // instead.
        PeekingCard(s, card, g.hue, cast::Peeker::Lumo, s.Width() * 0.85f);
        DrawPortrait(s, g, {card.x0 + 18, card.y0 + 16, card.x0 + 138, card.y0 + 150});
        kit::TextStyle title{kit::Face::Title, 28, Shade(g.hue, 5)};
        kit::DrawTextCentred(s, {card.x0 + 150, card.y0 + 18, card.x1 - 10, card.y0 + 60},
                             "선물이에요!", title);
        // The joined string is a temporary that lives until the call ends. The particle follows
        // the word for picture, not the name, so the sentence stays correct for whichever name is
        // put in.
        kit::DrawParagraph(s, {card.x0 + 154, card.y0 + 70, card.x1 - 14, card.y0 + 160},
                           std::string(g.name) + " 그림을 바탕화면 그림으로 받을까요?",
                           Question(20), true, 6);
        // Under the portrait, left of x = 133 where the game puts the yes button.
        for (int i = 0; i < 4; ++i)
            kit::Draw(s, kit::Star({card.x0 + 26.0f + i * 26, card.y1 - 26.0f}, 12, 5.2f, 5),
                      kit::Body(Hue::Yellow, 11));
    };
}

const datagen::PictureRegistrar kKeyDown1("Data\\Common\\MB_KeyDown_S1.bmp", DrawKeyReminder1);
const datagen::PictureRegistrar kKeyDown2("Data\\Common\\MB_KeyDown_S2.bmp", DrawKeyReminder2);
const datagen::PictureRegistrar kKeyDown3("Data\\Common\\MB_KeyDown_S3.bmp", DrawKeyReminder3);

const datagen::PictureRegistrar kAccount1(
    "Data\\Common\\MB_Account_S1.bmp",
    ExplanationPanel({"물고기를 잡아요",
                      "물고기가 왼쪽으로 오면 ← 키, 오른쪽으로 오면 → 키를 눌러요.\n"
                      "화분 나무와 그롤라는 물면 안 돼요!\n"
                      "반짝이는 음표를 물면 보너스!",
                      Hue::Sky, cast::Peeker::Lumo, DrawFishPicture}));
const datagen::PictureRegistrar kAccount2(
    "Data\\Common\\MB_Account_S2.bmp",
    ExplanationPanel({"노래를 만들어요",
                      "A부터 Z까지 글자 키를 눌러 보세요.\n"
                      "노래에 꼭 맞는 글자를 찾으면 구름들이 깨어나 춤을 춰요.\n"
                      "빨리 찾을수록 점수가 많아요!",
                      Hue::Pink, cast::Peeker::Lumo, DrawSongPicture}));
const datagen::PictureRegistrar kAccount3(
    "Data\\Common\\MB_Account_S3.bmp",
    ExplanationPanel({"타비와 함께 연주해요",
                      "음표가 내려와 노란 줄에 닿으면 그쪽 키를 눌러요.\n"
                      "왼쪽 음표는 ← 키, 오른쪽 음표는 → 키!\n"
                      "타비와 박자를 맞춰 봐요.",
                      Hue::Leaf, cast::Peeker::Tavi, DrawDuetPicture}));

// The last argument is the top of the buttons' row. QuestionPanel passes on 4 less, so 116 becomes
// 112 here and 101 becomes 97 for the next panel.
const datagen::PictureRegistrar kReplay("Data\\Common\\MB_Replay.bmp",
                                        QuestionPanel(Hue::Sky, "방금 한 연주를\n다시 볼까요?",
                                                      116));
const datagen::PictureRegistrar kReplay2("Data\\Common\\MB_Replay2.bmp",
                                         QuestionPanel(Hue::Pink, "만든 노래를\n다시 들어 볼까요?",
                                                       101));
const datagen::PictureRegistrar kReplayBadge("Data\\Common\\Replay.bmp", DrawReplayBadge);

// The hue colours the card's border, the portrait's backdrop and the title alike, while the peeker
// value picks the friend in the portrait.
const datagen::PictureRegistrar kGiftCorra("Data\\Common\\MB_KabeGet_Corra.bmp",
                                           GiftPanel({"코라", cast::Peeker::Corra, Hue::Orange}));
const datagen::PictureRegistrar kGiftSenna("Data\\Common\\MB_KabeGet_Senna.bmp",
                                           GiftPanel({"센나", cast::Peeker::Senna, Hue::Pink}));
const datagen::PictureRegistrar kGiftTavi("Data\\Common\\MB_KabeGet_Tavi.bmp",
                                          GiftPanel({"타비", cast::Peeker::Tavi, Hue::Green}));
const datagen::PictureRegistrar kGiftZibbi("Data\\Common\\MB_KabeGet_Zibbi.bmp",
                                           GiftPanel({"지비", cast::Peeker::Zibbi, Hue::Rose}));
const datagen::PictureRegistrar kGiftMimsi("Data\\Common\\MB_KabeGet_Mimsi.bmp",
                                           GiftPanel({"밈시", cast::Peeker::Mimsi, Hue::Yellow}));

}  // namespace
