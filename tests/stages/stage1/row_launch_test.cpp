/*
 * Checks how a chart row becomes at most one launched object and how that launch is noted for the
 * replay. Each launch test hands LaunchForRow a row and a set of pools, then reads what flies from
 * the pools and what was noted from the cues it passed in. The flag after the row selects the
 * replay, where a row of answers decides about a tree instead of a random draw. CopyCues is tested
 * on its own, as the step that moves noted cues into an answers row.
 */
#include "stages/stage1/row_launch.h"

#include <gtest/gtest.h>

#include "play/random.h"
#include "stages/stage1/sprite_shelf.h"

namespace {

using stage1::kLeft;
using stage1::kNoSide;
using stage1::kRight;

// Only the fields a launch reads: beats, then cues 1, 2 and 3.
CNote Row(int beatL, int beatR, int cue1L, int cue1R, int cue2L, int cue2R, int cue3L, int cue3R) {
    // Each value is cut to a byte, so the numbers in a test must stay within 0 to 255.
    auto b = [](int v) { return static_cast<uint8_t>(v); };
    return CNote(b(beatL), b(beatR), b(cue1L), b(cue1R), b(cue2L), b(cue2R), b(cue3L), b(cue3R));
}

// The defaults mean that nothing flies, so an expected value lists only its leading fields: {0, 0,
// 1} is one trio fish and no tree, Grolla or note.
struct Launched {
    int fishLeft = 0, fishRight = 0, trio = 0, tree = kNoSide, grolla = kNoSide, note = kNoSide;
};

class Stage1RowLaunch : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(pools.Create(shelf.Maker()), 1);
        pools.Reset();
    }
    Launched What() const {
        Launched l;
        for (int i = 0; i < stage1::Pools::kFish; ++i) {
            // activeFish is a total for both sides, so the parity of the slot has to tell them
            // apart.
            if (stage1::IsActive(pools.fishPool[i])) ++(i % 2 == 0 ? l.fishLeft : l.fishRight);
        }
        l.trio = pools.activeTrio;
        l.tree = pools.activeTree;
        l.grolla = pools.activeGrolla;
        l.note = pools.activeHideNote;
        return l;
    }

    SpriteShelf shelf;
    stage1::Pools pools;
};

TEST_F(Stage1RowLaunch, ARowLaunchesOneObjectByPriority) {
    struct Case {
        const char* what;
        CNote row;
        Launched expected;
    };
    // The order under test is beat, then cue 3, then cue 2. Row(0, 1, 2, 1, 1, 1, 1, 1) sets all
    // three cues on both sides, yet only the right fish may come.
    const Case cases[] = {
        {"beats on both sides: one fish, left", Row(1, 2, 0, 0, 0, 0, 0, 0), {1, 0}},
        {"a right beat", Row(0, 3, 0, 0, 0, 0, 0, 0), {0, 1}},
        {"a beat with every cue: only the fish", Row(0, 1, 2, 1, 1, 1, 1, 1), {0, 1}},
        {"cue 3 before the hidden note", Row(0, 0, 0, 0, 1, 0, 0, 1), {0, 0, 1}},
        {"cue 2 on the right", Row(0, 0, 0, 0, 0, 1, 0, 0), {0, 0, 0, kNoSide, kNoSide, kRight}},
    };
    for (const Case& c : cases) {
        pools.Reset();
        CNote cues;
        stage1::LaunchForRow(pools, c.row, false, nullptr, cues);
        Launched got = What();
        EXPECT_EQ(got.fishLeft, c.expected.fishLeft) << c.what;
        EXPECT_EQ(got.fishRight, c.expected.fishRight) << c.what;
        EXPECT_EQ(got.trio, c.expected.trio) << c.what;
        EXPECT_EQ(got.tree, c.expected.tree) << c.what;
        EXPECT_EQ(got.grolla, c.expected.grolla) << c.what;
        EXPECT_EQ(got.note, c.expected.note) << c.what;
        // The sides were counted from the slots' flags, so this ties the pool's own counter to
        // them.
        EXPECT_EQ(pools.activeFish, c.expected.fishLeft + c.expected.fishRight) << c.what;
    }
}

TEST_F(Stage1RowLaunch, WithoutAFreeTrioTrackCue3GivesWayToTheNextCue) {
    for (int i = 0; i < 3; ++i) pools.LaunchTrio(kLeft);
    CNote cues;
    // The three launches above hold all the tracks. The row asks for cue 3 and cue 2 on the left,
    // so the hidden note comes and is noted in cue 2.
    stage1::LaunchForRow(pools, Row(0, 0, 0, 0, 1, 0, 1, 0), false, nullptr, cues);
    EXPECT_EQ(pools.activeTrio, 3);
    EXPECT_EQ(pools.activeHideNote, kLeft);
    EXPECT_EQ(cues.GetCue2L(), 1);
}

// Trees and Grolla come on even odds; what came is noted, and nothing is noted otherwise.
TEST_F(Stage1RowLaunch, TreesAndGrollaComeOnADrawAndAreNotedInTheCues) {
    struct Case {
        CNote row;
        // A pointer to member lets one loop watch activeTree for the first row and activeGrolla
        // for the second; both hold a side or kNoSide.
        int stage1::Pools::*active;
    };
    const Case cases[] = {{Row(0, 0, 2, 0, 0, 0, 0, 0), &stage1::Pools::activeTree},
                          {Row(0, 0, 0, 1, 0, 0, 0, 0), &stage1::Pools::activeGrolla}};
    for (const Case& c : cases) {
        int launched = 0;
        play::SeedRandom(11);
        for (int draw = 0; draw < 200; ++draw) {
            // With a tree still in flight the row could not launch another, so each draw starts
            // from empty pools.
            pools.Reset();
            CNote cues;
            stage1::LaunchForRow(pools, c.row, false, nullptr, cues);
            bool came = pools.*c.active != kNoSide;
            launched += came ? 1 : 0;
            EXPECT_EQ(cues.IsCue1Two() || cues.IsCue1One(), came);
            if (came) {
                // Each row sets cue 1 on one side only, so a zero on the left means that the right
                // is expected.
                EXPECT_EQ(pools.*c.active, c.row.GetCue1L() != 0 ? kLeft : kRight);
            }
        }
        // Even odds give about 100 launches in 200 draws with a standard deviation near 7. The
        // bounds leave more than five deviations on either side, yet a launch that always or never
        // comes fails.
        EXPECT_GT(launched, 60);
        EXPECT_LT(launched, 140);
    }
}

TEST_F(Stage1RowLaunch, ATreeInFlightLetsTheRowFallThroughToGrolla) {
    pools.LaunchTree(kRight);
    play::SeedRandom(3);
    int grolla = 0;
    for (int draw = 0; draw < 50; ++draw) {
        // Clears Grolla's side alone. A full Reset would also take the tree out of flight, and the
        // row's left cue could then launch a new one.
        pools.activeGrolla = kNoSide;
        CNote cues;
        stage1::LaunchForRow(pools, Row(0, 0, 2, 1, 0, 0, 0, 0), false, nullptr, cues);
        EXPECT_FALSE(cues.IsCue1Two());
        grolla += pools.activeGrolla != kNoSide ? 1 : 0;
    }
    EXPECT_GT(grolla, 0);
}

TEST_F(Stage1RowLaunch, TheReplayBringsBackWhatTheAnswersNoteWithoutDrawing) {
    CNote row = Row(0, 0, 0, 2, 0, 0, 0, 0);
    CNote recorded = Row(0, 0, 0, 2, 0, 0, 0, 0);
    CNote nothing;
    // The repetition tells a replay from a draw: at even odds a tree would come 20 times running
    // only about once in a million.
    for (int i = 0; i < 20; ++i) {
        pools.Reset();
        CNote cues;
        stage1::LaunchForRow(pools, row, true, &recorded, cues);
        EXPECT_EQ(pools.activeTree, kRight);
        EXPECT_EQ(cues, CNote()) << "the replay notes nothing";
        pools.Reset();
        stage1::LaunchForRow(pools, row, true, &nothing, cues);
        EXPECT_EQ(pools.activeTree, kNoSide);
        // The call before launched nothing, so the pools are still empty and need no Reset here.
        stage1::LaunchForRow(pools, row, true, nullptr, cues);
        EXPECT_EQ(pools.activeTree, kNoSide) << "answers exhausted";
    }
}

TEST(Stage1Cues, TheNotedLaunchIsCopiedToItsSideOfTheAnswersRow) {
    struct Case {
        CNote cues;
        CNote expected;
    };
    // The first field stays 1 in every expected row: copying adds the cues and leaves the beat
    // already in the answer alone. Empty cues change nothing.
    const Case cases[] = {
        {Row(0, 0, 2, 0, 0, 0, 0, 0), Row(1, 0, 2, 0, 0, 0, 0, 0)},
        {Row(0, 0, 0, 1, 0, 0, 0, 0), Row(1, 0, 0, 1, 0, 0, 0, 0)},
        {Row(0, 0, 0, 0, 0, 1, 0, 0), Row(1, 0, 0, 0, 0, 1, 0, 0)},
        {CNote(), Row(1, 0, 0, 0, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        CNote answer(1, 0, 0, 0, 0, 0, 0, 0);
        stage1::CopyCues(c.cues, answer);
        EXPECT_EQ(answer, c.expected);
    }
}

}  // namespace
