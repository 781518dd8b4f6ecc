/*
 * Steps Lumo one tick at a time and checks which picture shows, where it stands and whether a
 * press would be ignored. StartAction hides the idle picture and puts up an action's own; Step
 * then carries the action through to its end and brings idle back. Throughout, actionFlags tells
 * whether an action is running, and it falls to 0 on the tick that restores the idle picture.
 */
#include "stages/stage1/lumo.h"

#include <gtest/gtest.h>

#include "stages/stage1/sprite_shelf.h"

namespace {

using stage1::ActionKind;
using stage1::kLeft;
using stage1::kRight;
using stage1::Lumo;

class Stage1Lumo : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(lumo.Create(shelf.Maker()), 1); }
    // Declared before lumo so that it outlives it, as Lumo's sprites are made through the shelf's
    // maker.
    SpriteShelf shelf;
    Lumo lumo;
};

TEST_F(Stage1Lumo, IdleLumoBobsThroughEightPicturesOnePerTick) {
    EXPECT_TRUE(lumo.idleSprite->IsVisible());
    EXPECT_EQ(lumo.idleSprite->GetY(), 364);
    // The eighth step ends at the starting height, 364, with the phase back at 0, so the bob
    // repeats without a jump.
    const int ys[] = {364, 362, 361, 360, 360, 361, 362, 364};
    for (int y : ys) {
        EXPECT_TRUE(lumo.Step());
        EXPECT_EQ(lumo.idleSprite->GetY(), y);
    }
    EXPECT_EQ(lumo.idleSprite->GetPhase(), 0) << "and round again";
}

// A bite shows one tick, the return five, and Lumo is idle on the seventh; only the first
// tick's answer row comes from the press.
TEST_F(Stage1Lumo, ABiteShowsOneTickThenTheReturnAndIgnoresPressesForTwoTicks) {
    lumo.StartAction(ActionKind::Bite, kRight);
    EXPECT_FALSE(lumo.idleSprite->IsVisible());
    EXPECT_TRUE(lumo.IgnoresPress());
    // Step gives false on this one tick, the tick whose answer row the press supplies; the later
    // ones give true.
    EXPECT_FALSE(lumo.Step());
    EXPECT_EQ(lumo.actionSprite, lumo.biteSpriteR);
    EXPECT_EQ(lumo.biteSpriteR->GetX(), 355);
    EXPECT_TRUE(lumo.IgnoresPress());
    EXPECT_TRUE(lumo.Step());
    // The action stays the same but its sprite changes, so actionSprite must be read again after a
    // Step.
    EXPECT_EQ(lumo.actionSprite, lumo.returnSpriteR);
    EXPECT_FALSE(lumo.biteSpriteR->IsVisible());
    EXPECT_EQ(lumo.returnSpriteR->GetX(), 344);
    EXPECT_FALSE(lumo.IgnoresPress()) << "from the third tick a press cuts the return short";
    const int xs[] = {336, 310, 260, 251};
    for (int x : xs) {
        EXPECT_TRUE(lumo.Step());
        EXPECT_EQ(lumo.returnSpriteR->GetX(), x);
    }
    // After six steps the last return picture is still up; the seventh clears the flags and sets
    // actionFrame to -1.
    EXPECT_NE(lumo.actionFlags, 0);
    EXPECT_TRUE(lumo.Step());
    EXPECT_EQ(lumo.actionFlags, 0);
    EXPECT_EQ(lumo.actionFrame, -1);
    EXPECT_FALSE(lumo.returnSpriteR->IsVisible());
    EXPECT_TRUE(lumo.idleSprite->IsVisible());
}

TEST_F(Stage1Lumo, TheStunShowsFifteenPicturesAndIgnoresEveryPressUntilItEnds) {
    lumo.StartAction(ActionKind::Stun, kLeft);
    EXPECT_EQ(lumo.actionFlags, stage1::kActionStun | stage1::kLeftSide);
    for (int frame = 0; frame < Lumo::kStunCells; ++frame) {
        // Asked before each Step, so the moment between StartAction and the first tick is covered
        // too.
        EXPECT_TRUE(lumo.IgnoresPress()) << "frame " << frame;
        lumo.Step();
        EXPECT_EQ(lumo.stunSpriteL->GetPhase(), frame);
    }
    EXPECT_EQ(lumo.stunSpriteL->GetX(), 257);
    EXPECT_TRUE(lumo.IgnoresPress());
    // The fifteenth step shows the last picture with presses still ignored; it takes this
    // sixteenth to end the stun.
    lumo.Step();
    EXPECT_FALSE(lumo.IgnoresPress());
    EXPECT_EQ(lumo.actionFlags, 0);
    EXPECT_TRUE(lumo.idleSprite->IsVisible());
}

TEST_F(Stage1Lumo, EachKindUsesItsOwnPictureOnItsSide) {
    // The flags join a side, 0x100 for left or 0x200 for right, to a kind: 1 for a bite, 4 for a
    // whiff, 0x10 for a stun. A trio bite has the same flags as a plain one, so the sprite alone
    // tells them apart.
    struct Case {
        ActionKind kind;
        int side;
        CPhasedSprite* Lumo::*sprite;
        int flags;
        int x;
    };
    const Case cases[] = {
        {ActionKind::Bite, kLeft, &Lumo::biteSpriteL, 0x101, 161},
        {ActionKind::TrioBite, kLeft, &Lumo::trioSpriteL, 0x101, 175},
        {ActionKind::TrioBite, kRight, &Lumo::trioSpriteR, 0x201, 352},
        {ActionKind::Whiff, kLeft, &Lumo::whiffSpriteL, 0x104, 167},
        {ActionKind::Whiff, kRight, &Lumo::whiffSpriteR, 0x204, 355},
        {ActionKind::Stun, kRight, &Lumo::stunSpriteR, 0x210, 347},
    };
    for (const Case& c : cases) {
        // Clears the previous case's action. No Step follows StartAction, so picture and place
        // must be right at once.
        lumo.HideAction();
        lumo.StartAction(c.kind, c.side);
        EXPECT_EQ(lumo.actionSprite, lumo.*c.sprite);
        EXPECT_EQ(lumo.actionFlags, c.flags);
        EXPECT_EQ(lumo.actionSprite->GetX(), c.x);
        EXPECT_TRUE(lumo.actionSprite->IsVisible());
    }
}

}  // namespace
