/*
 * Types into a NameText and checks the text, the caret and what would be stored. The limit is 24
 * bytes as the old code page counts them, two for a Hangul syllable and one for a Latin letter,
 * although the strings here are UTF-8 with three bytes to a syllable. Moves and deletions return
 * false when there is nothing left to pass or remove.
 */
#include "app/name_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/files.h"

namespace {

// The name becomes part of the test's name, so it may hold only letters and digits.
struct LimitCase {
    const char* name;
    std::string typed;
    std::string kept;
};

class NameTextLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(NameTextLimit, CountsTheOldCodePagesBytesAndCutsAtAWholeCharacter) {
    NameText text;
    text.Insert(GetParam().typed);
    EXPECT_EQ(text.Text(), GetParam().kept);
    EXPECT_EQ(text.Stored(), GetParam().kept);
}

// Eleven syllables and two letters make 24 and fit. After 23 letters a syllable would reach 25, so
// it is left out, and the "b" after it goes too although it would fit alone. In the last case a
// lone lead byte and an unfinished three-byte sequence are dropped, but the "(" and "c" after them
// stay.
INSTANTIATE_TEST_SUITE_P(
    Names, NameTextLimit,
    testing::Values(LimitCase{"TwelveSyllables", Repeat("민", 12), Repeat("민", 12)},
                    LimitCase{"AThirteenthSyllableIsCut", Repeat("민", 13), Repeat("민", 12)},
                    LimitCase{"TwentyFourLetters", Repeat("a", 24), Repeat("a", 24)},
                    LimitCase{"ATwentyFifthLetterIsCut", Repeat("a", 25), Repeat("a", 24)},
                    LimitCase{"ElevenSyllablesAndTwoLetters", Repeat("지", 11) + "ab",
                              Repeat("지", 11) + "ab"},
                    LimitCase{"ASyllableThatWouldSplitTheLimitIsLeftOut", Repeat("a", 23) + "민b",
                              Repeat("a", 23)},
                    LimitCase{"SignsOfTheSettingsFileAreKept", "=[;#\\]", "=[;#\\]"},
                    LimitCase{"ControlCharactersAndBadBytesAreDropped",
                              std::string("a\tb\n\x01") + "\xC3(" + "\xE2\x82" + "c", "ab(c"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST(NameTextTest, BackspaceAndDeleteTakeAWholeSyllableAndNeverSplitACharacter) {
    NameText text;
    text.Insert("민지a");
    EXPECT_TRUE(text.Backspace());
    EXPECT_EQ(text.Text(), "민지");
    EXPECT_TRUE(text.Backspace());
    EXPECT_EQ(text.Text(), "민");
    // A syllable spelt as conjoining jamo (ᄆ ᅵ ᆫ) goes whole too.
    text.Set("a\u1106\u1175\u11AB");
    EXPECT_TRUE(text.Backspace());
    EXPECT_EQ(text.Text(), "a");
    text.Set("\u1106\u1175\u11ABb");
    // Set leaves the caret at the end, so it has to go home before Delete has a syllable to take.
    EXPECT_TRUE(text.Home());
    EXPECT_TRUE(text.Delete());
    EXPECT_EQ(text.Text(), "b");
    // Only "b" is left: the first Right passes it and the second fails, which leaves the caret at
    // the end for the next check.
    EXPECT_FALSE(text.Right() && text.Right());
    EXPECT_FALSE(text.Delete()) << "nothing after the caret";
}

TEST(NameTextTest, TheCaretMovesOverWholeCharactersAndTextGoesInWhereItIs) {
    NameText text;
    text.Insert("민지");
    EXPECT_TRUE(text.Left());
    // The caret is a byte offset into the UTF-8 text, here 3, not a count of characters.
    EXPECT_EQ(text.Caret(), std::string("민").size());
    text.Insert("a");
    EXPECT_EQ(text.Text(), "민a지");
    EXPECT_TRUE(text.Home());
    EXPECT_FALSE(text.Left());
    EXPECT_TRUE(text.End());
    EXPECT_FALSE(text.Right());
}

// Stored joins the text and the pre-edit before trimming, so the name is complete even while a
// syllable is still being composed.
TEST(NameTextTest, WhatIsStoredIsTheTextWithThePreeditTrimmed) {
    NameText text;
    text.Insert("  민");
    text.SetPreedit("지");
    EXPECT_EQ(text.Stored(), "민지");
    text.Insert("");
    EXPECT_EQ(text.Preedit(), "") << "committing ends the pre-edit";
    text.Set("   ");
    EXPECT_EQ(text.Stored(), "") << "spaces alone are no name";
    text.Set(Repeat("민", 12));
    // Twelve syllables already fill the 24 bytes, so the pre-edit would be a thirteenth and is
    // left out.
    text.SetPreedit("지");
    EXPECT_EQ(text.Stored(), Repeat("민", 12)) << "the pre-edit is cut at the limit too";
}

}  // namespace
