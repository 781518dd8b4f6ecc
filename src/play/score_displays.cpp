/*
 * Loads, fills, centres and shows the digit sprites of the percentage and the points. Each setter
 * clamps its value, splits it into decimal digits, blanks the unused leading cells and then moves
 * the whole row so that the used cells sit in the middle. The loaders must have succeeded first,
 * as a setter does nothing while one of its sprites is missing.
 */
#include <algorithm>

#include "play/play_scene.h"

// The percentage and points displays: digit cells of one sheet (phase 10 blank), the visible
// digits centred on the 640-pixel width.

namespace {

constexpr const char* kPercentDigits = "Data\\Common\\Percent.bmp";
constexpr const char* kPointDigits = "Data\\Common\\Point.bmp";
constexpr int kDigitCells = 11;
constexpr int kCellWidth = 39;
constexpr int kScreenWidth = 640;
constexpr int kPercentY = 248;
// The top digit would need a cell the sheets do not have: larger values show as the largest.
constexpr int kMaxPercent = 999;
constexpr int kMaxPoints = 999999;

void SetVisibility(CPhasedSprite* sprite, bool show) {
    if (sprite != nullptr) sprite->SetVisible(show ? 1 : 0);
}

}  // namespace

// Stops at the first sprite that fails and leaves the earlier ones loaded. The places given here
// hold only until SetPercent moves the sprites.
int CPlayScene::LoadPercent() {
    percentUnits = AddPlaySprite(kPercentDigits, {302, 245}, kDigitCells, SpriteClicks::kIgnored);
    if (percentUnits == nullptr) return 0;
    percentTens = AddPlaySprite(kPercentDigits, {263, 245}, kDigitCells, SpriteClicks::kIgnored);
    if (percentTens == nullptr) return 0;
    percentHundreds =
        AddPlaySprite(kPercentDigits, {224, 245}, kDigitCells, SpriteClicks::kIgnored);
    if (percentHundreds == nullptr) return 0;
    percentMark =
        AddPlaySprite("Data\\Common\\PercentMark.bmp", {341, 245}, 1, SpriteClicks::kIgnored);
    return percentMark != nullptr ? 1 : 0;
}

void CPlayScene::SetPercent(int value) {
    if (percentUnits == nullptr || percentTens == nullptr || percentHundreds == nullptr ||
        percentMark == nullptr) {
        return;
    }
    int v = std::clamp(value, 0, kMaxPercent);
    int rest = v;
    int width = 1;
    int hundreds = kBlankDigitPhase;
    if (v >= 100) {
        percentHundreds->SetVisible(1);
        width = 3;
        hundreds = rest / 100;
        rest %= 100;
    }
    percentHundreds->SetPhase(hundreds);
    int tens = kBlankDigitPhase;
    // Tests v and not rest, so that a zero in the middle is drawn: 105 leaves rest at 5 after the
    // hundreds, yet the tens cell must show 0.
    if (v >= 10) {
        percentTens->SetVisible(1);
        if (width == 1) width = 2;
        tens = rest / 10;
        rest %= 10;
    }
    percentTens->SetPhase(tens);
    percentUnits->SetPhase(rest);

    // Centres the digits plus the percent sign, then steps left over the blank cells. For 85,
    // width is 2: (640 - 117) / 2 = 261, less one cell of 39 gives 222, so the tens stand at 261,
    // the units at 300 and the sign at 339.
    int x0 = (kScreenWidth - (width + 1) * kCellWidth) / 2 - (3 - width) * kCellWidth;
    percentHundreds->SetPosition(x0, kPercentY);
    percentTens->SetPosition(x0 + kCellWidth, kPercentY);
    percentUnits->SetPosition(x0 + 2 * kCellWidth, kPercentY);
    percentMark->SetPosition(x0 + 3 * kCellWidth, kPercentY);
}

void CPlayScene::ShowPercent(bool show) {
    SetVisibility(percentUnits, show);
    SetVisibility(percentTens, show);
    SetVisibility(percentHundreds, show);
    SetVisibility(percentMark, show);
}

int CPlayScene::LoadPoints() {
    static constexpr int kStartX[6] = {380, 341, 302, 263, 224, 185};
    for (int k = 0; k < 6; ++k) {
        pointDigits[k] =
            AddPlaySprite(kPointDigits, {kStartX[k], 180}, kDigitCells, SpriteClicks::kIgnored);
        if (pointDigits[k] == nullptr) return 0;
    }
    return 1;
}

void CPlayScene::SetPoints(int value) {
    for (CPhasedSprite* digit : pointDigits) {
        if (digit == nullptr) return;
    }
    int v = std::clamp(value, 0, kMaxPoints);
    int digits = 1;
    int weight = 1;
    for (int k = 0; k < 6; ++k, weight *= 10) {
        // The units are needed even for 0, which therefore shows as a single 0. For 1250 the
        // phases from the units up are 0, 5, 2, 1, and the last two cells are blank.
        bool needed = k == 0 || v >= weight;
        if (needed) digits = k + 1;
        pointDigits[k]->SetPhase(needed ? v / weight % 10 : kBlankDigitPhase);
    }
    int y = stageNumber == 2 ? 190 : 170;
    // The same centring without a sign. For 1250, digits is 4: (640 - 156) / 2 = 242, less two
    // blank cells gives 164, so the thousands stand at 242 and the units at 359.
    int x0 = (kScreenWidth - digits * kCellWidth) / 2 - (6 - digits) * kCellWidth;
    // The array runs from the units up while x grows to the right, hence 5 - k.
    for (int k = 0; k < 6; ++k) pointDigits[k]->SetPosition(x0 + (5 - k) * kCellWidth, y);
}

void CPlayScene::ShowPoints(bool show) {
    // Blank leading cells are made visible too; their blank phase keeps them empty, so blinking
    // need not know how many digits are in use.
    for (CPhasedSprite* digit : pointDigits) SetVisibility(digit, show);
}
