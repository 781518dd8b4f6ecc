/*
 * Checks the stage 2 song tables and the small pure functions that the scene and the test model
 * both build on. The tables are compared with the data tree's manifest and the generator's facts,
 * so a change on one side alone fails here. The functions are tried at the values where their
 * result changes.
 */
#include "stages/stage2/songs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "manifest/manifest.h"
#include "music/stage2_songs.h"
#include "play/note.h"

namespace {

TEST(Stage2Songs, EveryLetterBelongsToExactlyOneSong) {
    // A multiset keeps duplicates, so a letter given to two songs is seen; a set would hide it.
    std::multiset<char> letters;
    for (const CStage2Song& song : stage2::kSongs) {
        for (int i = 0; i < song.letterCount; ++i) letters.insert(song.letters[i]);
    }
    EXPECT_EQ(letters.size(), 26u);
    for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(letters.count(c), 1u) << c;
    EXPECT_EQ(stage2::SongOfLetter('R' - 'A'), 0);
    EXPECT_EQ(stage2::SongOfLetter('S' - 'A'), 5);
    EXPECT_EQ(stage2::LetterOfKey('Q'), 'Q' - 'A');
    EXPECT_EQ(stage2::LetterOfKey('1'), -1);
}

TEST(Stage2Songs, TheSoundCountsAreThoseOfTheDataTree) {
    for (int letter = 0; letter < 26; ++letter) {
        EXPECT_EQ(stage2::kSoundCounts[letter], manifest::kPhraseSounds[letter])
            << static_cast<char>('A' + letter);
    }
}

TEST(Stage2Songs, TheSongsAreThoseTheGeneratorWrote) {
    for (int song = 0; song < stage2::kSongCount; ++song) {
        const auto& facts = datagen::music::kStage2SongFacts[song];
        const CStage2Song& ours = stage2::kSongs[song];
        EXPECT_STREQ(ours.music, facts.music);
        EXPECT_EQ(ours.loopLength, facts.loopLength) << ours.music;
        // The letters are taken with their count, so the comparison does not rely on a terminator.
        EXPECT_EQ(std::string(ours.letters, ours.letterCount), facts.letters) << ours.music;
    }
}

TEST(Stage2Songs, ASongGivesPointsByTheFirstRightPress) {
    const struct {
        int press;
        int points;
    } cases[] = {{1, 1000}, {2, 900}, {3, 800}, {10, 100}, {11, 0}, {0, 0}};
    // Each press before the right one costs 100, so the third gives 1000 - 2 x 100 = 800. From the
    // eleventh on nothing is left, and 0 stands for no right press.
    for (const auto& c : cases) EXPECT_EQ(stage2::SongPoints(c.press), c.points) << c.press;
}

TEST(Stage2Songs, ALetterJoinsItsPhraseAtTheRowThePassHasReached) {
    const struct {
        uint32_t elapsed;
        int row;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {3199, 31}, {3200, 0}, {3250, 0}, {4850, 16}};
    // The phrase lasts 32 x 100 = 3200 ms and repeats: 4850 is 1650 ms into its second round,
    // which is row 16.
    for (const auto& c : cases)
        EXPECT_EQ(stage2::JoinRow(c.elapsed, 100.0, 32), c.row) << c.elapsed;
    EXPECT_EQ(stage2::JoinRow(500, 0.0, 32), 0) << "no division by a zero row length";
    EXPECT_EQ(stage2::JoinRow(500, 100.0, 0), 0);
}

TEST(Stage2Songs, OnlyBytesOneToEightOfARowWithABeatStrike) {
    // The 0s, the 9 and the 255 fall away, and the rest keep their order in the row. The beat is
    // in the first two bytes: either one set is enough.
    EXPECT_EQ(stage2::StruckSounds(CNote(1, 0, 2, 9, 0, 8, 255, 3)),
              (std::vector<int>{1, 2, 8, 3}));
    EXPECT_EQ(stage2::StruckSounds(CNote(0, 7, 0, 0, 0, 0, 0, 0)), (std::vector<int>{7}));
    EXPECT_TRUE(stage2::StruckSounds(CNote(0, 0, 4, 4, 4, 4, 4, 4)).empty()) << "no beat";
    EXPECT_TRUE(stage2::StruckSounds(CNote(9, 27, 0, 0, 0, 0, 0, 0)).empty());
}

TEST(Stage2Songs, LumosClipsNamePicturesUpToFour) {
    EXPECT_EQ(stage2::ClipPicture(0, 0), 0);
    EXPECT_EQ(stage2::ClipPicture(5, 4), 4);
    // A first argument of 5 is held at picture 4, while 3 gives 3; a 6 in either place gives -1.
    EXPECT_EQ(stage2::ClipPicture(5, 5), 4);
    EXPECT_EQ(stage2::ClipPicture(3, 0), 3);
    EXPECT_EQ(stage2::ClipPicture(0, 6), -1) << "after the sixth clip the last one holds";
    EXPECT_EQ(stage2::ClipPicture(6, 0), -1);
}

TEST(Stage2Songs, TheProgressMeterCountsEighthsOfThePass) {
    EXPECT_EQ(stage2::ProgressPhase(0, 21322), 0);
    EXPECT_EQ(stage2::ProgressPhase(2664, 21322), 0);
    // An eighth is cut to whole milliseconds, 21322 / 8 = 2665, so the step comes exactly here.
    // 21321 / 2665 would then be 8, which is why the result is held at 7.
    EXPECT_EQ(stage2::ProgressPhase(2665, 21322), 1);
    EXPECT_EQ(stage2::ProgressPhase(21321, 21322), 7);
    EXPECT_EQ(stage2::ProgressPhase(90000, 21322), 7);
}

}  // namespace
