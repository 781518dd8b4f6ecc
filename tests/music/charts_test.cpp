// Every generated chart is playable: it reads back with the game's reader, its targets fall
// where the game can take them, and a flawless child earns each stage's wallpaper.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "manifest/manifest.h"
#include "music/stage1.h"
#include "music/stage2.h"
#include "music/stage3.h"
#include "music/stage4.h"
#include "music/stage5.h"
#include "music/timing.h"
#include "play/score.h"

namespace {

using namespace datagen::music;

// Cue1 and Cue2 do not make a row a target.
bool IsTarget(const CNote& row) {
    return row.HasBeat() || row.HasCue3();
}
// A row counts as right when neither its beat nor its Cue3 has a left value. An empty row passes
// too, so callers must first know that the row is a target or has a beat.
bool IsRight(const CNote& row) {
    return row.GetBeatL() == 0 && row.GetCue3L() == 0;
}

// The row numbers come out ascending, which the spacing check and the use of back() for the last
// target rely on.
std::vector<int> TargetRows(const Chart& chart) {
    std::vector<int> rows;
    for (size_t i = 0; i < chart.rows.size(); ++i) {
        if (IsTarget(chart.rows[i])) rows.push_back(int(i));
    }
    return rows;
}

// The chart file read back by the game's own reader.
void ExpectReadsBack(const Chart& chart) {
    CScore score;
    // A failed ASSERT leaves only this helper; the calling test goes on with its other checks.
    ASSERT_TRUE(score.ReadText(WriteChart(chart)));
    EXPECT_EQ(score.GetElapse(), chart.elapse);
    EXPECT_EQ(score.GetRowCount(), int(chart.rows.size()));
    EXPECT_EQ(score.GetTargetCount(), chart.TargetCount());
    EXPECT_GT(score.GetTargetCount(), 0);
}

// At least one row must lie between neighbouring targets: rows 4 and 6 pass, 4 and 5 fail. With
// fewer than two targets there is nothing to compare.
void ExpectTargetsTwoRowsApart(const Chart& chart) {
    const std::vector<int> rows = TargetRows(chart);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i] - rows[i - 1], 2) << "row " << rows[i];
}

// Each hit is worth ten times the streak, which stops growing at 10. From a streak of 0, twelve
// hits give 550 for the first ten and 100 for each of the other two, 750 in all. The caller's
// streak is updated, so a later call can carry on from it.
int StreakRun(int hits, int& streak) {
    int points = 0;
    for (int i = 0; i < hits; ++i) {
        streak = std::min(streak + 1, 10);
        points += 10 * streak;
    }
    return points;
}

// The bounds are whole numbers, multiplied before dividing so that little is lost: a threshold of
// 1000 takes points from 1050 to 1200.
void ExpectAboutTenPercentToSpare(int points, int threshold) {
    EXPECT_GE(points, threshold * 105 / 100);
    EXPECT_LE(points, threshold * 120 / 100);
}

std::vector<Stage1Song> Stage1Songs() {
    std::vector<Stage1Song> songs;
    for (int song = 0; song < kStage1Songs; ++song) songs.push_back(MakeStage1Song(song));
    return songs;
}

TEST(Stage1Charts, EveryTargetLaunchesSomethingCatchable) {
    for (const Stage1Song& song : Stage1Songs()) {
        for (const Chart* chart : {&song.chart, &song.easyChart}) {
            ExpectReadsBack(*chart);
            ExpectTargetsTwoRowsApart(*chart);
            const std::vector<CNote>& rows = chart->rows;
            // The far negative start makes the first trio cue open a new group.
            int lastTrio = -1000, groupSize = 0;
            for (size_t r = 0; r < rows.size(); ++r) {
                EXPECT_FALSE(rows[r].HasBeat() && rows[r].HasCue3()) << "a trio cue under a fish";
                if (rows[r].HasCue3()) {
                    // The next group waits until the last one has flown.
                    groupSize = int(r) - lastTrio >= timing::kTrioGroupGapRows ? 1 : groupSize + 1;
                    // The gap is measured from the previous cue, not from the group's first, so a
                    // group goes on as long as its cues keep close. A fourth close cue fails.
                    EXPECT_LE(groupSize, 3) << "row " << r;
                    lastTrio = int(r);
                }
                // Ten fish of a side fly at most at once.
                for (bool right : {false, true}) {
                    int fish = 0;
                    // The window is 35 rows starting at r, cut short at the chart's end. Sliding
                    // it over every r catches the densest stretch wherever it begins.
                    for (size_t k = r; k < std::min(rows.size(), r + 35); ++k) {
                        fish += rows[k].HasBeat() && IsRight(rows[k]) == right ? 1 : 0;
                    }
                    EXPECT_LE(fish, 10) << "rows from " << r;
                }
            }
        }
    }
}

TEST(Stage1Charts, TreesGrollaAndHiddenNotesStayClearOfTheFish) {
    for (const Stage1Song& song : Stage1Songs()) {
        const std::vector<CNote>& rows = song.chart.rows;
        int lastHidden = -1000;
        for (size_t r = 0; r < rows.size(); ++r) {
            const CNote& cue = rows[r];
            const bool hazard = cue.GetCue1L() != 0 || cue.GetCue1R() != 0;
            if (!hazard && !cue.HasCue2()) continue;
            EXPECT_FALSE(IsTarget(cue)) << "a cue on a fish row is never launched";
            // The side is read from the cue that made the row count, Cue1 for a hazard and Cue2
            // otherwise; no left value means right.
            const bool right = hazard ? cue.GetCue1L() == 0 : cue.GetCue2L() == 0;
            // The window reaches two rows to either side, so a cue on row 10 looks at rows 8 to
            // 12. The test on r keeps the unsigned subtraction from wrapping near the start.
            for (size_t k = r > 2 ? r - 2 : 0; k < std::min(rows.size(), r + 3); ++k) {
                if (IsTarget(rows[k])) {
                    // Targets this close are allowed as long as they are on the other side.
                    EXPECT_NE(IsRight(rows[k]), right) << "row " << r << " beside " << k;
                }
            }
            if (cue.HasCue2()) {
                EXPECT_GE(int(r) - lastHidden, 41) << "a hidden note launched while another flies";
                lastHidden = int(r);
            }
        }
    }
}

TEST(Stage1Charts, EasyChartsKeepTheMusicWithFewerTargets) {
    for (const Stage1Song& song : Stage1Songs()) {
        EXPECT_EQ(song.easyChart.elapse, song.chart.elapse);
        EXPECT_LT(song.easyChart.TargetCount(), song.chart.TargetCount());
    }
}

TEST(Stage1Charts, MusicLastsUntilTheLastFishHasPassed) {
    for (const Stage1Song& song : Stage1Songs()) {
        // back() needs a chart with at least one target, which ExpectReadsBack checks for in
        // another test.
        const int last = TargetRows(song.chart).back();
        const double passed = timing::Stage1FishWindow(last, song.chart.elapse).to;
        EXPECT_GE(song.music.lengthMs, passed + 500);
    }
}

TEST(Stage1Charts, AFlawlessRunEarnsTheWallpaperWithSomeToSpare) {
    // The streak lives outside the song loop, so it carries over from one song to the next, while
    // the trio count starts again with each song.
    int points = 0, streak = 0;
    for (const Stage1Song& song : Stage1Songs()) {
        int trioCaught = 0;
        for (const CNote& row : song.chart.rows) {
            if (IsTarget(row)) points += StreakRun(1, streak);
            // Trio cues are counted in threes through the song, and each third one adds 1000 on
            // top of its own streak points. At a full streak three of them bring 3 * 100 + 1000 =
            // 1300.
            if (row.HasCue3() && ++trioCaught % 3 == 0) points += 1000;
            // A hidden note adds a flat 500 and leaves the streak alone.
            if (row.HasCue2()) points += 500;
        }
    }
    ExpectAboutTenPercentToSpare(points, kStage1WallpaperPoints);
}

TEST(Stage2Charts, PhrasesStayInStepWithTheirSongs) {
    for (int song = 0; song < kStage2Songs; ++song) {
        const Stage2SongFacts& facts = kStage2SongFacts[song];
        const Piece music = MakeStage2Song(song);
        // The pass is the music's body; after it the music rings on for a restart that comes
        // up to a row late, and then some.
        EXPECT_NEAR(music.lengthMs, facts.rowsPerPass * Stage2Elapse(song), 1e-6);
        EXPECT_GE(music.tailMs, Stage2Elapse(song) + 100);
        EXPECT_TRUE(timing::PassKeepsStep(facts.loopLength, facts.rowsPerPass, Stage2Elapse(song)));
        for (const char* letter = facts.letters; *letter; ++letter) {
            const LetterPhrase phrase = MakeLetterPhrase(*letter);
            ExpectReadsBack(phrase.chart);
            ExpectTargetsTwoRowsApart(phrase.chart);
            EXPECT_EQ(phrase.chart.elapse, Stage2Elapse(song));
            // The phrase must fit the pass a whole number of times, or its last repeat would be
            // cut off: 16 rows fit a pass of 64, 24 rows do not.
            EXPECT_EQ(facts.rowsPerPass % int(phrase.chart.rows.size()), 0);
            // The table is indexed from 'A', so the letters must be capitals.
            const int sounds = manifest::kPhraseSounds[*letter - 'A'];
            // Slot 0 takes the zeros of sides without a strike; sounds are numbered from 1.
            std::vector<bool> struck(size_t(sounds) + 1, false);
            for (const CNote& row : phrase.chart.rows) {
                for (int v : {row.GetBeatL(), row.GetBeatR()}) {
                    // This must stop the test rather than just report, because v indexes struck on
                    // the next line.
                    ASSERT_LE(v, sounds) << *letter;
                    struck[size_t(v)] = true;
                }
            }
            // Counting starts after slot 0, so a phrase with 3 sounds needs slots 1 to 3 all
            // struck; a sound that is never used fails.
            EXPECT_EQ(std::count(struck.begin() + 1, struck.end(), true), sounds) << *letter;
        }
    }
}

void ExpectCoursePlayable(const Course& course) {
    ExpectReadsBack(course.chart);
    ExpectReadsBack(course.partnerChart);
    ExpectTargetsTwoRowsApart(course.chart);
    ExpectTargetsTwoRowsApart(course.partnerChart);
    // Equal lengths let the stage 4 test index both charts with one row number.
    EXPECT_EQ(course.partnerChart.rows.size(), course.chart.rows.size());
    // The tail counts towards the end of the course here, unlike in the stage 1 check, which looks
    // at lengthMs alone.
    EXPECT_GE(course.music.lengthMs + course.music.tailMs,
              timing::CourseEndMs(int(course.chart.rows.size()), course.chart.elapse));
}

TEST(CourseCharts, StageThreeDuetsArePlayableAndEarnTheWallpaper) {
    int points = 0;
    for (int c = 0; c < kStage3Courses; ++c) {
        const Course course = MakeStage3Course(c, false);
        const Course easy = MakeStage3Course(c, true);
        ExpectCoursePlayable(course);
        ExpectCoursePlayable(easy);
        EXPECT_LT(easy.chart.TargetCount(), course.chart.TargetCount());
        EXPECT_GE(easy.chart.elapse, course.chart.elapse);
        // Each course starts its streak from nothing, so its first ten hits bring 550 points
        // again. Only the normal courses count towards the wallpaper.
        int streak = 0;
        points += StreakRun(course.chart.TargetCount(), streak);
    }
    ExpectAboutTenPercentToSpare(points, kStage3WallpaperPoints);
}

TEST(CourseCharts, StageFourAnswersAreThePlayersAndCallsTheRivals) {
    int points = 0;
    for (int rival = 0; rival < kStage4Rivals; ++rival) {
        const Course course = MakeStage4Course(rival);
        ExpectCoursePlayable(course);
        // Lumo never plays over the rival's call.
        for (size_t r = 0; r < course.chart.rows.size(); ++r) {
            EXPECT_FALSE(IsTarget(course.chart.rows[r]) && IsTarget(course.partnerChart.rows[r]))
                << r;
        }
        int streak = 0;
        points += StreakRun(course.chart.TargetCount(), streak);
    }
    ExpectAboutTenPercentToSpare(points, kStage4WallpaperPoints);
}

TEST(CourseCharts, StageFiveBarsAreEarnedByPressingOnTheBeat) {
    int points = 0;
    for (int rival = 0; rival < kStage5Rivals; ++rival) {
        const Course course = MakeStage5Course(rival);
        ExpectCoursePlayable(course);
        const std::vector<CNote>& rows = course.chart.rows;
        // Rows 0, 4, 8 and so on are the beats, which the rival has to leave free.
        for (size_t r = 0; r < rows.size(); r += 4)
            EXPECT_FALSE(rows[r].HasBeat()) << "a rival note on the beat";
        // Judged rows: the chart and three empty ones; a child pressing every beat.
        int goodBars = 0, onGrid = 0, offGrid = 0;
        // The three extra rows let a last bar close when the chart stops just short of it: 61 rows
        // are judged as 64 and give 4 bars, while 60 rows would give only 3.
        for (int row = 0; row < int(rows.size()) + 3; ++row) {
            if (row % 4 == 0) {
                const bool beat = row < int(rows.size()) && rows[size_t(row)].HasBeat();
                (row % 4 == 0 || !beat ? onGrid : offGrid) += 1;
            }
            // A bar closes on its sixteenth row, 15, 31 and so on. Presses on its rows 0, 4, 8 and
            // 12 make onGrid 4, the least a good bar needs. Both counts then restart, so no bar
            // borrows from another.
            if ((row + 1) % 16 == 0) {
                goodBars += onGrid >= 4 && onGrid <= 8 && offGrid <= 3 ? 1 : 0;
                onGrid = offGrid = 0;
            }
        }
        EXPECT_EQ(goodBars, Stage5Bars(rival));
        EXPECT_EQ((int(rows.size()) + 3) / 16, Stage5Bars(rival)) << "every judged bar closes";
        // Bars earn a fixed amount each, with no streak between them.
        points += goodBars * kStage5BarPoints;
    }
    ExpectAboutTenPercentToSpare(points, kStage5WallpaperPoints);
}

}  // namespace
