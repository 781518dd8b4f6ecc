#pragma once

#include "stages/stage1/pools.h"

namespace stage1 {

// The stage meter at the top of the screen: Lumo's icon walks over six fish icons, two a song,
// and each icon he has passed is gone.
class StageMeter {
  public:
    static constexpr int kFishIcons = 6;

    // Makes the base, Lumo's icon and the six fish icons, all shown; 0 as soon as one fails.
    int Load(const SpriteMaker& make);
    void Release() { *this = StageMeter(); }
    // Position k = 0..6: Lumo's icon at the k-th place, fish icons 0..k-1 hidden, k..5 shown.
    void Update(int k);
    void Show(bool show);

    CPhasedSprite* meterBase = nullptr;
    CPhasedSprite* meterLumo = nullptr;
    CPhasedSprite* meterFish[kFishIcons] = {};
};

}  // namespace stage1
