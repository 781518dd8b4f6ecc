/*
 * Checks how chart text is turned into a list of notes and back. A chart is an optional Elapse
 * header followed by rows of two four-character groups, left and right. Reading is lenient: a
 * malformed row still takes its place as an empty one, and only a text with no line besides blanks
 * and comments is tried here as a failure. Writing gives one fixed form, which must read back to
 * equal notes.
 */
#include <gtest/gtest.h>

#include "play/score.h"

namespace {

// The rows of a chart, as (beatL, beatR) pairs.
std::vector<std::pair<int, int>> Beats(CScore& score) {
    std::vector<std::pair<int, int>> beats;
    // GetNext returns the note at pos and moves pos on, so the loop needs no step of its own; pos
    // turns false after the last note.
    for (CScore::Position pos = score.GetHeadPosition(); pos;) {
        const CNote* note = score.GetNext(pos);
        beats.emplace_back(note->GetBeatL(), note->GetBeatR());
    }
    return beats;
}

// A chart text with what reading it must give. Both rows and beats count empty rows, while targets
// leaves them out.
struct ChartCase {
    // Ends up in the test's name, so it must be unique in the table and free of blanks and
    // punctuation.
    const char* name;
    std::string text;
    double elapse;
    int rows;
    int targets;
    std::vector<std::pair<int, int>> beats;
};

class ChartReadTest : public testing::TestWithParam<ChartCase> {};

TEST_P(ChartReadTest, ReadsHeaderRowsAndCounts) {
    const ChartCase& c = GetParam();
    CScore score;
    ASSERT_TRUE(score.ReadText(c.text));
    EXPECT_DOUBLE_EQ(score.GetElapse(), c.elapse);
    EXPECT_EQ(score.GetRowCount(), c.rows);
    EXPECT_EQ(score.GetTargetCount(), c.targets);
    // The row counter and the length of the note list must agree.
    EXPECT_EQ(static_cast<int>(score.GetCount()), c.rows);
    EXPECT_EQ(Beats(score), c.beats);
}

// Without a usable header the elapse stays 120. Only the first header counts, so a second
// "Elapse=200" becomes an empty row. Within a group the fourth character is the beat, and a
// character that is no digit reads as 0: "0#01" still gives beat 1, while "01" is too short to
// have one. In the last case the first three rows are targets, one through its beats and two
// through cue 3; cues 1 and 2 alone do not make a target, hence 3 of 6.
INSTANTIATE_TEST_SUITE_P(
    Charts, ChartReadTest,
    testing::Values(
        ChartCase{
            "NoHeaderFirstLineIsARow", "0001,0000\r\n0000,0002\r\n", 120, 2, 2, {{1, 0}, {0, 2}}},
        ChartCase{"HeaderWithFraction", "Elapse=150.5\r\n0003,0000\r\n", 150.5, 1, 1, {{3, 0}}},
        ChartCase{"HeaderWithBlanksBeforeTheNumber",
                  "Elapse=  96.25ms\n0001,0000\n",
                  96.25,
                  1,
                  1,
                  {{1, 0}}},
        ChartCase{"HeaderOfLettersGivesZero", "Elapse=fast\n0001,0000\n", 0, 1, 1, {{1, 0}}},
        ChartCase{"HeaderWithoutEqualsKeepsTheDefault", "Elapse\n0001,0000\n", 120, 1, 1, {{1, 0}}},
        ChartCase{
            "LowerCaseHeaderIsAnEmptyRow", "elapse=90\n0001,0000\n", 120, 2, 1, {{0, 0}, {1, 0}}},
        ChartCase{"SecondHeaderIsAnEmptyRow",
                  "Elapse=100\nElapse=200\n0000,0001\n",
                  100,
                  2,
                  1,
                  {{0, 0}, {0, 1}}},
        // "# 도도리" in the Korean code page, before the header and between rows
        ChartCase{
            "CommentsAnywhere",
            "# \xB5\xB5\xB5\xB5\xB8\xAE\r\n#x\r\nElapse=80\r\n#\r\n0001,0000\r\n# 0000,0001\r\n"
            "0000,0003\r\n#end",
            80,
            2,
            2,
            {{1, 0}, {0, 3}}},
        ChartCase{"HashInsideALineIsData", "0001,0000\n0#01,0000\n", 120, 2, 2, {{1, 0}, {1, 0}}},
        ChartCase{
            "CrOnlyLineEnds", "Elapse=60\r0001,0000\r0000,0001\r", 60, 2, 2, {{1, 0}, {0, 1}}},
        ChartCase{
            "LfOnlyLineEnds", "Elapse=60\n0001,0000\n0000,0001\n", 60, 2, 2, {{1, 0}, {0, 1}}},
        ChartCase{"BlankLinesAndAnUnterminatedLastLine",
                  "\r\n\r\nElapse=60\r\n\n\n0001,0000\r\r\n\r\n0000,0001",
                  60,
                  2,
                  2,
                  {{1, 0}, {0, 1}}},
        ChartCase{"FifthCharacterOfAGroupIsIgnored",
                  "0001,00007\n00012,0000\n",
                  120,
                  2,
                  2,
                  {{1, 0}, {1, 0}}},
        ChartCase{"RowWithoutCommaIsEmpty", "00010000\n0001,0000\n", 120, 2, 1, {{0, 0}, {1, 0}}},
        ChartCase{"ShortGroupsReadWhatIsThere",
                  "01,0\n0001,\n,\n000,0002\n",
                  120,
                  4,
                  2,
                  {{0, 0}, {1, 0}, {0, 0}, {0, 2}}},
        ChartCase{"TargetsCountRowsWithABeatOrACue3Once",
                  "0011,0011\n0010,0000\n0000,0010\n1000,0000\n0100,0200\n2000,1000\n",
                  120,
                  6,
                  3,
                  {{1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}),
    [](const testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

// The digits of a group are cue 1, cue 2, cue 3 and beat, in that order. They differ within each
// group, so swapped fields would show. The left 1 makes IsCue1One true and the right 2 makes
// IsCue1Two true, both on the same row. HasCue3 holds through the left side alone, as the right
// digit is 0.
TEST(ChartReadTest, ReadsEveryFieldOfARowInItsPlace) {
    CScore score;
    ASSERT_TRUE(score.ReadText("1234,2105\n"));
    const CNote* note = score.GetHead();
    EXPECT_EQ(note->GetCue1L(), 1);
    EXPECT_EQ(note->GetCue2L(), 2);
    EXPECT_EQ(note->GetCue3L(), 3);
    EXPECT_EQ(note->GetBeatL(), 4);
    EXPECT_EQ(note->GetCue1R(), 2);
    EXPECT_EQ(note->GetCue2R(), 1);
    EXPECT_EQ(note->GetCue3R(), 0);
    EXPECT_EQ(note->GetBeatR(), 5);
    EXPECT_TRUE(note->IsCue1Two());
    EXPECT_TRUE(note->IsCue1One());
    EXPECT_TRUE(note->HasCue2());
    EXPECT_TRUE(note->HasCue3());
}

TEST(ChartReadTest, TextWithoutAnyLineFails) {
    for (const char* text : {"", "\r\n\n\r", "# only\r\n#comments\r\n"}) {
        CScore score;
        EXPECT_FALSE(score.ReadText(text)) << text;
        EXPECT_EQ(score.GetRowCount(), 0);
        EXPECT_TRUE(score.IsEmpty());
    }
}

// In a double-byte code page a reader that skips two bytes at each lead byte would swallow the CR
// after the lone B0 and join two lines.
TEST(ChartLineReaderTest, ALeadByteDoesNotHideTheLineEndAfterItsTrailByte) {
    // "가" (B0 A1) then an LF, and a lone lead byte right before a CR.
    ChartLineReader reader("#\xB0\xA1\n0001,0000\xB0\r0000,0001");
    // Comment lines come back unchanged; dropping them is not ReadLine's work.
    EXPECT_EQ(reader.ReadLine(), "#\xB0\xA1");
    EXPECT_EQ(reader.ReadLine(), "0001,0000\xB0");
    EXPECT_EQ(reader.ReadLine(), "0000,0001");
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST(ChartWriteTest, WritesTheHeaderInShortestFormAndOneRowALine) {
    CScore score(112.5);
    // Only the beats are given, so the three cue digits of each group are written as 0.
    score.AddNoteTail(1, 0);
    score.AddNoteTail(0, 7);
    EXPECT_EQ(score.WriteText(), "Elapse=112.5\r\n0001,0000\r\n0000,0007\r\n");
    EXPECT_EQ(CScore().WriteText(), "Elapse=120\r\n");
    // The elapse keeps six significant digits, so a value such as 100 / 3 is rounded and does not
    // read back exactly.
    EXPECT_EQ(CScore(100.0 / 3).WriteText(), "Elapse=33.3333\r\n");
}

TEST(ChartWriteTest, WhatIsWrittenReadsBackTheSame) {
    CScore original;
    // Four rows, three of them targets: two through a beat and one through cue 3. The last row is
    // empty and must survive the round trip as well.
    ASSERT_TRUE(original.ReadText("Elapse=137.5\n1001,0000\n0000,2002\n0110,0000\n0000,0000\n"));
    CScore copy;
    ASSERT_TRUE(copy.ReadText(original.WriteText()));
    EXPECT_DOUBLE_EQ(copy.GetElapse(), 137.5);
    EXPECT_EQ(copy.GetRowCount(), original.GetRowCount());
    EXPECT_EQ(copy.GetTargetCount(), original.GetTargetCount());
    // Runs while either list has notes left, so a longer list on one side is noticed, and the
    // assertion stops the test before GetNext is called on a finished position.
    for (CScore::Position a = original.GetHeadPosition(), b = copy.GetHeadPosition(); a || b;) {
        ASSERT_TRUE(a && b);
        EXPECT_EQ(*original.GetNext(a), *copy.GetNext(b));
    }
}

}  // namespace
