/*
 * Checks that the stage meter places Lumo's icon by the count given to Update and hides the fish
 * icons behind it.
 */
#include "stages/stage1/meter.h"

#include <gtest/gtest.h>

#include "stages/stage1/sprite_shelf.h"

namespace {

TEST(Stage1Meter, LumosIconWalksOverTheFishIconsHidingThoseItPassed) {
    SpriteShelf shelf;
    stage1::StageMeter meter;
    ASSERT_EQ(meter.Load(shelf.Maker()), 1);
    EXPECT_EQ(shelf.NameOf(meter.meterFish[2]), "Data\\Scene1\\MeterFishR.bmp");
    EXPECT_EQ(shelf.NameOf(meter.meterFish[4]), "Data\\Scene1\\MeterFishW.bmp");
    EXPECT_EQ(meter.meterFish[5]->GetX(), 598);
    // At k = 2 the icon stands at 429 with fish 0 and 1 hidden; at 6 none is left.
    for (int k = 0; k <= 6; ++k) {
        meter.Update(k);
        EXPECT_EQ(meter.meterLumo->GetX(), 359 + 35 * k);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(meter.meterFish[i]->IsVisible(), i >= k ? 1 : 0);
    }
    meter.Update(3);
    meter.Show(false);
    EXPECT_FALSE(meter.meterBase->IsVisible());
    EXPECT_FALSE(meter.meterFish[5]->IsVisible());
}

}  // namespace
