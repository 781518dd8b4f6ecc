/*
 * Builds the stage meter from separate sprites and moves its marker by shifting one icon and
 * hiding the fish behind it. Load must have succeeded before Update or Show, which use the sprites
 * unchecked.
 */
#include "stages/stage1/meter.h"

namespace stage1 {
namespace {

constexpr int kIconStep = 35;
constexpr platform::Point kBaseAt{330, 0};
constexpr platform::Point kLumoAt{359, 7};
constexpr platform::Point kFirstFishAt{423, 13};

// The two red fish of the middle song, white ones before and after.
const char* FishPicture(int i) {
    return i == 2 || i == 3 ? "Data\\Scene1\\MeterFishR.bmp" : "Data\\Scene1\\MeterFishW.bmp";
}

}  // namespace

int StageMeter::Load(const SpriteMaker& make) {
    meterBase = make("Data\\Scene1\\MeterBase.bmp", 1);
    if (meterBase == nullptr) return 0;
    meterBase->SetPosition(kBaseAt);
    meterLumo = make("Data\\Scene1\\MeterLumo.bmp", 1);
    if (meterLumo == nullptr) return 0;
    meterLumo->SetPosition(kLumoAt);
    for (int i = 0; i < kFishIcons; ++i) {
        meterFish[i] = make(FishPicture(i), 1);
        if (meterFish[i] == nullptr) return 0;
        meterFish[i]->SetPosition(kFirstFishAt.x + kIconStep * i, kFirstFishAt.y);
    }
    Show(true);
    return 1;
}

// Works from k alone, so it can also go back: 0 shows all the fish again. For k = 2 Lumo stands at
// x 359 + 70 = 429, fish 0 and 1 are hidden, and fish 2 is the next at x 493.
void StageMeter::Update(int k) {
    meterLumo->SetPosition(kLumoAt.x + kIconStep * k, kLumoAt.y);
    for (int i = 0; i < kFishIcons; ++i) {
        int shown = i >= k ? 1 : 0;
        if (meterFish[i]->IsVisible() != shown) meterFish[i]->SetVisible(shown);
    }
}

void StageMeter::Show(bool show) {
    meterBase->SetVisible(show);
    meterLumo->SetVisible(show);
    for (CPhasedSprite* fish : meterFish) fish->SetVisible(show);
}

}  // namespace stage1
