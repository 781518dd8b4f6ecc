/*
 * Checks a sprite whose image is a sheet cut into equal cells, one of them shown at a time. Most
 * tests fill a sheet with MakeSheet, set the grid, choose a cell by row, column or phase, and then
 * read back sizes, hit results, watcher events or the pixels drawn into a CDIB. Pixel values
 * encode the image row, so a drawn value tells which part of the sheet it came from. Phases run
 * along a row before going down: phase = row * columns + column.
 */
#include "image/phased_sprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "image/scene_palette.h"
#include "image/sprite_watcher_recorder.h"

namespace {

// A w x h sheet whose pixel in image row y is y % 250 + 1 (the top-left corner 0, transparent).
void MakeSheet(CPhasedSprite& s, int w, int h) {
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function returning void.
    ASSERT_EQ(s.Create(w, h), 1);
    // Values stay in 1..250: row 249 gives 250 and row 250 gives 1 again. So no row is filled with
    // the transparent 0 or with 0xFE, the background the tests draw on.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) *s.PixelAddress(x, y) = static_cast<uint8_t>(y % 250 + 1);
    *s.PixelAddress(0, 0) = 0;
    // The corner has to hold its final value before the transparent index is reset.
    s.ResetTransparency();
}

}  // namespace

TEST(PhasedSpriteTest, StartsAsOneCellOfTheImage) {
    CPhasedSprite s;
    EXPECT_EQ(s.GetRowCount(), 1);
    EXPECT_EQ(s.GetColumnCount(), 1);
    EXPECT_EQ(s.GetWidth(), 16);
    EXPECT_EQ(s.GetHeight(), 16);
    // A phase count of 0 sets no limit of its own; NextPhase then wraps at rows times columns.
    EXPECT_EQ(s.GetPhaseCount(), 0);
}

TEST(PhasedSpriteTest, ElevenRowSheetShowsOneThirtyPixelCell) {
    CPhasedSprite s;
    MakeSheet(s, 40, 330);
    ASSERT_EQ(s.SetColumnCount(1), 1);
    ASSERT_EQ(s.SetRowCount(11), 1);
    // 330 / 11 = 30. The sprite's height is that of a cell, not of the sheet.
    EXPECT_EQ(s.GetHeight(), 30);
    EXPECT_EQ(s.GetWidth(), 40);
    ASSERT_EQ(s.SetPhase(3), 1);
    EXPECT_EQ(s.GetPhase(), 3);
    s.SetPosition(10, 20);
    // Right and bottom are exclusive: 10 + 40 = 50 and 20 + 30 = 50.
    EXPECT_EQ(s.Bounds(), (platform::Rect{10, 20, 50, 50}));

    CDIB target;
    target.Create(100, 100);
    std::memset(target.GetPixels(), 0xFE, target.GetPixelBytes());
    platform::Rect all{0, 0, 100, 100};
    s.Render(&target, &all);
    // Image rows 90..119 appear at screen rows 20..49.
    EXPECT_EQ(*target.PixelAddress(10, 20), 91);
    // Screen row 49 is cell row 29, so image row 3 * 30 + 29 = 119, stored as 120.
    EXPECT_EQ(*target.PixelAddress(49, 49), 120);
    // The next three pixels lie just below, above and right of the cell and must keep the
    // background.
    EXPECT_EQ(*target.PixelAddress(10, 50), 0xFE);
    EXPECT_EQ(*target.PixelAddress(10, 19), 0xFE);
    EXPECT_EQ(*target.PixelAddress(50, 30), 0xFE);
}

TEST(PhasedSpriteTest, RenderClipsToTheTargetAndTheClip) {
    CPhasedSprite s;
    MakeSheet(s, 10, 20);
    s.SetRowCount(2);
    s.SetRow(1);
    s.SetPosition(-3, 5);
    CDIB target;
    target.Create(8, 8);
    std::memset(target.GetPixels(), 0xFE, target.GetPixelBytes());
    // The clip reaches past the 8 x 8 target, so drawing must be cut by both. Its top, 6, hides
    // the cell's first row, which would land on y 5.
    platform::Rect clip{0, 6, 100, 100};
    s.Render(&target, &clip);
    EXPECT_EQ(*target.PixelAddress(0, 6), 12);  // image row 11, column 3
    EXPECT_EQ(*target.PixelAddress(0, 5), 0xFE);
    // Screen x 6 is column 9, the last one; y 7 is cell row 2, so image row 12 and value 13.
    EXPECT_EQ(*target.PixelAddress(6, 7), 13);
    EXPECT_EQ(*target.PixelAddress(7, 7), 0xFE);  // right of the sprite (x -3 + 10 = 7)
}

TEST(PhasedSpriteTest, InvertedSpriteDrawsInvertedIndices) {
    struct Inverted : CPhasedSprite {
        // Deriving lets the test set the flag directly.
        void Invert() { m_inverted = 1; }
    } s;
    MakeSheet(s, 4, 4);
    s.Invert();
    CDIB target;
    target.Create(4, 4);
    platform::Rect all{0, 0, 4, 4};
    s.Render(&target, &all);
    // Image row 1 holds 2, so 253 is drawn.
    EXPECT_EQ(*target.PixelAddress(1, 1), 255 - 2);
}

TEST(PhasedSpriteTest, ThreeRowsOfAHundredGiveThirtyThreePixelCells) {
    CPhasedSprite s;
    MakeSheet(s, 40, 100);
    ASSERT_EQ(s.SetRowCount(3), 1);
    // 100 / 3 is rounded down to 33, leaving one image row over. Phase 2 starts at row 66 and ends
    // at row 98.
    EXPECT_EQ(s.GetHeight(), 33);
    s.SetPhase(2);
    CDIB target;
    target.Create(40, 40);
    std::memset(target.GetPixels(), 0xFE, target.GetPixelBytes());
    platform::Rect all{0, 0, 40, 40};
    s.Render(&target, &all);
    EXPECT_EQ(*target.PixelAddress(5, 32), 99);  // image row 98; row 99 is never shown
    EXPECT_EQ(*target.PixelAddress(5, 33), 0xFE);
}

TEST(PhasedSpriteTest, HitTestUsesTheCurrentCell) {
    CPhasedSprite s;
    MakeSheet(s, 10, 20);
    s.SetRowCount(2);
    // Cell 1 has a hole at (4, 4) of the cell.
    *s.PixelAddress(4, 14) = 0;
    // Cell 0 is shown, so (4, 4) reads image row 4 and not the hole in row 14.
    EXPECT_EQ(s.HitTest(4, 4), 1);
    s.SetRow(1);
    // The same point now reads image row 10 + 4 = 14.
    EXPECT_EQ(s.HitTest(4, 4), 0);
    EXPECT_EQ(s.HitTest(5, 4), 1);
    EXPECT_EQ(s.HitTest(5, 9), 1);
    EXPECT_EQ(s.HitTest(5, 10), 0);  // the cell is 10 high
    // Image row 15 is solid at column 0, so only the edge rule makes this a miss.
    EXPECT_EQ(s.HitTest(0, 5), 0);   // strict left edge
}

TEST(PhasedSpriteTest, NextPhaseWrapsAtRowsTimesColumns) {
    CPhasedSprite s;
    MakeSheet(s, 40, 330);
    s.SetRowCount(11);
    s.SetPhase(10);
    // Phase 10 is the last of 11. Wrapping to 0 still counts as a change, hence the 1.
    EXPECT_EQ(s.NextPhase(), 1);
    EXPECT_EQ(s.GetPhase(), 0);
    EXPECT_EQ(s.NextPhase(), 1);
    EXPECT_EQ(s.GetPhase(), 1);
}

TEST(PhasedSpriteTest, NextPhaseWrapsAtThePhaseCount) {
    CPhasedSprite s;
    MakeSheet(s, 40, 330);
    s.SetRowCount(11);
    // The count of 4 is below the 11 cells, so rows 4..10 must never be reached.
    s.SetPhaseCount(4);
    s.SetPhase(3);
    EXPECT_EQ(s.NextPhase(), 1);
    EXPECT_EQ(s.GetPhase(), 0);
    // Twenty steps are more than a full pass over the 11 rows, so a limit applied only once would
    // show up.
    for (int i = 0; i < 20; ++i) {
        s.NextPhase();
        ASSERT_LT(s.GetPhase(), 4);
    }
}

TEST(PhasedSpriteTest, NextPhaseWalksRowByRowAcrossColumns) {
    CPhasedSprite s;
    MakeSheet(s, 30, 20);
    s.SetColumnCount(3);
    s.SetRowCount(2);
    RecordingWatcher w;
    // Attached after the grid is set, so only the steps are recorded.
    s.SetWatcher(&w);
    std::vector<int> phases;
    for (int i = 0; i < 7; ++i) {
        s.NextPhase();
        phases.push_back(s.GetPhase());
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    // 2 -> 3 changes column and row: two notices.
    EXPECT_EQ(w.events.size(), 9u);
    for (auto& e : w.events) EXPECT_EQ(e.changes, kSpriteLookChanged);
}

TEST(PhasedSpriteTest, SetPhaseChecksTheCountAndNotifiesOnce) {
    CPhasedSprite s;
    MakeSheet(s, 40, 330);
    s.SetRowCount(11);
    s.SetPhaseCount(4);
    RecordingWatcher w;
    s.SetWatcher(&w);
    // With a count of 4 the valid phases are 0..3, although the sheet has a cell 4.
    EXPECT_EQ(s.SetPhase(4), 0);
    EXPECT_EQ(s.GetPhase(), 0);
    EXPECT_TRUE(w.events.empty());
    EXPECT_EQ(s.SetPhase(2), 1);
    // Asking for the current phase succeeds without a second notice.
    EXPECT_EQ(s.SetPhase(2), 1);
    ASSERT_EQ(w.events.size(), 1u);
    EXPECT_EQ(w.events[0].oldRect, (platform::Rect{0, 0, 40, 30}));
    EXPECT_EQ(s.SetPhase(-1), 0);
}

TEST(PhasedSpriteTest, SetRowAndColumnRefuseOutOfRangeAndUnchanged) {
    CPhasedSprite s;
    MakeSheet(s, 30, 20);
    s.SetColumnCount(3);
    s.SetRowCount(2);
    // Unlike SetPhase on a grid, SetRow returns 0 for the row already shown.
    EXPECT_EQ(s.SetRow(0), 0);
    EXPECT_EQ(s.SetRow(2), 0);
    EXPECT_EQ(s.SetRow(-1), 0);
    EXPECT_EQ(s.SetRow(1), 1);
    EXPECT_EQ(s.SetColumn(3), 0);
    EXPECT_EQ(s.SetColumn(2), 1);
    // Row 1, column 2 of three columns: 1 * 3 + 2 = 5.
    EXPECT_EQ(s.GetPhase(), 5);
}

TEST(PhasedSpriteTest, BadCellCountsKeepTheOldGrid) {
    CPhasedSprite s;
    MakeSheet(s, 40, 100);
    s.SetRowCount(4);
    s.SetRow(2);
    EXPECT_EQ(s.SetRowCount(0), 0);
    EXPECT_EQ(s.SetRowCount(-2), 0);
    // 101 rows in 100 pixels, or 41 columns in 40, would leave cells less than a pixel in size.
    EXPECT_EQ(s.SetRowCount(101), 0);
    EXPECT_EQ(s.SetColumnCount(41), 0);
    EXPECT_EQ(s.GetRowCount(), 4);
    EXPECT_EQ(s.GetRow(), 2);
    EXPECT_EQ(s.GetHeight(), 25);
    EXPECT_EQ(s.SetRowCount(100), 1);
    EXPECT_EQ(s.GetHeight(), 1);
    // Row 2 exists in the new grid too, yet an accepted row count puts the row back to 0.
    EXPECT_EQ(s.GetRow(), 0);
}

TEST(PhasedSpriteTest, OneCellSpriteHasNoPhases) {
    CPhasedSprite s;
    MakeSheet(s, 10, 10);
    EXPECT_EQ(s.NextPhase(), 0);
    // With a single cell even the current phase is refused.
    EXPECT_EQ(s.SetPhase(0), 0);
    EXPECT_EQ(s.GetPhase(), 0);
}

TEST(PhasedSpriteTest, ReloadingResetsTheGridButKeepsThePhaseCount) {
    CPhasedSprite s;
    MakeSheet(s, 40, 330);
    std::stringstream stream;
    // Saved before the grid is set; the load below brings back the same image of 330 rows.
    ASSERT_EQ(s.SaveStream(stream), 1);
    s.SetRowCount(11);
    s.SetPhaseCount(4);
    s.SetPhase(2);
    ASSERT_EQ(s.LoadStream(stream), 1);
    // Callers must set the rows again after a load.
    EXPECT_EQ(s.GetRowCount(), 1);
    EXPECT_EQ(s.GetRow(), 0);
    EXPECT_EQ(s.GetHeight(), 330);
    EXPECT_EQ(s.GetPhaseCount(), 4);
}

TEST(PhasedSpriteTest, RemapKeepsTheGrid) {
    CPhasedSprite s;
    MakeSheet(s, 40, 330);
    s.SetRowCount(11);
    s.SetPhase(5);
    // Moves the transparent index away from the corner's 0, so the last check proves that the
    // remap brought it back.
    s.UseFixedTransparency();
    CScenePalette palette;
    palette.CreateFromImage(&s);
    ASSERT_EQ(s.MapToPalette(&palette), 1);
    EXPECT_EQ(s.GetRowCount(), 11);
    EXPECT_EQ(s.GetPhase(), 5);
    EXPECT_EQ(s.GetTransparentIndex(), 0);
}

TEST(PhasedSpriteTest, SerializeKeepsTheGrid) {
    CPhasedSprite s;
    MakeSheet(s, 30, 20);
    s.SetColumnCount(3);
    s.SetRowCount(2);
    s.SetPhase(4);
    s.SetPosition(7, 8);
    std::stringstream stream;
    CArchive store{stream, true};
    s.Serialize(store);
    CPhasedSprite back;
    // The same stream is read from where loading starts, at its beginning; true stores and false
    // loads.
    CArchive load{stream, false};
    back.Serialize(load);
    EXPECT_EQ(back.GetColumnCount(), 3);
    EXPECT_EQ(back.GetRowCount(), 2);
    EXPECT_EQ(back.GetPhase(), 4);
    EXPECT_EQ(back.GetX(), 7);
    // 30 / 3 = 10: the restored columns apply to the restored image.
    EXPECT_EQ(back.GetWidth(), 10);
}
