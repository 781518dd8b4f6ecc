/*
 * Plays stage 1 from end to end by starting the game with a timed script of input and reading the
 * events it logs. The full-catch tests work out from the charts when each fish can be caught, play
 * all three songs and take the expected points from the same charts. Times are milliseconds on the
 * run's own clock and several are compared exactly, so a second run with the same script must go
 * the same way until added input comes. The last part replaces single data files and checks that
 * the stage refuses to start.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "stages/stage1/support/script.h"
#include "support/files.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kFirstClick = 500;
constexpr uint32_t kFirstStart = kFirstClick + 20;  // the click lands on the button's release
// From the end of the play to the result event, 5000 ms.
constexpr int kScoreBlinkMs = 10 * 500;
// From the result, or from the end of a replay, to what follows it, again 5000 ms.
constexpr int kResultBlinkMs = 10 * 500;

// A figure of -1 was never read; OnlyResult returns these defaults when the run logged no result.
struct Result {
    uint32_t at = 0;
    int percent = -1;
    int points = -1;
    int passed = -1;
};

// The only "result 1 ..." line of a run.
Result OnlyResult(const GameRun& run) {
    std::vector<std::string> lines = run.Events("result 1 ");
    EXPECT_EQ(lines.size(), 1u) << "the stage's result is evaluated once";
    Result result;
    if (lines.empty()) return result;
    // The fields are time, word, stage, course, percent, points and passed, so "90000 result 1 0
    // 100 27000 1" gives at 90000, percent 100, points 27000 and passed 1.
    std::istringstream in(lines.front());
    std::string word;
    int stage = 0, course = 0;
    in >> result.at >> word >> stage >> course >> result.percent >> result.points >> result.passed;
    return result;
}

struct Hits {
    int left = 0;
    int right = 0;
};

// Counts catches by their sound. The span includes its start and excludes its end, so two spans
// that share a bound never count the same hit twice.
Hits HitsBetween(const GameRun& run, uint32_t from, uint32_t to) {
    Hits hits;
    for (const std::string& line : run.Events("sound play Data\\Scene1\\Hits")) {
        uint32_t at = GameRun::TimeOf(line);
        if (at < from || at >= to) continue;
        // The side is read from the file name; a line without HitsL counts as right.
        ++(line.find("HitsL") != std::string::npos ? hits.left : hits.right);
    }
    return hits;
}

Hits TargetSides(const std::vector<Stage1Song>& songs) {
    Hits sides;
    for (const Stage1Song& song : songs) {
        for (const Stage1Target& target : song.targets) ++(target.left ? sides.left : sides.right);
    }
    return sides;
}

// After a full catch: yes to the replay, which plays the three songs again from the answers
// and takes as long as the play did, then yes to the wallpaper once the Finish has blinked.
GameRun ReplayAndTakeTheWallpaper(const CatchingPlay& play, const Result& result) {
    // With a result at 300000 and a first start at 520, the play ended at 295000 and the replay
    // click comes at 301000. The replay then ends at 301020 + 294480 = 595500, and the wallpaper
    // click falls at 595500 + 5000 + 1000 = 601500, one second after the blinking.
    uint32_t playEnd = result.at - kScoreBlinkMs;
    uint32_t replayClick = result.at + 1000;
    uint32_t replayEnd = replayClick + 20 + (playEnd - play.starts.front());
    uint32_t wallpaperClick = replayEnd + kResultBlinkMs + 1000;
    // The game starts anew and goes through the whole play again before the added clicks come. The
    // last 2 s leave time for what the wallpaper click sets off.
    return RunStage1(play.script + At(replayClick, kClickReplayYes) +
                     At(wallpaperClick, kClickWallpaperYes) + "end " +
                     std::to_string(wallpaperClick + 2000) + "\n");
}

void ExpectTheReplayRepeatsTheCatches(const GameRun& replay, uint32_t playFrom, uint32_t resultAt,
                                      const std::vector<Stage1Song>& songs) {
    Hits targets = TargetSides(songs);
    Hits played = HitsBetween(replay, playFrom, resultAt);
    // The replay is the last thing in the log that makes these sounds, so its span is left open at
    // the end.
    Hits replayed = HitsBetween(replay, resultAt, UINT32_MAX);
    EXPECT_EQ(played.left, targets.left);
    EXPECT_EQ(played.right, targets.right);
    EXPECT_EQ(replayed.left, targets.left) << "the replay catches what the child caught";
    EXPECT_EQ(replayed.right, targets.right);
    // The log covers play and replay together, so the single line of each kind has to be the
    // play's own.
    EXPECT_EQ(replay.Events("result ").size(), 1u) << "the replay records nothing";
    EXPECT_EQ(replay.Events("record ").size(), 1u);
}

TEST(Stage1Scenario, CatchingEveryFishPassesRecordsAndTheReplayRepeatsTheCatches) {
    std::vector<Stage1Song> songs = ReadStage1Songs();
    ASSERT_EQ(songs.size(), 3u);
    // PlayCatchingEverything reads the last target of each song, so an empty list must stop the
    // test before that call.
    for (const Stage1Song& song : songs) ASSERT_FALSE(song.targets.empty());
    int expectedPoints = FullCatchPoints(songs);

    CatchingPlay play =
        PlayCatchingEverything(songs, At(kFirstClick, kClickAccountYes), kFirstStart);
    ASSERT_EQ(play.run.exitCode, 0);
    ASSERT_EQ(play.starts.size(), 3u);
    Result result = OnlyResult(play.run);
    EXPECT_EQ(result.percent, 100);
    EXPECT_EQ(result.points, expectedPoints);
    EXPECT_EQ(result.passed, 1);
    std::vector<std::string> records = play.run.Events("record 1 ");
    ASSERT_EQ(records.size(), 1u);
    // The record carries the time of the result as well as its points, so both are written at the
    // same moment.
    EXPECT_EQ(records.front(),
              std::to_string(result.at) + " record 1 " + std::to_string(expectedPoints));
    EXPECT_EQ(play.run.Events("command ").size(), 1u) << "the replay question waits for an answer";

    // The run below answers the wallpaper offer, so a full catch must be worth enough to bring it;
    // otherwise its click would have no question to answer.
    ASSERT_GE(expectedPoints, 25000) << "a full catch earns the wallpaper";
    GameRun replay = ReplayAndTakeTheWallpaper(play, result);
    ASSERT_EQ(replay.exitCode, 0);
    ExpectTheReplayRepeatsTheCatches(replay, kFirstStart, result.at, songs);
    std::string installed = replay.folder + "/pictures/Dodoree/corra.bmp";
    EXPECT_EQ(ReadWholeFile(installed),
              ReadWholeFile(std::string(DODOREE_BUILD_DIR) + "/Data/Config/corra.bmp"));
    EXPECT_TRUE(replay.Has("command ID_MOVIE2 0")) << "movies are on: stage 2's movie is next";
}

// The reminder comes on the play tick whose idle time passes 20 s. A press after an animation
// tick makes it come on a row tick's turn, so the restart shows whether the rows start afresh.
TEST(Stage1Scenario, NoPressesReachTheKeyReminderAndARestartedStagesReplayStillRepeats) {
    std::vector<Stage1Song> songs = ReadStage1Songs();
    double tick = songs[0].tickMs;
    // Halfway between ticks 3 and 4, so rounding to whole milliseconds cannot move the press onto
    // either tick.
    uint32_t press = TickTime(kFirstStart, tick, 3.5);
    // The smallest number of whole ticks that exceeds 20 s. A tick of 250 ms gives 20000 / 250 + 1
    // = 81, counted from tick 3, the last one before the press, so the reminder comes on tick 84.
    int idleTicks = static_cast<int>(20000 / tick) + 1;
    uint32_t reminder = TickTime(kFirstStart, tick, 3 + idleTicks);
    uint32_t restart = reminder + 1500;
    std::string before = At(kFirstClick, kClickAccountYes) + At(press, "key Left") +
                         At(reminder + 500, "shot reminder.png") + At(restart, kClickKeyDownYes);

    // The songs are timed from the release of the restart click, so the catches belong to the
    // second beginning and not to the first.
    CatchingPlay play = PlayCatchingEverything(songs, before, restart + 20);
    ASSERT_EQ(play.run.exitCode, 0);
    std::vector<std::string> stops = play.run.Events("sound stop Data\\Scene1\\BgmB1.wav");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(GameRun::TimeOf(stops.front()), reminder) << "the music stops with the reminder";
    Picture shot = Picture::Load(play.run.folder + "/shots/reminder.png");
    ASSERT_EQ(shot.width, 640);
    Result result = OnlyResult(play.run);
    EXPECT_EQ(result.percent, 100);
    EXPECT_EQ(result.points, FullCatchPoints(songs)) << "the restart began again from 0";

    GameRun replay = ReplayAndTakeTheWallpaper(play, result);
    // Hits are counted from the restart on, because that is the play which the result and the
    // replay belong to.
    ExpectTheReplayRepeatsTheCatches(replay, restart, result.at, songs);
}

// Easy mode plays the easy charts and halves the points; it offers no wallpaper. With movies
// off stage 2 comes next.
TEST(Stage1Scenario, EasyModeCatchesFromTheEasyChartsForHalfThePointsAndWithoutMoviesGoesToStage2) {
    // A configuration folder for this test alone, reached through XDG_CONFIG_HOME. The process id
    // in its name keeps test processes that run at the same time apart.
    std::string config =
        fs::temp_directory_path() / ("dodoree-stage1-easy-" + std::to_string(::getpid()));
    fs::create_directories(config + "/Meridak");
    std::ofstream(config + "/Meridak/Dodoree.conf")
        << "[UsersInfo]\nPlayEasy=1\nReplay=0\nMovie=0\n";
    std::vector<Stage1Song> songs = ReadStage1Songs(true);
    for (const Stage1Song& song : songs) ASSERT_FALSE(song.targets.empty());

    CatchingPlay play = PlayCatchingEverything(songs, At(kFirstClick, kClickAccountYes),
                                               kFirstStart, "XDG_CONFIG_HOME='" + config + "'");
    // All runs of the play have ended by now, so no game still needs the folder.
    fs::remove_all(config);
    ASSERT_EQ(play.run.exitCode, 0);
    Result result = OnlyResult(play.run);
    EXPECT_EQ(result.percent, 100);
    // Every catch and every trio is worth a multiple of 10, so the halving leaves no remainder.
    EXPECT_EQ(result.points, FullCatchPoints(songs) / 2);
    EXPECT_TRUE(play.run.Has("record 1 " + std::to_string(FullCatchPoints(songs) / 2)));
    std::vector<std::string> commands = play.run.Events("command ID_STAGE2 0");
    ASSERT_EQ(commands.size(), 1u) << "no replay question, no wallpaper, no movie: on to stage 2";
    // With replay and movies switched off in the configuration nothing waits for a click, so the
    // command comes as soon as the result has blinked.
    EXPECT_EQ(GameRun::TimeOf(commands.front()), result.at + kResultBlinkMs);
    EXPECT_TRUE(play.run.Has("scene ID_STAGE2 0"));
}

// Every key and click of a script played on a pad instead.
std::string OnAPad(std::string script) {
    auto replace = [&](const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text, so a replacement is never scanned again.
        for (size_t at = script.find(from); at != std::string::npos;
             at = script.find(from, at + to.size()))
            script.replace(at, from.size(), to);
    };
    replace("key Left", "pad DPadLeft");
    replace("key Right", "pad DPadRight");
    // The account click becomes two lines: the stick is set 100 ms ahead, then A is pressed at the
    // click's own time, which keeps the rest of the script on schedule. The search text has to
    // equal the line that At wrote, or nothing is replaced.
    replace(At(kFirstClick, kClickAccountYes),
            At(kFirstClick - 100, "stick 301 376") + At(kFirstClick, "pad A"));
    return script;
}

TEST(Stage1Scenario, APadCatchesAsTheKeysDoAndItsStickAndAPressTheButtons) {
    std::vector<Stage1Song> songs = ReadStage1Songs();
    CatchingPlay keys =
        PlayCatchingEverything(songs, At(kFirstClick, kClickAccountYes), kFirstStart);
    ASSERT_EQ(keys.run.exitCode, 0);
    const Result byKeys = OnlyResult(keys.run);
    ASSERT_EQ(byKeys.percent, 100);
    const std::string script = OnAPad(keys.script);
    // A key left in the script could catch fish by itself and hide a pad that does nothing.
    ASSERT_EQ(script.find("key "), std::string::npos);
    GameRun pad = RunStage1(script + "end " + std::to_string(byKeys.at + 1000) + "\n");
    ASSERT_EQ(pad.exitCode, 0);
    const Result byPad = OnlyResult(pad);
    // The presses keep their times from the key run, so the result has to fall on the same
    // millisecond.
    EXPECT_EQ(byPad.at, byKeys.at);
    EXPECT_EQ(byPad.percent, byKeys.percent);
    EXPECT_EQ(byPad.points, byKeys.points);
    EXPECT_EQ(pad.Events("sound play Data\\Scene1\\HitsL.wav").size(),
              keys.run.Events("sound play Data\\Scene1\\HitsL.wav").size());
}

TEST(Stage1Scenario, RandomPressesEndInRetryAndTheStageStartsAgain) {
    std::string script = At(kFirstClick, kClickAccountYes);
    uint32_t seed = 12345;
    for (uint32_t at = 1500; at < 180000;) {
        // A linear congruential step from a fixed seed gives the same presses on each run.
        // Unsigned 32-bit arithmetic wraps by definition, so the overflow is intended.
        seed = seed * 1103515245u + 12345u;
        script += At(at, (seed >> 16) % 2 == 0 ? "key Left" : "key Right");
        // The gap to the next press is 300 to 1199 ms.
        at += 300 + (seed >> 8) % 900;
    }
    // The script runs on for at least 35 s after the last press, which leaves room for the result,
    // its blinking and the new start.
    GameRun run = RunStage1(script + "end 215000\n");
    ASSERT_EQ(run.exitCode, 0);
    Result result = OnlyResult(run);
    EXPECT_LT(result.percent, 80);
    EXPECT_EQ(result.passed, 0);
    EXPECT_GE(result.points, 0) << "points below 0 show and count as 0";
    EXPECT_FALSE(run.Has("record ")) << "a Retry records nothing";
    EXPECT_EQ(run.Events("command ").size(), 1u) << "only the stage's own";
    bool startedAgain = false;
    for (const std::string& line : run.Events("sound play Data\\Scene1\\BgmB1.wav")) {
        // The same music also played when the stage first began, so only a start after the end of
        // the blinking counts.
        startedAgain = startedAgain || GameRun::TimeOf(line) > result.at + kResultBlinkMs;
    }
    EXPECT_TRUE(startedAgain) << "after Retry has blinked, the first song plays again";
}

TEST(Stage1Scenario, EscapeLeavesForTheSceneSelectWithoutAResult) {
    GameRun run = RunStage1(At(kFirstClick, kClickAccountYes) + At(3000, "key Left") +
                            At(4000, "key Escape") + "end 6000\n");
    ASSERT_EQ(run.exitCode, 0);
    std::vector<std::string> commands = run.Events("command ");
    // One command enters the stage and the other leaves it. The second carries the time of the
    // Escape press itself, so leaving waits for nothing.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands.back(), "4000 command ID_SCENE_SELECT 0");
    EXPECT_FALSE(run.Has("result "));
    EXPECT_FALSE(run.Has("record "));
}

// With the grown-ups' chord every result passes and the wallpaper is offered even when it is
// already installed; taking it again leaves the installed picture as it was.
TEST(Stage1Scenario, AWallpaperTakenAgainIsNotOverwritten) {
    std::string script = At(kFirstClick, kClickAccountYes) + At(2000, "down LShift") +
                         At(2000, "down Tab") + At(2000, "down F12") + At(2100, "up LShift") +
                         At(2100, "up Tab") + At(2100, "up F12");
    // No to the replay, then yes to the wallpaper, whenever they come.
    for (uint32_t at = 150000; at < 220000; at += 500) {
        // The two answers alternate: 150000 / 500 = 300 is even and says no to the replay, 150500
        // gives 301 and says yes to the wallpaper. Either question thus meets its answer within a
        // second.
        script += At(at, (at / 500) % 2 == 0 ? kClickReplayNo : kClickWallpaperYes);
    }
    script += "end 222000\n";
    GameRun first = RunStage1(script);
    ASSERT_EQ(first.exitCode, 0);
    Result result = OnlyResult(first);
    // No catching key is pressed, so nothing is caught, yet the chord makes the result pass.
    EXPECT_EQ(result.percent, 0);
    EXPECT_EQ(result.passed, 1);
    EXPECT_TRUE(first.Has("record 1 0"));
    EXPECT_TRUE(first.Has("command ID_MOVIE2 0"));
    std::string installed = first.folder + "/pictures/Dodoree/corra.bmp";
    ASSERT_TRUE(fs::exists(installed));

    // Text in place of the picture differs from anything the game would install, so a rewrite
    // would show in the last comparison.
    std::ofstream(installed, std::ios::trunc) << "the child's own copy";
    // Points the second run at the pictures folder of the first, so that it finds the wallpaper
    // already there.
    GameRun second = RunStage1(script, "XDG_PICTURES_DIR='" + first.folder + "/pictures'");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.Has("command ID_MOVIE2 0")) << "the offer was made and answered";
    EXPECT_EQ(ReadWholeFile(installed), "the child's own copy");
}

}  // namespace

namespace {

// A path below the Data folder and the bytes that take the place of the real file.
struct DamagedFile {
    const char* relative;
    std::string bytes;
};

class Stage1DamagedData : public testing::TestWithParam<DamagedFile> {};

// A file that is there but cannot be read stops the start with string 8, like a missing one,
// and the game exits with status 1.
TEST_P(Stage1DamagedData, StopsTheStartWithTheReadFailureAndStatusOne) {
    const std::string folder = LinkedDataTree("dodoree-damaged");
    // The entry is removed before it is written. Where it is a link, removal takes away the link
    // alone, while opening it for writing would change the file behind it.
    fs::remove(fs::path(folder) / "Data" / GetParam().relative);
    std::ofstream(fs::path(folder) / "Data" / GetParam().relative, std::ios::binary)
        << GetParam().bytes;
    // Calls GameRun::Start directly because RunStage1 passes an empty folder, and this run needs
    // the altered tree.
    GameRun run = GameRun::Start(DODOREE_GAME, "end 3000\n", "--enter ID_STAGE1 --user 0", folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.Events("msgbox 8 OK").size(), 1u);
    EXPECT_TRUE(run.Has("enter-failed ID_STAGE1"));
    fs::remove_all(folder);
}

// The cases cover both sounds and a chart. The 100 bytes of R have content but no valid wave
// header, unlike the two empty files.
INSTANTIATE_TEST_SUITE_P(Files, Stage1DamagedData,
                         testing::Values(DamagedFile{"Scene1/HitsL.wav", ""},
                                         DamagedFile{"Scene1/Tree.wav", std::string(100, 'R')},
                                         DamagedFile{"Score/Scene1B2.bsq", ""}));

}  // namespace
