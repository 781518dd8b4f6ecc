/*
 * Sets values on the play scene's percentage, points and cup tree, then reads back the phase,
 * position and visibility of their pictures. A test enters a stage before it calls the matching
 * Load function, because the stage number decides where a display stands or whether it exists at
 * all. The percentage and points tests run tables of cases over one loaded scene, with expected
 * cells that follow from centring the visible row on x 320.
 */
#include "play_scene_fixture.h"

namespace {

using playtest::PlaySceneTest;

constexpr int kBlank = CPlayScene::kBlankDigitPhase;

struct PercentCase {
    int value;
    int hundreds, tens, units;  // phases
    int x0;                     // the hundreds cell; tens, units and the sign follow 39 apart
};

class PercentDisplayTest : public PlaySceneTest {
  protected:
    void SetUp() override {
        // The base comes first: it starts the application and moves into the folder whose pictures
        // LoadPercent reads.
        PlaySceneTest::SetUp();
        EnterStage(1);
        ASSERT_TRUE(scene.LoadPercent());
    }
};

TEST_F(PercentDisplayTest, DigitsAndSignAreCentredOnTheScreen) {
    // The visible cells, digits and sign together, are centred on x 320, so a blank leading digit
    // moves the row left by half of 39. Three digits start at 242, two at 242 - 19.5, cut to 222,
    // and one at 242 - 39 = 203. Values below 0 show as 0.
    const PercentCase cases[] = {
        {7, kBlank, kBlank, 7, 203},  // units at 281, sign at 320
        {0, kBlank, kBlank, 0, 203}, {-4, kBlank, kBlank, 0, 203}, {10, kBlank, 1, 0, 222},
        {85, kBlank, 8, 5, 222},     {100, 1, 0, 0, 242},          {305, 3, 0, 5, 242},
        {999, 9, 9, 9, 242},         {1000, 9, 9, 9, 242},  // no cell for a fourth digit: the
                                                            // largest shown value
    };
    // The cases share one scene, so SetPercent has to move the cells anew: from 85 to 100 the
    // hundreds cell goes from 222 to 242.
    for (const PercentCase& c : cases) {
        SCOPED_TRACE(c.value);
        scene.SetPercent(c.value);
        EXPECT_EQ(scene.percentHundreds->GetPhase(), c.hundreds);
        EXPECT_EQ(scene.percentTens->GetPhase(), c.tens);
        EXPECT_EQ(scene.percentUnits->GetPhase(), c.units);
        EXPECT_EQ(scene.percentHundreds->GetX(), c.x0);
        EXPECT_EQ(scene.percentTens->GetX(), c.x0 + 39);
        EXPECT_EQ(scene.percentUnits->GetX(), c.x0 + 78);
        EXPECT_EQ(scene.percentMark->GetX(), c.x0 + 117);
        EXPECT_EQ(scene.percentMark->GetY(), 248);
    }
}

TEST_F(PercentDisplayTest, LoadsHiddenAndShowsOnlyTheDigitCellsAValueNeeds) {
    EXPECT_FALSE(scene.percentUnits->IsVisible());
    EXPECT_FALSE(scene.percentMark->IsVisible());
    scene.SetPercent(100);
    EXPECT_TRUE(scene.percentHundreds->IsVisible());
    EXPECT_TRUE(scene.percentTens->IsVisible());
    EXPECT_FALSE(scene.percentUnits->IsVisible()) << "the rest is left to ShowPercent";
    scene.ShowPercent(true);
    EXPECT_TRUE(scene.percentUnits->IsVisible());
    EXPECT_TRUE(scene.percentMark->IsVisible());
}

struct PointsCase {
    int value;
    int digits[6];  // phases, units first
    int x0;         // the hundred-thousands cell
};

TEST_F(PlaySceneTest, PointsAreCentredWithBlankLeadingCells) {
    EnterStage(3);
    ASSERT_TRUE(scene.LoadPoints());
    // Six digits start at 320 - 3 * 39 = 203, and a blank leading cell again moves the row left by
    // 19.5: 25000 has one blank and starts at 183.5, cut to 183; 10 has four and starts at 125.
    const PointsCase cases[] = {
        {0, {0, kBlank, kBlank, kBlank, kBlank, kBlank}, 105},  // units at 300
        {-250, {0, kBlank, kBlank, kBlank, kBlank, kBlank}, 105},
        {9, {9, kBlank, kBlank, kBlank, kBlank, kBlank}, 105},
        {10, {0, 1, kBlank, kBlank, kBlank, kBlank}, 125},
        {25000, {0, 0, 0, 5, 2, kBlank}, 183},
        {100000, {0, 0, 0, 0, 0, 1}, 203},
        {123456, {6, 5, 4, 3, 2, 1}, 203},
        {5000000, {9, 9, 9, 9, 9, 9}, 203},  // no seventh cell: the largest shown value
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE(c.value);
        scene.SetPoints(c.value);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(scene.pointDigits[k]->GetPhase(), c.digits[k]) << "digit " << k;
            // Digit 0 is the units cell at the right end. For the value 0 it stands at 105 + 5 *
            // 39 = 300.
            EXPECT_EQ(scene.pointDigits[k]->GetX(), c.x0 + (5 - k) * 39) << "digit " << k;
            EXPECT_EQ(scene.pointDigits[k]->GetY(), 170);
        }
    }
}

TEST_F(PlaySceneTest, StageTwoShowsThePointsLower) {
    EnterStage(2);
    ASSERT_TRUE(scene.LoadPoints());
    scene.SetPoints(0);
    EXPECT_EQ(scene.pointDigits[0]->GetX(), 300);
    // This is 20 below the 170 of stage 3, while x stays where a lone zero stands there.
    EXPECT_EQ(scene.pointDigits[0]->GetY(), 190);
}

TEST_F(PlaySceneTest, CupTreeFollowsThePercentageThresholds) {
    EnterStage(1);
    ASSERT_TRUE(scene.LoadCupTree());
    EXPECT_TRUE(scene.cupTree->IsVisible());
    EXPECT_EQ(scene.cupTree->GetPhase(), 2);
    // The pairs sit on both sides of the limits 95, 80 and 60. The last one leaves phase 3, which
    // the hidden reset below relies on: from phase 2 a reset could not be told from none.
    const std::pair<unsigned, int> steps[] = {{95, 3}, {94, 2}, {80, 2}, {79, 1},
                                              {60, 1}, {59, 0}, {0, 0},  {100, 3}};
    for (auto [percent, phase] : steps) {
        scene.SetCupTreeByPercent(percent);
        EXPECT_EQ(scene.cupTree->GetPhase(), phase) << percent;
    }
    scene.ShowCupTree(false);
    scene.ResetCupTree();
    EXPECT_EQ(scene.cupTree->GetPhase(), 3) << "a hidden cup tree keeps its phase";
    scene.ShowCupTree(true);
    scene.ResetCupTree();
    EXPECT_EQ(scene.cupTree->GetPhase(), 2);
}

TEST_F(PlaySceneTest, StageTwoHasNoCupTree) {
    EnterStage(2);
    // The fixture writes the cup tree's picture for this stage too, so the 0 comes from the stage
    // and not from an absent file.
    EXPECT_EQ(scene.LoadCupTree(), 0);
    EXPECT_EQ(scene.cupTree, nullptr);
    scene.SetCupTreeByPercent(99);  // must not touch a missing tree
    scene.ShowCupTree(true);
}

}  // namespace
