#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/files.h"
#include "support/game_run.h"

namespace {

constexpr uint32_t kBlue = 0x143CC8;    // the beacon's upper half
constexpr uint32_t kYellow = 0xFADC28;  // its lower half
constexpr uint32_t kRed = 0xDC1E1E;     // its square

TEST(SpineScenario, AScriptedRunTicksTakesKeysWritesShotsAndEndsOnEnd) {
    GameRun run = GameRun::Start(DODOREE_TESTGAME,
                                 "at 630 shot moving.png\n"
                                 "at 700 key Right\n"
                                 "at 700 key Right  # held: one key-down only\n"
                                 "at 800 down LCtrl\n"
                                 "at 900 shot after-keys.png\n"
                                 "end 1200\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.front(), "0 command ID_OPENING 0");
    EXPECT_TRUE(run.Has("beacon enter 0"));
    EXPECT_TRUE(run.Has("scene ID_OPENING 0"));
    auto keys = run.Events("beacon key");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], "700 beacon key 39");
    EXPECT_EQ(keys[1], "800 beacon key 37") << "the left Control key arrives as the left arrow";
    // 1200 ms of a 60 ms clock: ticks at 60, 120, ..., 1200 minus the one at the closing moment.
    auto ticks = run.Events("beacon ticks");
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], "1200 beacon ticks 19");
    EXPECT_EQ(run.trace.back(), "1200 exit 0");

    // At 630 ms the square has stepped 10 ticks of 4 pixels along the upper half.
    Picture moving = Picture::Load(run.folder + "/shots/moving.png");
    ASSERT_EQ(moving.width, 640);
    ASSERT_EQ(moving.height, 480);
    EXPECT_EQ(moving.At(300, 50), kBlue);
    EXPECT_EQ(moving.At(300, 400), kYellow);
    EXPECT_EQ(moving.At(40 + 16, 116), kRed);
    EXPECT_EQ(moving.At(40 - 2, 116), kBlue) << "the square's old place is repainted";
    // Each key-down moved it 150 pixels down: it sits over the yellow half, and both of its
    // earlier places show the background again.
    Picture after = Picture::Load(run.folder + "/shots/after-keys.png");
    EXPECT_EQ(after.At(60 + 16, 400 + 16), kRed);
    EXPECT_EQ(after.At(60 + 16, 100 + 16), kBlue);
    EXPECT_EQ(after.At(60 + 16, 250 + 16), kYellow);
}

TEST(SpineScenario, WithoutEndTheRunClosesTenSecondsAfterTheLastCommand) {
    GameRun run = GameRun::Start(DODOREE_TESTGAME, "at 250 key Left\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.trace.back(), "10270 exit 0");
}

TEST(SpineScenario, TheSettingsAreWrittenWhenTheGameEnds) {
    GameRun run = GameRun::Start(DODOREE_TESTGAME, "end 100\n");
    ASSERT_EQ(run.exitCode, 0);
    std::ifstream settings(run.folder + "/config/Meridak/Dodoree.conf");
    std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Volume=4"), std::string::npos) << text;
}

// A bare Data entry in the working folder (a file, a folder without Common) never hides the
// game's own data; where no data is found at all the disc is asked for.
TEST(SpineScenario, TheGameFindsItsDataFromAnyFolderEvenOneHoldingADataEntry) {
    namespace fs = std::filesystem;
    const fs::path elsewhere =
        fs::temp_directory_path() / ("dodoree-data-entry-" + std::to_string(::getpid()));
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere / "data");
    std::ofstream(elsewhere / "Data") << "a file, not the data";
    GameRun run = GameRun::Start(DODOREE_GAME, "at 500 click 301 376\nat 3000 key Left\nend 6000\n",
                                 "--enter ID_STAGE1 --user 0", elsewhere.string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.Has("scene ID_STAGE1 0"));
    EXPECT_TRUE(run.Has("sound play Data\\Scene1\\"));
    fs::remove_all(elsewhere);

    GameRun none =
        GameRun::Start(DODOREE_TESTGAME, "answer Cancel\nend 1000\n", "--enter ID_STAGE1 --user 0",
                       ::testing::TempDir(), "XDG_DATA_DIRS=/nonexistent");
    EXPECT_EQ(none.exitCode, 1);
    const std::vector<std::string> boxes = none.Events("msgbox ");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("msgbox 7 Cancel"), std::string::npos);
    EXPECT_NE(boxes[1].find("msgbox 8 OK"), std::string::npos);
}

TEST(SpineScenario, BadOptionsAndScriptsAreRefusedWithAMessage) {
    GameRun badScene = GameRun::Start(DODOREE_TESTGAME, "end 10\n", "--enter ID_NOWHERE");
    EXPECT_EQ(badScene.exitCode, 2);
    // Times past the 32-bit clock's room are refused too, never wrapped.
    for (const char* script :
         {"at soon key Left\n", "end 5\nat 99999999999 key A\n", "\n\nat 4294967290 key A\n"}) {
        SCOPED_TRACE(script);
        GameRun badScript = GameRun::Start(DODOREE_TESTGAME, script);
        EXPECT_EQ(badScript.exitCode, 2);
        EXPECT_TRUE(badScript.trace.empty()) << "refused before the game starts";
        const std::string text = ReadWholeFile(badScript.folder + "/output.txt");
        const int line = static_cast<int>(std::count(script, script + std::strlen(script), '\n'));
        EXPECT_NE(text.find("line " + std::to_string(line) + ":"), std::string::npos) << text;
    }
}

}  // namespace

// A file-size limit below the profile's size makes the exit save fail: the game still ends as
// its own exit does, says so, and the old profile stays as it was.
TEST(SpineScenario, AnExitSaveCutShortByTheFileSizeLimitKeepsTheProfileAndExitsNormally) {
    const std::string config = std::filesystem::temp_directory_path().string() + "/dodoree-fsize-" +
                               std::to_string(::getpid());
    std::filesystem::remove_all(config);
    std::filesystem::create_directories(config + "/Meridak");
    const std::string profile = config + "/Meridak/Dodoree.conf";
    const std::string stored =
        "[UsersInfo]\nMovie=0\n\n[UsersInfo\\UserInfo01]\nName=" + std::string(6000, 'm') + "\n";
    std::ofstream(profile, std::ios::binary) << stored;
    GameRun run = GameRun::Start(DODOREE_TESTGAME, "end 100\n", "", "",
                                 "XDG_CONFIG_HOME='" + config + "' prlimit --fsize=4096");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadWholeFile(profile), stored);
    EXPECT_NE(ReadWholeFile(run.folder + "/output.txt").find("could not save"), std::string::npos);
    std::filesystem::remove_all(config);
}
