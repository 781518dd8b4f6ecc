/*
 * Plays courses in the real game program with scripted clicks and keys and checks the event trace
 * it leaves. Because the right moment for a press depends on when the music starts, a test gives
 * DriveGame steps: each one names a trace event and its occurrence and turns the event's time into
 * the commands that follow. Expected points and percentages are worked out from the chart files,
 * so the checks follow the charts. Simpler cases run one fixed script through GameRun::Start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "stages/course/courses.h"
#include "support/course_bot.h"
#include "support/files.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

// 5000 ms, the time between the result of a failed course and the music of its next try.
constexpr uint32_t kBlinkMs = 10 * 500;
const std::string kStage3Music = "sound play Data\\Scene3\\C1_Bgm.wav";

// Builds a whole trace line, time included, so comparing with it also pins the moment at which the
// result came. The fields are time, stage, course, percent, points and passed.
std::string Result(uint32_t at, int stage, int course, int percent, int points, int passed) {
    return std::to_string(at) + " result " + std::to_string(stage) + " " + std::to_string(course) +
           " " + std::to_string(percent) + " " + std::to_string(points) + " " +
           std::to_string(passed);
}

// The offsets of the player's strike sounds from t0, between t0 and until.
std::vector<uint32_t> StrikeOffsets(const GameRun& run, const std::string& folder, uint32_t t0,
                                    uint32_t until) {
    std::vector<uint32_t> offsets;
    for (const std::string& line : run.Events("sound play " + folder + "Lumo_")) {
        // The start counts and the end does not, so a strike exactly at until is left out. Offsets
        // rather than times are returned so that a course and its replay, which start at different
        // moments, can be compared directly.
        const uint32_t at = GameRun::TimeOf(line);
        if (at >= t0 && at < until) offsets.push_back(at - t0);
    }
    return offsets;
}

// The occurrence counts from 1: the same music line with 1 is the course as played, with 2 its
// replay or its next try.
Step On(const std::string& event, int occurrence, std::function<std::string(uint32_t)> commands) {
    return Step{event, occurrence, std::move(commands)};
}

TEST(CourseScenario, StageThreesFirstCoursePlayedPerfectlyPassesAndItsReplayStrikesAlike) {
    const CourseChart chart = ReadCourseChart("S3_Tavi1.bsq");
    // More than ten targets are needed for the streak to get past its rise and earn the capped 100
    // as well.
    ASSERT_GT(chart.Targets(), 10);
    const Drive drive =
        DriveGame("--enter ID_STAGE3 --user 0", "", At(500, kClickExplanationYes),
                  {On(kStage3Music, 1, [&](uint32_t t0) { return PressEveryTarget(chart, t0); }),
                   On("result 3 0", 1, [](uint32_t at) { return At(at + 1000, kClickReplayYes); }),
                   On(kStage3Music, 2, [](uint32_t) { return std::string(); })},
                  200000);
    const GameRun& run = drive.run;
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(drive.times.size(), 3u);
    // The times stand in the order of the steps: the music, the result, the music of the replay.
    const uint32_t t0 = drive.times[0], result = drive.times[1], replay = drive.times[2];
    ASSERT_NE(replay, 0u);
    EXPECT_EQ(t0, 520u) << "the course starts with the release of the explanation's yes";
    // The replay must not judge the course a second time, so one result line is all there may be.
    ASSERT_EQ(run.Events("result ").size(), 1u);
    EXPECT_EQ(run.Events("result ").front(),
              Result(result, 3, 0, 100, StreakPoints(chart.Targets()), 1));
    const std::vector<uint32_t> played = StrikeOffsets(run, "Data\\Scene3\\", t0, result);
    EXPECT_EQ(played.size(), static_cast<size_t>(chart.Targets()));
    // The hour added to the start is just an end that lies beyond the run, so every strike of the
    // replay is compared. The offsets must agree to the millisecond.
    EXPECT_EQ(StrikeOffsets(run, "Data\\Scene3\\", replay, replay + 3600000), played);
    EXPECT_TRUE(run.Has("command ID_ANIMATION 0"));
    // A record belongs to a whole stage, and course 0 is only the first of three.
    EXPECT_FALSE(run.Has("record "));
}

TEST(CourseScenario, PressingEveryTargetARowLateFailsTheCourseAndItStartsAgain) {
    const CourseChart chart = ReadCourseChart("S3_Tavi1.bsq");
    const Drive drive =
        DriveGame("--enter ID_STAGE3 --user 0", "", At(500, kClickExplanationYes),
                  {On(kStage3Music, 1, [&](uint32_t t0) { return PressEveryTarget(chart, t0, 1); }),
                   On("result 3 0", 1, [](uint32_t) { return std::string(); })},
                  kBlinkMs + 1000);
    const GameRun& run = drive.run;
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(drive.times.size(), 2u);
    const uint32_t result = drive.times[1];
    ASSERT_EQ(run.Events("result ").size(), 1u);
    EXPECT_EQ(run.Events("result ").front(), Result(result, 3, 0, 0, 0, 0));
    const std::vector<std::string> music = run.Events(kStage3Music);
    ASSERT_EQ(music.size(), 2u);
    // The retry comes without any click, so its time depends on the result alone.
    EXPECT_EQ(GameRun::TimeOf(music[1]), result + kBlinkMs)
        << "Retry blinks, then the course again: 10 s after its chart ended";
    EXPECT_FALSE(run.Has("record "));
}

TEST(CourseScenario, EscapeInPlayReturnsToTheHubWithTheMusicStopped) {
    // The click at 500 starts the course at 520, so Escape comes about five and a half seconds
    // into it, well before a result.
    GameRun run = GameRun::Start(
        DODOREE_GAME, At(500, kClickExplanationYes) + At(6000, "key Escape") + "end 7000\n",
        "--enter ID_STAGE3 --user 0");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.Events("command ID_SCENE_SELECT 0").size(), 1u);
    EXPECT_EQ(GameRun::TimeOf(run.Events("command ID_SCENE_SELECT 0").front()), 6000u);
    EXPECT_TRUE(run.Has("sound stop Data\\Scene3\\C1_Bgm.wav"));
    EXPECT_FALSE(run.Has("result "));
}

TEST(CourseScenario, WithoutPressesTheReminderComesAtTick299AndOnlyItsYesGoesOn) {
    const CourseChart chart = ReadCourseChart("S3_Tavi1.bsq");
    const uint32_t t0 = 520;
    // A tick is half of the chart's elapse. The sum is rounded to the nearest millisecond, an
    // exact half going down: with an elapse of 129.31 it is 520 + 19331.845 = 19851.845, less 0.5
    // and rounded up gives 19852.
    const uint32_t reminder = static_cast<uint32_t>(std::ceil(t0 + 299 * chart.elapse / 2 - 0.5));
    // Enter and Escape are sent while the reminder is showing and before its yes is clicked, so
    // whatever they caused would appear in the trace ahead of the restart.
    const std::string script = At(500, kClickExplanationYes) + At(reminder + 500, "key Return") +
                               At(reminder + 700, "key Escape") +
                               At(reminder + 1000, kClickKeyDownYes3) + "end " +
                               std::to_string(reminder + 2000) + "\n";
    GameRun run = GameRun::Start(DODOREE_GAME, script, "--enter ID_STAGE3 --user 0");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.Events("sound stop Data\\Scene3\\C1_Bgm.wav").empty());
    EXPECT_EQ(GameRun::TimeOf(run.Events("sound stop Data\\Scene3\\C1_Bgm.wav").front()), reminder);
    // An Escape that got through would add a command for ID_SCENE_SELECT, as in the test above,
    // and make the count two.
    EXPECT_EQ(run.Events("command ").size(), 1u) << "Enter and Escape do nothing under it";
    const std::vector<std::string> music = run.Events(kStage3Music);
    ASSERT_EQ(music.size(), 2u);
    // The click is sent at reminder + 1000 and takes effect on its release 20 ms later, just as
    // the click at 500 starts the course at 520.
    EXPECT_EQ(GameRun::TimeOf(music[1]), reminder + 1020) << "its yes starts the course again";
}

constexpr const char* kClickReplayNo = "click 350 272";

struct CourseFacts {
    const char* music;  // its sound play
    const char* chart;
};

// The index is the course number, and the easy table below keeps the same order, so PlayStageThree
// can take either one.
const CourseFacts kStage3[3] = {{"Data\\Scene3\\C1_Bgm.wav", "S3_Tavi1.bsq"},
                                {"Data\\Scene3\\C2_Bgm.wav", "S3_Tavi2.bsq"},
                                {"Data\\Scene3\\C3_Bgm.wav", "S3_Tavi3.bsq"}};
const CourseFacts kEasyStage3[3] = {{"Data\\Scene3\\C1_Bgm_Easy.wav", "S3_Tavi1_Easy.bsq"},
                                    {"Data\\Scene3\\C2_Bgm_Easy.wav", "S3_Tavi2_Easy.bsq"},
                                    {"Data\\Scene3\\C3_Bgm_Easy.wav", "S3_Tavi3_Easy.bsq"}};

// Stage 3 from its explanation through its three courses and the walks between them, every
// target hit; course 0's replay cut short by a click, the others' declined.
Drive PlayStageThree(const CourseFacts (&courses)[3], const std::string& environment,
                     bool replayAsked) {
    // The steps are listed in the order in which their events occur in the run: music, result and,
    // for course 0, the music of the replay, then the next course.
    std::vector<Step> steps;
    for (int c = 0; c < 3; ++c) {
        const CourseChart chart = ReadCourseChart(courses[c].chart);
        // The chart is captured by value because it is local to this pass of the loop, while the
        // step is used only after the loop has ended.
        steps.push_back(On(std::string("sound play ") + courses[c].music, 1,
                           [chart](uint32_t t0) { return PressEveryTarget(chart, t0); }));
        // With the replay turned off in the settings no question appears, so a click for it must
        // not be sent.
        if (!replayAsked) continue;
        const std::string result = "result 3 " + std::to_string(c);
        if (c == 0) {
            steps.push_back(
                On(result, 1, [](uint32_t at) { return At(at + 1000, kClickReplayYes); }));
            // The replay plays the same music, so its start is the second occurrence. Three
            // seconds in, a click ends it.
            steps.push_back(On(std::string("sound play ") + courses[c].music, 2,
                               [](uint32_t at) { return At(at + 3000, "click 5 5"); }));
        } else {
            steps.push_back(
                On(result, 1, [](uint32_t at) { return At(at + 1000, kClickReplayNo); }));
        }
    }
    // The record line comes when the whole stage has been passed, and the click a second later
    // answers the wallpaper question. In easy mode the click is sent all the same, though no
    // wallpaper is given.
    steps.push_back(
        On("record 3", 1, [](uint32_t at) { return At(at + 1000, kClickWallpaperYes); }));
    return DriveGame("--enter ID_STAGE3 --user 0", environment, At(500, kClickExplanationYes),
                     steps, 20000);
}

TEST(CourseScenario, StageThreePlayedWholeCarriesItsPointsRecordsThemAndGivesItsWallpaper) {
    const Drive drive = PlayStageThree(kStage3, "", true);
    const GameRun& run = drive.run;
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> results = run.Events("result 3 ");
    ASSERT_EQ(results.size(), 3u);
    // Points add up over the courses of a stage, but the streak starts afresh in each, so the
    // expected total is a sum of separate StreakPoints.
    int carried = 0;
    for (int c = 0; c < 3; ++c) {
        carried += StreakPoints(ReadCourseChart(kStage3[c].chart).Targets());
        // The time at the front of the line is cut off before comparing, because only the fields
        // from the word result onwards are known beforehand.
        EXPECT_EQ(results[c].substr(results[c].find(" result")),
                  " result 3 " + std::to_string(c) + " 100 " + std::to_string(carried) + " 1")
            << "the replay cut short carried the points played";
    }
    // One walk follows course 0 and another course 1. Course 2 ends the stage and goes on to the
    // movie instead.
    EXPECT_EQ(run.Events("command ID_ANIMATION ").size(), 2u);
    EXPECT_TRUE(run.Has("scene ID_STAGE3 1"));
    EXPECT_TRUE(run.Has("scene ID_STAGE3 2"));
    ASSERT_EQ(run.Events("record ").size(), 1u);
    EXPECT_NE(run.Events("record ").front().find(" record 3 " + std::to_string(carried)),
              std::string::npos);
    // This is a condition on the charts rather than on the game: with a lower total the wallpaper
    // check below would prove nothing.
    ASSERT_GE(carried, 30000) << "a whole stage of hits earns the wallpaper";
    EXPECT_EQ(ReadWholeFile(run.folder + "/pictures/Dodoree/tavi.bmp"),
              ReadWholeFile(DODOREE_BUILD_DIR "/Data/Config/tavi.bmp"));
    EXPECT_TRUE(run.Has("command ID_MOVIE4 0"));
}

TEST(CourseScenario, InEasyModeStageThreePlaysItsEasyCoursesForHalfThePointsAndNoWallpaper) {
    const Drive drive = PlayStageThree(
        kEasyStage3,
        SettingsEnvironment("dodoree-course-easy", "[UsersInfo]\nPlayEasy=1\nReplay=0\nMovie=0\n"),
        false);
    const GameRun& run = drive.run;
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> results = run.Events("result 3 ");
    ASSERT_EQ(results.size(), 3u);
    int carried = 0;
    for (int c = 0; c < 3; ++c) {
        carried += StreakPoints(ReadCourseChart(kEasyStage3[c].chart).Targets());
        // The result line shows half of the running total, while the percentage still counts every
        // target as hit and stays at 100.
        EXPECT_NE(results[c].find(" 100 " + std::to_string(carried / 2) + " 1"), std::string::npos)
            << results[c];
    }
    ASSERT_EQ(run.Events("record ").size(), 1u);
    EXPECT_NE(run.Events("record ").front().find(" record 3 " + std::to_string(carried / 2)),
              std::string::npos);
    EXPECT_FALSE(fs::exists(run.folder + "/pictures/Dodoree/tavi.bmp"));
    // In easy mode the stage ends in the hub, whereas normal play goes on to stage 4.
    EXPECT_TRUE(run.Has("command ID_SCENE_SELECT 0"));
    EXPECT_FALSE(run.Has("sound play Data\\Scene3\\C1_Bgm.wav"));
}

// Courses 3 to 10, so a course c is found at index c - 3: the first four belong to stage 4, the
// others to stage 5.
const CourseFacts kRivalCourses[8] = {
    {"Data\\Scene4\\Razzo_Bgm.wav", "S4_Razzo_vs_Lumo.bsq"},
    {"Data\\Scene4\\Vardo_Bgm.wav", "S4_Vardo_vs_Lumo.bsq"},
    {"Data\\Scene4\\Corra_Bgm.wav", "S4_Corra_vs_Lumo.bsq"},
    {"Data\\Scene4\\Senna_Bgm.wav", "S4_Senna_vs_Lumo.bsq"},
    {"Data\\Scene5\\Mimsi_Bgm.wav", "S5_Mimsi.bsq"},
    {"Data\\Scene5\\Quillo_Bgm.wav", "S5_Quillo.bsq"},
    {"Data\\Scene5\\Dumbro_Bgm.wav", "S5_Dumbro.bsq"},
    {"Data\\Scene5\\Zibbi_Bgm.wav", "S5_Zibbi.bsq"},
};

TEST(CourseScenario, StagesFourAndFivePlayedWholeFromTheScoreAccountReachTheEnding) {
    std::vector<Step> steps;
    steps.push_back(
        On("scene ID_SCORE_ACCOUNT4 4", 1, [](uint32_t at) { return At(at + 500, kClickOk); }));
    int bars = 0;
    for (int c = 3; c <= 10; ++c) {
        // Stage 4 ends after course 6, so before course 7 its wallpaper question and the score
        // account of stage 5 have to be answered. These steps must stand before the one for course
        // 7's listening page.
        if (c == 7) {
            steps.push_back(
                On("record 4", 1, [](uint32_t at) { return At(at + 1000, kClickWallpaperYes); }));
            steps.push_back(On("scene ID_SCORE_ACCOUNT5 5", 1,
                               [](uint32_t at) { return At(at + 500, kClickOk); }));
        }
        // The listening page is entered with the course number as its parameter, which tells the
        // eight pages apart in the trace.
        const std::string page =
            std::string(c < 7 ? "scene ID_SESSION_ACCOUNT4 " : "scene ID_SESSION_ACCOUNT5 ") +
            std::to_string(c);
        steps.push_back(On(page, 1, [](uint32_t at) { return At(at + 500, kClickRun); }));
        const CourseChart chart = ReadCourseChart(kRivalCourses[c - 3].chart);
        // Only stage 5 is scored by bars; in stage 4 each target counts for itself.
        if (c >= 7) bars += chart.Bars();
        steps.push_back(
            On(std::string("sound play ") + kRivalCourses[c - 3].music, 1, [chart, c](uint32_t t0) {
                // Both the chart and the course number are captured by value, since the steps are
                // used after this loop is over.
                return c < 7 ? PressEveryTarget(chart, t0) : KeepEveryBar(chart, t0);
            }));
    }
    steps.push_back(
        On("record 5", 1, [](uint32_t at) { return At(at + 1000, kClickWallpaperYes); }));
    const Drive drive = DriveGame(
        "--enter ID_SCORE_ACCOUNT4 --user 0",
        SettingsEnvironment("dodoree-course-rivals", "[UsersInfo]\nReplay=0\n"), "", steps, 5000);
    const GameRun& run = drive.run;
    ASSERT_EQ(run.exitCode, 0);
    // Starts at zero at stage 4, and the bars of stage 5 are counted apart, because a stage's
    // record holds only the points of that stage.
    int carried = 0;
    for (int c = 3; c <= 6; ++c) {
        carried += StreakPoints(ReadCourseChart(kRivalCourses[c - 3].chart).Targets());
        const std::vector<std::string> result = run.Events("result 4 " + std::to_string(c) + " ");
        ASSERT_EQ(result.size(), 1u) << c;
        EXPECT_NE(result.front().find(" 100 " + std::to_string(carried) + " 1"), std::string::npos)
            << result.front();
    }
    EXPECT_TRUE(run.Has("record 4 " + std::to_string(carried)));
    EXPECT_TRUE(fs::exists(run.folder + "/pictures/Dodoree/zibbi.bmp"));
    EXPECT_TRUE(run.Has("scene ID_SCORE_ACCOUNT5 5"));
    for (int c = 7; c <= 10; ++c) {
        const std::vector<std::string> result =
            run.Events("result 5 " + std::to_string(c) + " 100 ");
        EXPECT_EQ(result.size(), 1u) << c;
    }
    // Each good bar earns 500 points and every bar was kept, so the record is 500 times the bars
    // of all four courses.
    EXPECT_TRUE(run.Has("record 5 " + std::to_string(500 * bars))) << 500 * bars;
    EXPECT_TRUE(fs::exists(run.folder + "/pictures/Dodoree/mimsi.bmp"));
    EXPECT_TRUE(run.Has("command ID_ENDING 0"));
}

TEST(CourseScenario, OnStageFiveThreePressesABarEarnNothingAndTheCourseIsRetried) {
    const CourseChart chart = ReadCourseChart("S5_Mimsi.bsq");
    // Entering at a given course leaves out the explanation, so there is nothing to click before
    // the music starts.
    const Drive drive = DriveGame("--enter ID_STAGE5:7 --user 0", "", "",
                                  {On("sound play Data\\Scene5\\Mimsi_Bgm.wav", 1,
                                      [&](uint32_t t0) { return KeepEveryBar(chart, t0, 3); }),
                                   On("result 5 7", 1, [](uint32_t) { return std::string(); })},
                                  kBlinkMs + 1000);
    const GameRun& run = drive.run;
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(drive.times.size(), 2u);
    EXPECT_EQ(run.Events("result ").front(), Result(drive.times[1], 5, 7, 0, 0, 0));
    EXPECT_EQ(run.Events("sound play Data\\Scene5\\Mimsi_Bgm.wav").size(), 2u) << "Retry";
}

// Bars in turn: four presses on the grid (good); three; nine on the grid, the extra ones on rows
// without beats; four on the grid and four on beats off it.
TEST(CourseScenario, TheBarRuleJudgesEachBarByItsPressesOnAndOffTheGrid) {
    const CourseChart chart = ReadCourseChart("S5_Quillo.bsq");
    // The last bar can reach past the end of the chart; rows beyond it count as having no beat.
    auto side = [&](int row) {
        return row < static_cast<int>(chart.sides.size()) ? chart.sides[row] : 0;
    };
    std::vector<std::vector<int>> pressed(chart.Bars());
    int good = 0;
    for (int bar = 0; bar < chart.Bars(); ++bar) {
        std::vector<int>& rows = pressed[bar];
        const int first = 16 * bar;
        const int kind = bar % 4;
        // The presses on the grid are on rows 0, 4, 8 and 12 of the bar; a bar of kind 1 leaves
        // out the last of them.
        for (int k = 0; k < (kind == 1 ? 3 : 4); ++k) rows.push_back(first + 4 * k);
        for (int r = first; r < first + 16 && kind >= 2; ++r) {
            // Kind 2 looks for rows without a beat, where a press still counts as on the grid.
            // Kind 3 looks for beats between the grid rows, where it counts as off.
            const bool extra = r % 4 != 0 && (kind == 2 ? side(r) == 0 : side(r) != 0);
            // Kind 2 stops at nine presses, one above the limit of eight, and kind 3 at four plus
            // four, one above the three allowed off the grid.
            if (extra && static_cast<int>(rows.size()) < (kind == 2 ? 9 : 8)) rows.push_back(r);
        }
        int on = 0, off = 0;
        // The verdict is counted from the rows found rather than assumed from the kind, because a
        // bar may not have enough fitting rows: with only three beats off the grid, a bar of kind
        // 3 is still good.
        for (int r : rows) (r % 4 == 0 || side(r) == 0 ? on : off) += 1;
        good += course::IsGoodBar(on, off) ? 1 : 0;
    }
    // Both good and bad bars must occur, otherwise a game that gave every bar the same verdict
    // could pass the test.
    ASSERT_GT(good, 0);
    ASSERT_LT(good, chart.Bars());
    const Drive drive = DriveGame("--enter ID_STAGE5:8 --user 0", "", "",
                                  {On("sound play Data\\Scene5\\Quillo_Bgm.wav", 1,
                                      [&](uint32_t t0) {
                                          std::string script;
                                          for (const std::vector<int>& rows : pressed) {
                                              std::vector<int> sorted = rows;
                                              // The extra rows were added after the four grid
                                              // rows, so without sorting the commands would not
                                              // come out in the order of their times.
                                              std::sort(sorted.begin(), sorted.end());
                                              for (int r : sorted)
                                                  script +=
                                                      At(PressTime(chart, t0, r), "key Right");
                                          }
                                          return script;
                                      }),
                                   On("result 5 8", 1, [](uint32_t) { return std::string(); })},
                                  1000);
    ASSERT_EQ(drive.times.size(), 2u);
    // Whole-number division cuts the fraction off, as the game's own percentage does, and the pass
    // mark is 80: 79.9 percent would become 79 and fail.
    const int percent = good * 100 / chart.Bars();
    EXPECT_EQ(drive.run.Events("result ").front(),
              Result(drive.times[1], 5, 8, percent, 500 * good, percent >= 80 ? 1 : 0));
}

// A press a quarter row early is taken on the first of its row's two ticks: on the course's
// first judged row it must count like any other.
TEST(CourseScenario, OnStageFiveEveryBarPressedAQuarterRowEarlyIsGoodFromTheFirstRow) {
    const CourseChart chart = ReadCourseChart("S5_Mimsi.bsq");
    const Drive drive = DriveGame(
        "--enter ID_STAGE5:7 --user 0", "", "",
        {On("sound play Data\\Scene5\\Mimsi_Bgm.wav", 1,
            [&](uint32_t t0) {
                std::string script;
                for (int bar = 0; bar < chart.Bars(); ++bar) {
                    for (int k = 0; k < 4; ++k) {
                        const int row = 16 * bar + 4 * k;
                        // Half of the elapse is one tick, so each press comes one tick before the
                        // time PressTime gives for its row.
                        script += At(PressTime(chart, t0, row) -
                                         static_cast<uint32_t>(std::lround(chart.elapse / 2)),
                                     "key Left");
                    }
                }
                return script;
            }),
         On("result 5 7", 1, [](uint32_t) { return std::string(); })},
        1000);
    ASSERT_EQ(drive.times.size(), 2u);
    EXPECT_EQ(drive.run.Events("result ").front(),
              Result(drive.times[1], 5, 7, 100, 500 * chart.Bars(), 1));
}

// The points of a result line ("T result S C PERCENT POINTS PASSED").
int ResultPoints(const std::string& line) {
    std::istringstream words(line);
    std::string skip;
    int points = -1;
    for (int i = 0; i < 5; ++i) words >> skip;
    words >> points;
    return points;
}

// A stage whose last course was passed keeps its record when the child leaves by Escape before
// the course-end picture: from the replay question, or from the replay itself.
TEST(CourseScenario, EscapeAfterAStagesLastCourseIsPassedStillRecordsTheStage) {
    struct Case {
        const char* enter;
        int stage;
        int course;
        const char* music;
        const char* chart;
        bool inTheReplay;
    };
    // Each stage is entered directly at its last course, so one passed course completes it. The
    // stage 4 case leaves from within the replay, the other two from the question.
    for (const Case& c :
         {Case{"ID_STAGE3:2", 3, 2, "Data\\Scene3\\C3_Bgm.wav", "S3_Tavi3.bsq", false},
          Case{"ID_STAGE4:6", 4, 6, "Data\\Scene4\\Senna_Bgm.wav", "S4_Senna_vs_Lumo.bsq", true},
          Case{"ID_STAGE5:10", 5, 10, "Data\\Scene5\\Zibbi_Bgm.wav", "S5_Zibbi.bsq", false}}) {
        SCOPED_TRACE(c.enter);
        const CourseChart chart = ReadCourseChart(c.chart);
        const std::string music = std::string("sound play ") + c.music;
        const std::string result =
            "result " + std::to_string(c.stage) + " " + std::to_string(c.course);
        std::vector<Step> steps = {
            On(music, 1,
               [&](uint32_t t0) {
                   return c.stage == 5 ? KeepEveryBar(chart, t0) : PressEveryTarget(chart, t0);
               }),
            On(result, 1, [&](uint32_t at) {
                // Either the question is answered with yes, and Escape follows in the replay, or
                // Escape is the answer itself.
                return At(at + 1000, c.inTheReplay ? kClickReplayYes : "key Escape");
            })};
        if (c.inTheReplay) {
            steps.push_back(On(music, 2, [](uint32_t at) { return At(at + 3000, "key Escape"); }));
        }
        const Drive drive =
            DriveGame(std::string("--enter ") + c.enter + " --user 0", "", "", steps, 4000);
        const GameRun& run = drive.run;
        ASSERT_EQ(run.exitCode, 0);
        // If a step's event had not come, the checks below would be reading a run that ended too
        // early.
        ASSERT_EQ(drive.times.size(), steps.size());
        const std::vector<std::string> results = run.Events("result ");
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results.front().find(" 100 "), std::string::npos) << results.front();
        const std::vector<std::string> records = run.Events("record ");
        ASSERT_EQ(records.size(), 1u);
        // The record is compared with the points of the run's own result line, so the test needs
        // no sum of its own for the two ways of scoring.
        EXPECT_EQ(records.front().substr(records.front().find(" record")),
                  " record " + std::to_string(c.stage) + " " +
                      std::to_string(ResultPoints(results.front())));
        const std::vector<std::string> left = run.Events("command ID_SCENE_SELECT 0");
        ASSERT_EQ(left.size(), 1u);
        // The same time on both lines shows that the record is written when Escape leaves the
        // stage, not already at the result.
        EXPECT_EQ(GameRun::TimeOf(left.front()), GameRun::TimeOf(records.front()));
    }
}

TEST(CourseScenario, TheListeningPageSoundsOnePartAtATimeAndItsRunButtonStartsTheCourse) {
    // The two clicks on the rival's part differ only in what is sounding: the first has to stop
    // Lumo's part, the second finds the rival's own part already playing.
    const std::string script = At(500, "click 465 102") +   // Lumo's part
                               At(1500, "click 484 190") +  // the rival's, while Lumo's sounds
                               At(2000, "click 484 190") +  // again: nothing
                               At(3000, "key Escape") + "end 4000\n";
    GameRun page = GameRun::Start(DODOREE_GAME, script, "--enter ID_SESSION_ACCOUNT4:3 --user 0");
    ASSERT_EQ(page.exitCode, 0);
    const std::string lumo = "Data\\SessionAccount\\S4S1_Lumo.wav";
    const std::string rival = "Data\\SessionAccount\\S4S1_Rival.wav";
    EXPECT_TRUE(page.Has("sound play " + lumo));
    ASSERT_EQ(page.Events("sound stop " + lumo).size(), 1u);
    // The stop and the rival's start both fall on the release at 1520, so the two parts neither
    // overlap nor leave a gap.
    EXPECT_EQ(GameRun::TimeOf(page.Events("sound stop " + lumo).front()), 1520u);
    ASSERT_EQ(page.Events("sound play " + rival).size(), 1u) << "the second click changes nothing";
    EXPECT_EQ(GameRun::TimeOf(page.Events("sound play " + rival).front()), 1520u);
    EXPECT_EQ(GameRun::TimeOf(page.Events("command ID_SCENE_SELECT 0").front()), 3000u);

    // The page was entered with 7, and its run button has to hand that same course number on to
    // the stage.
    GameRun five = GameRun::Start(
        DODOREE_GAME, At(500, "click 576 240") + At(1000, "click 596 36") + "end 1500\n",
        "--enter ID_SESSION_ACCOUNT5:7 --user 0");
    EXPECT_TRUE(five.Has("sound play Data\\SessionAccount\\S5S1_Rival.wav"));
    EXPECT_TRUE(five.Has("command ID_STAGE5 7"));
    EXPECT_TRUE(five.Has("scene ID_STAGE5 7"));

    GameRun account = GameRun::Start(DODOREE_GAME, At(500, "key Escape") + "end 1000\n",
                                     "--enter ID_SCORE_ACCOUNT5 --user 0");
    EXPECT_TRUE(account.Has("sound loop Data\\SceneAccount\\Bgm.wav"));
    // Escape acts on the key itself, so the music stops at 500 and not 20 ms later as with a
    // click.
    EXPECT_EQ(GameRun::TimeOf(account.Events("sound stop Data\\SceneAccount\\Bgm.wav").front()),
              500u);
    EXPECT_TRUE(account.Has("command ID_SCENE_SELECT 0"));
}

TEST(CourseScenario, AChartOrSoundTheCourseCannotUseStopsTheStartWithItsMessage) {
    struct Case {
        const char* file;     // under Data
        const char* content;  // null: the file is removed
    };
    // The cases are a chart without rows, a chart whose elapse is zero, a missing chart and a
    // missing sound.
    for (const Case& c : {Case{"Score/S4_Razzo.bsq", "Elapse=129.31\n"},
                          Case{"Score/S4_Razzo_vs_Lumo.bsq", "Elapse=0\n0001,0000\n"},
                          Case{"Score/S4_Razzo_vs_Lumo.bsq", nullptr},
                          Case{"Scene4/Razzo_vs_Lumo_R.wav", nullptr}}) {
        SCOPED_TRACE(std::string(c.file) + " " + (c.content != nullptr ? c.content : "missing"));
        const std::string text = c.content != nullptr ? c.content : "";
        // A null pointer asks for the file to be removed, which is different from an empty text;
        // that is why text alone cannot be passed on.
        GameRun run = EnterWithBrokenFile(DODOREE_GAME, "--enter ID_STAGE4:3 --user 0", c.file,
                                          c.content != nullptr ? &text : nullptr);
        // A scene that fails to enter ends the program with exit code 1, and the course's music
        // must not have started by then.
        EXPECT_EQ(run.exitCode, 1);
        ASSERT_FALSE(run.Events("msgbox ").empty());
        EXPECT_NE(run.Events("msgbox ").back().find("msgbox 8 OK"), std::string::npos);
        EXPECT_TRUE(run.Has("enter-failed ID_STAGE4 3"));
        EXPECT_FALSE(run.Has("sound play Data\\Scene4\\Razzo_Bgm.wav"));
    }
}

}  // namespace
