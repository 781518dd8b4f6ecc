/*
 * Drives the note meter, in which chart rows enter at slot 0, move down one slot per advance, pass
 * the judgement slot and drop off below slot 15. AdvanceSongMeter feeds rows until the chart is
 * used up, and AdvanceSongMeterEmpty then feeds blank ones so that the last rows can scroll
 * through. A hit is written into the row itself, which later decides whether that row counts as
 * missed at the bottom. The tests compare the rows in meterNotes with the pictures that show them.
 */
#include <vector>

#include "play_scene_fixture.h"

namespace {

constexpr int kBlankPhase = CPlayScene::kBlankNotePhase;

class SongMeterTest : public playtest::PlaySceneTest {
  protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        EnterStage(3);
        ASSERT_TRUE(scene.LoadSongMeter());
    }
    // A chart of the given beat pairs, rewound into an empty meter.
    void UseChart(const std::vector<std::pair<int, int>>& rows) {
        // Rows are appended to the chart, so a second call in one test needs ClearCharts first.
        for (auto [l, r] : rows) scene.chart.AddNoteTail(l, r);
        scene.RewindChart(1);
    }
    // Advances until the chart's first row sits in the judgement slot.
    void BringFirstRowToJudgement() {
        // The first advance puts the row in slot 0 and the others move it down one each, so slot
        // 12 takes 13 advances. AdvanceSongMeter adds no row when it returns 0, so the empty
        // advance takes its place and the row never moves twice in one turn.
        for (int i = 0; i <= CPlayScene::kJudgementSlot; ++i) {
            if (!scene.AdvanceSongMeter()) scene.AdvanceSongMeterEmpty();
        }
    }
    // EXPECT is used because a gtest ASSERT can only return from a void function. With no row in
    // the slot the test is marked failed but goes on.
    CNote Judged() {
        CNote note;
        EXPECT_TRUE(scene.GetJudgedNote(&note));
        return note;
    }
};

TEST_F(SongMeterTest, LoadsBlankSlotsUnlitFlashesAndALowArrow) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(scene.leftNotes[i]->GetPhase(), kBlankPhase);
        EXPECT_EQ(scene.rightNotes[i]->GetY(), 144 + 13 * i);
        EXPECT_TRUE(scene.leftNotes[i]->IsVisible());
    }
    EXPECT_EQ(scene.leftNotes[0]->GetX(), 42);
    EXPECT_EQ(scene.rightNotes[0]->GetX(), 68);
    // For the hit flashes phase 1 is unlit and phase 0 is lit.
    EXPECT_EQ(scene.hitsL->GetPhase(), 1);
    EXPECT_EQ(scene.hitsR->GetPhase(), 1);
    EXPECT_EQ(scene.arrow->GetPhase(), 0);
}

TEST_F(SongMeterTest, ChartRowsThenEmptyRowsReportWhenTheLastRowHasPassed) {
    UseChart({{1, 0}, {0, 0}, {0, 2}, {3, 0}, {0, 0}});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scene.AdvanceSongMeter(), 1) << i;
    EXPECT_EQ(scene.AdvanceSongMeter(), 0);

    std::vector<int> results;
    // After n empty advances the chart's last row is in slot n. The result is 0 up to the
    // judgement slot 12, 1 in slots 13 to 15, and -1 from then on, when that row stays at the
    // bottom.
    for (int i = 0; i < 20; ++i) results.push_back(scene.AdvanceSongMeterEmpty());
    std::vector<int> expected(20, -1);
    for (int i = 0; i < 12; ++i) expected[i] = 0;
    for (int i = 12; i < 15; ++i) expected[i] = 1;
    EXPECT_EQ(results, expected);
    EXPECT_EQ(scene.emptyRowsAdded, 15) << "-1 changes nothing";
    EXPECT_EQ(scene.meterNotes.GetCount(), 16u);
}

TEST_F(SongMeterTest, RowsScrollFromTheTopSlotDownToTheBottomAndOff) {
    UseChart({{3, 0}, {0, 8}});
    scene.AdvanceSongMeter();
    EXPECT_EQ(scene.leftNotes[0]->GetPhase(), 2) << "beat v shows picture v - 1";
    scene.AdvanceSongMeter();
    EXPECT_EQ(scene.leftNotes[1]->GetPhase(), 2);
    EXPECT_EQ(scene.rightNotes[0]->GetPhase(), 7);
    EXPECT_EQ(scene.leftNotes[0]->GetPhase(), kBlankPhase);
    for (int i = 0; i < 14; ++i) scene.AdvanceSongMeterEmpty();
    EXPECT_EQ(scene.leftNotes[15]->GetPhase(), 2);
    // This is the 17th row for 16 slots, so the first one drops off. Slot 15 now holds the second
    // row, whose left side is empty.
    scene.AdvanceSongMeterEmpty();
    EXPECT_EQ(scene.leftNotes[15]->GetPhase(), kBlankPhase);
    EXPECT_EQ(scene.meterNotes.GetCount(), 16u);
}

TEST_F(SongMeterTest, TheFirstRowReachesTheJudgementSlotTwelveAdvancesAfterEntering) {
    UseChart({{4, 5}});
    scene.AdvanceSongMeter();
    // The row is in slot 0 here and in slot 11 after the loop, one short of the judgement slot.
    for (int i = 0; i < 11; ++i) {
        scene.AdvanceSongMeterEmpty();
        EXPECT_EQ(scene.GetJudgedNote(), 0) << "only " << i + 2 << " rows in the meter";
    }
    scene.AdvanceSongMeterEmpty();
    CNote judged = Judged();
    EXPECT_EQ(judged.GetBeatL(), 4);
    EXPECT_EQ(judged.GetBeatR(), 5);
}

TEST_F(SongMeterTest, MarkingATwoSidedRowAlwaysMarksTheLeftBeat) {
    UseChart({{2, 6}});
    BringFirstRowToJudgement();
    ASSERT_EQ(scene.MarkJudgedNoteHit(), 1);
    EXPECT_EQ(Judged().GetBeatL(), CNote::kHitMark);
    EXPECT_EQ(Judged().GetBeatR(), 6);
    // The hit mark is itself a non-zero beat, so the second call finds a left beat again and marks
    // it once more instead of going on to the right.
    ASSERT_EQ(scene.MarkJudgedNoteHit(), 1);
    EXPECT_EQ(Judged().GetBeatL(), CNote::kHitMark);
    EXPECT_EQ(Judged().GetBeatR(), 6) << "the right beat is never marked while left has one";
    EXPECT_EQ(scene.hitsL->GetPhase(), 0);
    EXPECT_EQ(scene.hitsR->GetPhase(), 1);
}

TEST_F(SongMeterTest, AHitFlashStaysLitThroughOneAdvanceAndTheMarkShowsBlank) {
    // Without a left beat the mark goes to the right side, so the right flash and its timer are
    // the ones to watch.
    UseChart({{0, 5}});
    BringFirstRowToJudgement();
    EXPECT_EQ(scene.rightNotes[12]->GetPhase(), 4);
    scene.MarkJudgedNoteHit();
    EXPECT_EQ(scene.hitsR->GetPhase(), 0);
    EXPECT_EQ(scene.hitsRTimer, 1);
    scene.AdvanceSongMeterEmpty();
    EXPECT_EQ(scene.hitsR->GetPhase(), 0) << "lit through the next advance";
    EXPECT_EQ(scene.rightNotes[13]->GetPhase(), kBlankPhase) << "a hit note scrolls on as a blank";
    scene.AdvanceSongMeterEmpty();
    EXPECT_EQ(scene.hitsR->GetPhase(), 1) << "out at the one after";
    EXPECT_EQ(scene.hitsL->GetPhase(), 1);
}

TEST_F(SongMeterTest, MarkingWithoutARowInTheJudgementSlotFails) {
    UseChart({{1, 1}});
    // The only row is in slot 0, so slot 12 is vacant: the mark fails and must not start a flash
    // either.
    scene.AdvanceSongMeter();
    EXPECT_EQ(scene.MarkJudgedNoteHit(), 0);
    EXPECT_EQ(scene.hitsLTimer, 0);
}

TEST_F(SongMeterTest, OnlyAnUnhitBeatAtTheBottomIsMissed) {
    struct Case {
        std::pair<int, int> row;
        bool hit;
        int missed;
    } cases[] = {
        {{0, 0}, false, 0}, {{3, 0}, false, 1},
        {{0, 3}, false, 1}, {{3, 4}, true, 0},  // left hit, right unmarked: not a miss
        {{0, 4}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.first * 10 + c.row.second);
        // Without this the rows of earlier cases would stay at the chart's head, and the {0, 0} of
        // the first case would be judged every time.
        scene.ClearCharts();
        UseChart({c.row});
        BringFirstRowToJudgement();
        if (c.hit) scene.MarkJudgedNoteHit();
        // Two advances take the row from slot 12 to 14, and the third to the bottom slot 15. With
        // the 12 empty rows already added that makes 15, the last one that still moves the meter.
        scene.AdvanceSongMeterEmpty();
        scene.AdvanceSongMeterEmpty();
        EXPECT_EQ(scene.IsBottomNoteMissed(), 0) << "not at the bottom yet";
        scene.AdvanceSongMeterEmpty();
        EXPECT_EQ(scene.IsBottomNoteMissed(), c.missed);
    }
}

TEST_F(SongMeterTest, AHiddenMeterIsNotRefreshed) {
    UseChart({{1, 2}});
    scene.HideSongMeter();
    EXPECT_FALSE(scene.leftNotes[0]->IsVisible());
    EXPECT_FALSE(scene.arrow->IsVisible());
    scene.AdvanceSongMeter();
    // Row {1, 2} has entered slot 0 and would show phase 0 if the meter were visible.
    EXPECT_EQ(scene.leftNotes[0]->GetPhase(), kBlankPhase);
    EXPECT_EQ(scene.meterNotes.GetCount(), 1u) << "the rows still move on";
}

TEST_F(SongMeterTest, RewindingWithoutClearingKeepsTheMeter) {
    UseChart({{1, 0}, {2, 0}});
    scene.AdvanceSongMeter();
    scene.AdvanceSongMeter();
    // The argument tells whether the meter is emptied: 0 keeps both rows and their pictures, 1
    // drops the rows and blanks the slots.
    scene.RewindChart(0);
    EXPECT_EQ(scene.meterNotes.GetCount(), 2u);
    EXPECT_EQ(scene.leftNotes[0]->GetPhase(), 1);
    scene.RewindChart(1);
    EXPECT_EQ(scene.meterNotes.GetCount(), 0u);
    EXPECT_EQ(scene.leftNotes[0]->GetPhase(), kBlankPhase);
    EXPECT_EQ(scene.AdvanceSongMeter(), 1);
    EXPECT_EQ(scene.leftNotes[0]->GetPhase(), 0) << "the chart starts again from its head";
}

TEST_F(SongMeterTest, TheArrowFlashesHighAndFadesStepByStep) {
    scene.FlashArrow();
    EXPECT_EQ(scene.arrow->GetPhase(), 2);
    std::vector<int> phases;
    for (int i = 0; i < 4; ++i) {
        scene.FadeArrow();
        phases.push_back(scene.arrow->GetPhase());
    }
    // The phase falls from 2 by one per call and stops at 0, so further calls do no harm.
    EXPECT_EQ(phases, std::vector<int>({1, 0, 0, 0}));
}

}  // namespace
