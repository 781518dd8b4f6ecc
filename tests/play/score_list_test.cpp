/*
 * Exercises CScore as an ordered list of note rows, together with the cue and beat queries of
 * CNote. Rows are reached through positions, which GetNext and GetPrev move on while they return
 * the row just left, and which turn null past either end. Rows come from the add and insert calls,
 * from another score's beats, or from chart text, and only those read from text enter the row and
 * target counts. The loading tests write their charts into a temporary folder and remove it
 * afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "play/score.h"

namespace {

std::vector<std::pair<int, int>> ListedBeats(CScore& score) {
    std::vector<std::pair<int, int>> beats;
    // GetNext takes pos by reference: it returns the row at pos and then moves pos on, so the loop
    // must not advance it again. An empty score starts with a null position and gives an empty
    // vector.
    for (CScore::Position pos = score.GetHeadPosition(); pos;) {
        const CNote* note = score.GetNext(pos);
        beats.emplace_back(note->GetBeatL(), note->GetBeatR());
    }
    return beats;
}

TEST(ScoreListTest, AddsAndInsertsRowsWhereAsked) {
    CScore score;
    score.AddNoteTail(2, 0);
    score.AddNoteHead(1, 0);
    score.AddNoteTail(4, 0);
    // The list is 1, 2, 4 here, so index 2 is the row with beat 4. The position stays with that
    // row while others are inserted around it, which puts 3 before it and 5 after it.
    CScore::Position third = score.FindIndex(2);
    score.InsertNoteBefore(third, 3, 0);
    score.InsertNoteAfter(third, 5, 0);
    score.InsertNoteBefore(CScore::Position(), 0, 1);  // null: at the head
    score.InsertNoteAfter(CScore::Position(), 0, 6);   // null: at the tail
    EXPECT_EQ(ListedBeats(score), (std::vector<std::pair<int, int>>{
                                      {0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 6}}));
    EXPECT_EQ(score.GetAt(third)->GetBeatL(), 4);  // still the same row
    // Run-time rows are not counted as read rows.
    EXPECT_EQ(score.GetRowCount(), 0);
    EXPECT_EQ(score.GetTargetCount(), 0);
}

TEST(ScoreListTest, WalksBothWaysAndFindsByIndex) {
    CScore score;
    for (uint8_t i = 1; i <= 3; ++i) score.AddNoteTail(i, 0);
    std::vector<int> backwards;
    for (CScore::Position pos = score.GetTailPosition(); pos;) {
        backwards.push_back(score.GetPrev(pos)->GetBeatL());
    }
    EXPECT_EQ(backwards, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(score.GetAt(score.FindIndex(0))->GetBeatL(), 1);
    EXPECT_EQ(score.GetAt(score.FindIndex(2))->GetBeatL(), 3);
    // With three rows the indexes end at 2, and one past that gives a null position.
    EXPECT_FALSE(score.FindIndex(3));
    EXPECT_FALSE(CScore().GetHeadPosition());
    EXPECT_FALSE(CScore().GetTailPosition());
}

TEST(ScoreListTest, DeletesFromEitherEndAndAll) {
    CScore score;
    for (uint8_t i = 1; i <= 4; ++i) score.AddNoteTail(i, 0);
    // Taken before the deletes, this is the row with beat 2, which becomes the head once the first
    // row is gone.
    CScore::Position second = score.FindIndex(1);
    score.DeleteHead();
    score.DeleteTail();
    EXPECT_EQ(ListedBeats(score), (std::vector<std::pair<int, int>>{{2, 0}, {3, 0}}));
    EXPECT_EQ(score.GetAt(second)->GetBeatL(), 2);  // positions of other rows stay good
    EXPECT_EQ(score.GetHead()->GetBeatL(), 2);
    EXPECT_EQ(score.GetTail()->GetBeatL(), 3);
    score.DeleteAll();
    EXPECT_TRUE(score.IsEmpty());
    EXPECT_EQ(score.GetCount(), 0u);
}

TEST(ScoreListTest, AppendBeatsCopiesOnlyTheBeatPairs) {
    CScore chart;
    // A line holds two groups of four digits, left and right, and the last digit of each is the
    // beat: 0003,0000 reads as beats 3 and 0. The other digits of the first row are filled so that
    // copying more than the beats would show in the comparison below.
    ASSERT_TRUE(chart.ReadText("1111,2222\n0003,0000\n"));
    CScore meter;
    meter.AddNoteTail(9, 9);
    EXPECT_EQ(meter.AppendBeats(&chart), 2);
    EXPECT_EQ(meter.AppendBeats(nullptr), 0);
    ASSERT_EQ(meter.GetCount(), 3u);
    EXPECT_EQ(*meter.GetAt(meter.FindIndex(1)), CNote(1, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(*meter.GetAt(meter.FindIndex(2)), CNote(3, 0, 0, 0, 0, 0, 0, 0));
    // The source grows while it is copied. A walk that simply went on to the end of the list would
    // keep meeting its own new rows and never finish.
    EXPECT_EQ(meter.AppendBeats(&meter), 3);  // itself: each row once
    EXPECT_EQ(meter.GetCount(), 6u);
}

TEST(NoteTest, CueSettersAndQueries) {
    CNote note;
    EXPECT_FALSE(note.HasBeat() || note.IsCue1One() || note.IsCue1Two() || note.HasCue2() ||
                 note.HasCue3());
    note.SetCue1ROne();
    EXPECT_TRUE(note.IsCue1One());
    EXPECT_FALSE(note.IsCue1Two());
    note.SetCue1LTwo();
    EXPECT_TRUE(note.IsCue1Two());
    note.SetCue2LOne();
    EXPECT_EQ(note.GetCue2L(), 1);
    EXPECT_TRUE(note.HasCue2());
    // The hit mark is stored as a beat value, so a row that was hit still has a beat.
    note.SetBeatR(CNote::kHitMark);
    EXPECT_TRUE(note.HasBeat());
    EXPECT_EQ(note.GetBeatR(), 27);
}

// Charts read from files in a folder of the test's own.
class ScoreLoadTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("dodoree-charts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string WriteChart(const std::string& file, const std::string& text) {
        // Binary mode keeps the \r\n of the charts as given. The unnamed stream closes at the end
        // of the statement, so the chart is fully on disk before it is loaded.
        std::ofstream(folder / file, std::ios::binary) << text;
        return (folder / file).string();
    }

    std::filesystem::path folder;
};

TEST_F(ScoreLoadTest, LoadsAChartAfterTheRowsAlreadyThereAndCountsOnlyItsOwn) {
    const std::string six =
        WriteChart("Six.bsq", "Elapse=200\r\n0001,0000\r\n0000,0001\r\n1000,0000\r\n");
    CScore score;
    score.AddNoteTail(7, 7);
    ASSERT_TRUE(score.Load(six));
    EXPECT_DOUBLE_EQ(score.GetElapse(), 200);
    EXPECT_EQ(score.GetRowCount(), 3);
    // Only rows with a beat are targets. The digit in 1000,0000 is not in a beat's place, so that
    // row counts as read but not as a target.
    EXPECT_EQ(score.GetTargetCount(), 2);
    EXPECT_EQ(ListedBeats(score),
              (std::vector<std::pair<int, int>>{{7, 7}, {1, 0}, {0, 1}, {0, 0}}));
}

TEST_F(ScoreLoadTest, AnEmptyCommentOnlyOrMissingFileFails) {
    CScore score;
    EXPECT_FALSE(score.Load(WriteChart("Empty.bsq", "")));
    // A line starting with # gives no row, and a chart without rows fails just as an absent file
    // does.
    EXPECT_FALSE(score.Load(WriteChart("Comments.bsq", "# nothing here\r\n")));
    EXPECT_FALSE(score.Load((folder / "None.bsq").string()));
}

}  // namespace
