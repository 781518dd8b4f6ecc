/*
 * Drives the stage-1 object pools by hand, without the game or its picture files. The fixture
 * fills the pools with in-memory pictures from the shelf; a test then launches objects, steps them
 * with StepAll and compares flags, counters and target pointers. StepAll stands for an animation
 * tick and ChooseRowTargets for a row tick. Both write the same target fields, so a test clears
 * them between the two calls to see which one set a target. Slot numbers carry meaning: an even
 * fish slot belongs to the left side, an odd one to the right.
 */
#include "stages/stage1/pools.h"

#include <gtest/gtest.h>

#include "play/random.h"
#include "stages/stage1/paths.h"
#include "stages/stage1/sprite_shelf.h"

namespace {

using stage1::kLeft;
using stage1::kRight;
using stage1::Pools;

class Stage1Pools : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(pools.Create(shelf.Maker()), 1);
        pools.Reset();
        // A fixed seed makes the random draws of a launch the same on each run.
        play::SeedRandom(7);
    }

    int FishIndex(const MovingObject* fish) const {
        return static_cast<int>(fish - pools.fishPool);
    }
    // Animation ticks until an object's phase; the targets are those of the last tick.
    void StepTo(const MovingObject& object, int phase) {
        // Needs an object in flight whose wanted phase still lies ahead. If it is already there,
        // no tick runs and the targets stay as they were.
        while (object.sprite->GetPhase() != phase) {
            pools.ClearTargets();
            pools.StepAll();
        }
    }

    // The shelf owns the sprites and hands out raw pointers to them. Members are destroyed in
    // reverse order, so with the shelf declared first the sprites outlive the pools.
    SpriteShelf shelf;
    Pools pools;
};

TEST_F(Stage1Pools, PicturesAreMadeInPoolOrderWithTheirCells) {
    // The shelf appends one name and one sprite for each call of the maker, so an index here is
    // the order of creation.
    ASSERT_EQ(shelf.sprites.size(), 32u);
    EXPECT_EQ(shelf.names[0], "Data\\Scene1\\Fish_03.bmp");
    EXPECT_EQ(shelf.names[3], "Data\\Scene1\\Fish_06.bmp");
    EXPECT_EQ(shelf.names[21], "Data\\Scene1\\TFish_02.bmp");
    EXPECT_EQ(shelf.names[26], "Data\\Scene1\\HideNote.bmp");
    EXPECT_EQ(shelf.sprites[26]->GetPhaseCount(), 40);
    EXPECT_EQ(shelf.names[29], "Data\\Scene1\\Grolla_R.bmp");
    EXPECT_EQ(shelf.names[31], "Data\\Scene1\\Tree_02.bmp");
    for (const auto& sprite : shelf.sprites) EXPECT_FALSE(sprite->IsVisible());
}

TEST_F(Stage1Pools, AFishFliesOnALaneAndAPictureOfItsSide) {
    for (int side : {kLeft, kRight}) {
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(pools.LaunchFish(side));
        for (int i = 0; i < Pools::kFish; ++i) {
            const MovingObject& fish = pools.fishPool[i];
            if (!stage1::IsActive(fish)) continue;
            EXPECT_EQ(i % 2, side) << "slot " << i;
            EXPECT_EQ(fish.flags, stage1::kActive | stage1::SideFlag(side));
            // The slot decides both path and picture, repeating every four: slot 6 is a left slot,
            // flies path 6 % 4 = 2 and shows Fish_05.
            EXPECT_EQ(fish.path, stage1::PathPoints(static_cast<stage1::PathId>(i % 4)).data());
            EXPECT_TRUE(fish.sprite->IsVisible());
            std::string expected = side == kLeft ? (i % 4 == 0 ? "Fish_03" : "Fish_05")
                                                 : (i % 4 == 1 ? "Fish_04" : "Fish_06");
            EXPECT_NE(shelf.NameOf(fish.sprite).find(expected), std::string::npos);
        }
        // Without this the left fish would still be flying in the pass for the right side and fail
        // the parity check.
        pools.Reset();
    }
}

TEST_F(Stage1Pools, ASideWithAllTenSlotsInFlightSkipsTheFish) {
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(pools.LaunchFish(kLeft));
    EXPECT_FALSE(pools.LaunchFish(kLeft));
    EXPECT_EQ(pools.activeFish, 10);
    EXPECT_TRUE(pools.LaunchFish(kRight));
    EXPECT_EQ(pools.activeFish, 11);
}

TEST_F(Stage1Pools, AFishFinishesOnItsLastPhaseAndIsClearedOnTheNextTick) {
    pools.LaunchFish(kLeft);
    MovingObject* fish = nullptr;
    // The test does not rely on which slot the launch took; it finds the fish by its active flag.
    for (MovingObject& f : pools.fishPool) fish = stage1::IsActive(f) ? &f : fish;
    ASSERT_NE(fish, nullptr);
    // Phases count from 0, so 34 is the last of 35. Reaching it only sets the finished flag; the
    // following StepAll empties the slot and returns 1 for the fish that got away.
    StepTo(*fish, 34);
    EXPECT_EQ(fish->sprite->GetPhase(), 34);
    EXPECT_TRUE(fish->flags & stage1::kFinished);
    EXPECT_TRUE(fish->sprite->IsVisible());
    EXPECT_EQ(fish->sprite->GetX(), stage1::PathPoints(stage1::PathId(FishIndex(fish) % 4))[34].x);
    EXPECT_EQ(pools.StepAll(), 1) << "it left uncaught";
    EXPECT_EQ(fish->flags, 0);
    EXPECT_FALSE(fish->sprite->IsVisible());
    EXPECT_EQ(pools.activeFish, 0);
}

TEST_F(Stage1Pools, ACaughtFishIsClearedOnTheNextTickWithoutBreakingTheStreak) {
    pools.LaunchFish(kRight);
    MovingObject* fish = nullptr;
    for (MovingObject& f : pools.fishPool) fish = stage1::IsActive(f) ? &f : fish;
    StepTo(*fish, stage1::kCatchPhase);
    EXPECT_EQ(pools.catchTarget, fish);
    // False means that no trio was completed. The catch itself is still noted, which is why the
    // next StepAll returns 0 for this fish.
    EXPECT_FALSE(pools.MarkCaught(fish));
    EXPECT_EQ(pools.StepAll(), 0);
    EXPECT_EQ(pools.activeFish, 0);
}

TEST_F(Stage1Pools, AHiddenNoteLivesFortyPhasesTheOthersThirtyFive) {
    pools.LaunchHideNote(kLeft);
    pools.LaunchTree(kRight);
    int ticks = 0;
    // An object leaves one tick after its last phase: the tree reaches phase 34 on tick 34 and is
    // gone on tick 35, the note reaches 39 and is gone on tick 40.
    while (pools.activeHideNote != stage1::kNoSide) {
        pools.StepAll();
        ++ticks;
        if (ticks == 34) {
            EXPECT_EQ(pools.activeTree, kRight) << "finished at its last phase";
        } else if (ticks == 35) {
            EXPECT_EQ(pools.activeTree, stage1::kNoSide);
        }
    }
    EXPECT_EQ(ticks, 40);
}

// Fish A reaches phase 29 as fish B, launched one row later, reaches 28.
TEST_F(Stage1Pools, TwoFishAtTheCatchPointsTheLowerSlotOnARowTickTheHigherOnAnAnimationTick) {
    pools.LaunchFish(kLeft);
    // One tick between the launches keeps the first fish a phase ahead and lets the loop below
    // tell the two apart, as phase 1 against phase 0.
    pools.StepAll();
    pools.LaunchFish(kRight);
    MovingObject* first = nullptr;
    MovingObject* second = nullptr;
    for (MovingObject& f : pools.fishPool) {
        if (!stage1::IsActive(f)) continue;
        (f.sprite->GetPhase() == 1 ? first : second) = &f;
    }
    ASSERT_TRUE(first && second);
    StepTo(*first, stage1::kLatePhase);
    ASSERT_EQ(second->sprite->GetPhase(), stage1::kCatchPhase);
    // The sides use slots of different parity, so the two indices are never equal. Whichever fish
    // is higher, one of the two expectations picks the fish at phase 29, so that phase counts for
    // a catch too.
    MovingObject* higher = FishIndex(first) > FishIndex(second) ? first : second;
    MovingObject* lower = higher == first ? second : first;
    EXPECT_EQ(pools.catchTarget, higher) << "animation tick";
    pools.ClearTargets();
    pools.ChooseRowTargets();
    EXPECT_EQ(pools.catchTarget, lower) << "row tick";
}

TEST_F(Stage1Pools, ATrioFishTakesThePlaceOfAFishAsTheTarget) {
    pools.LaunchFish(kLeft);
    pools.LaunchTrio(kRight);
    MovingObject* trio = &pools.trioPool[1];
    ASSERT_TRUE(stage1::IsActive(*trio));
    EXPECT_EQ(trio->flags, stage1::kActive | stage1::kTrio | stage1::kRightSide);
    // Both were launched without a tick between them, so the ordinary fish is at the same phase
    // and competes for the single target.
    StepTo(*trio, stage1::kCatchPhase);
    EXPECT_EQ(pools.catchTarget, trio) << "animation tick";
    pools.ClearTargets();
    pools.ChooseRowTargets();
    EXPECT_EQ(pools.catchTarget, trio) << "row tick";
}

TEST_F(Stage1Pools, OnlyTheThirdCatchOfATrackedTrioCompletesIt) {
    pools.LaunchTrio(kLeft);
    pools.LaunchTrio(kRight);
    pools.LaunchTrio(kLeft);
    EXPECT_FALSE(pools.HasFreeTrioTrack());
    EXPECT_EQ(pools.trioTrack[0], 0);
    EXPECT_EQ(pools.trioTrack[1], 1);
    EXPECT_EQ(pools.trioTrack[2], 2);
    // The order of the catches does not matter: slots 1 and 0 leave the trio open, and the third
    // catch, slot 2, completes it.
    EXPECT_FALSE(pools.MarkCaught(&pools.trioPool[1]));
    EXPECT_FALSE(pools.MarkCaught(&pools.trioPool[0]));
    EXPECT_TRUE(pools.MarkCaught(&pools.trioPool[2]));
}

TEST_F(Stage1Pools, TrioTrackingIsFreedOnARowTickOnceNoTrioFishFlies) {
    pools.LaunchTrio(kLeft);
    pools.LaunchTrio(kRight);
    pools.LaunchTrio(kRight);
    pools.MarkCaught(&pools.trioPool[0]);
    pools.StepAll();  // the caught one is cleared, its entry stays taken
    EXPECT_EQ(pools.activeTrio, 2);
    pools.ChooseRowTargets();
    EXPECT_FALSE(pools.HasFreeTrioTrack());
    while (pools.activeTrio > 0) pools.StepAll();
    // StepAll has emptied the pool without touching the tracking. The entries and their caught
    // marks are freed by ChooseRowTargets once it finds no trio fish in flight.
    EXPECT_FALSE(pools.HasFreeTrioTrack());
    pools.ChooseRowTargets();
    EXPECT_TRUE(pools.HasFreeTrioTrack());
    EXPECT_EQ(pools.trioCaught[0], 0);
}

TEST_F(Stage1Pools, TreeGrollaAndHiddenNoteAreTargetsAtPhase28Only) {
    pools.LaunchTree(kLeft);
    pools.LaunchGrolla(kRight);
    pools.LaunchHideNote(kRight);
    // All three were launched on the same tick, so stepping the tree brings Grolla and the note to
    // this phase as well.
    StepTo(pools.treePool[kLeft], stage1::kCatchPhase);
    EXPECT_EQ(pools.treeTarget, &pools.treePool[kLeft]);
    EXPECT_EQ(pools.grollaTarget, &pools.grollaPool[kRight]);
    EXPECT_EQ(pools.hideNoteTarget, &pools.hideNotePool[kRight]);
    pools.ClearTargets();
    pools.ChooseRowTargets();
    EXPECT_EQ(pools.treeTarget, &pools.treePool[kLeft]);
    pools.ClearTargets();
    // This moves them to phase 29, where neither the step nor the row choice sets a target, unlike
    // for fish.
    pools.StepAll();
    pools.ChooseRowTargets();
    EXPECT_EQ(pools.treeTarget, nullptr);
    EXPECT_EQ(pools.grollaTarget, nullptr);
    EXPECT_EQ(pools.hideNoteTarget, nullptr);
}

}  // namespace
