/*
 * Runs the game program itself with scripted clicks and judges it by its exit code, its trace and
 * the settings file it leaves. The first run changes the options on the hub and quits; the second
 * starts with the same XDG_CONFIG_HOME and must act on what was stored. The runs therefore depend
 * on their order and on the folder between them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/settings_store.h"
#include "support/files.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

// Each line ends in a newline so that calls can be joined with plus: Click(500, 484, 445) gives
// "at 500 click 484 445".
std::string Click(int ms, int x, int y) {
    return "at " + std::to_string(ms) + " click " + std::to_string(x) + " " + std::to_string(y) +
           "\n";
}

// Centres of the hub's buttons.
constexpr int kSettingsX = 457 + 27, kSettingsY = 415 + 30;
constexpr int kExitX = 569 + 27, kExitY = 415 + 30;
constexpr int kStage1X = 60 + 55, kStage1Y = 100 + 50;

TEST(HubScenario, SettingsChosenOnTheHubAreKeptForTheNextRun) {
    const fs::path config =
        fs::temp_directory_path() / ("dodoree-hub-settings-" + std::to_string(::getpid()));
    // The run must begin without stored settings: two clicks on volume up reach 6 only from the
    // starting value of 4.
    fs::remove_all(config);
    const std::string shared = "XDG_CONFIG_HOME='" + config.string() + "'";
    const std::string choose = Click(500, kSettingsX, kSettingsY) +
                               Click(600, 348 + 46, 115 + 28) +   // movies off
                               Click(700, 250 + 46, 185 + 28) +   // easy play
                               Click(800, 348 + 46, 255 + 28) +   // replay off
                               Click(900, 356 + 16, 351 + 17) +   // volume up
                               Click(1000, 356 + 16, 351 + 17) +  // and up: 6
                               Click(1100, 394 + 48, 368 + 22) +  // return
                               Click(1200, kExitX, kExitY) +      // nothing unsaved: the end box
                               Click(1300, 222 + 40, 251 + 21) + "end 3000\n";
    GameRun first = GameRun::Start(DODOREE_GAME, choose, "--enter ID_SCENE_SELECT", "", shared);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_TRUE(first.Has("panel settings 1"));
    EXPECT_TRUE(first.Has("panel end 1"));
    EXPECT_TRUE(first.Has("command ID_QUIT 0"));
    EXPECT_TRUE(first.Events("msgbox").empty());
    const auto store =
        platform::SettingsStore::Parse(ReadWholeFile(config / "Meridak/Dodoree.conf"));
    // The fallback of -1 equals none of the expected values, so a key that was never written fails
    // its check.
    EXPECT_EQ(store.GetInt("UsersInfo", "Movie", -1), 0);
    EXPECT_EQ(store.GetInt("UsersInfo", "PlayEasy", -1), 1);
    EXPECT_EQ(store.GetInt("UsersInfo", "Replay", -1), 0);
    EXPECT_EQ(store.GetInt("UsersInfo", "Volume", -1), 6);

    // Movies off: stage 1 is entered straight away.
    GameRun second = GameRun::Start(DODOREE_GAME, Click(500, kStage1X, kStage1Y) + "end 2000\n",
                                    "--enter ID_SCENE_SELECT", "", shared);
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.Has("command ID_STAGE1 0"));
    EXPECT_TRUE(second.Has("scene ID_STAGE1 0"));
    fs::remove_all(config);
}

}  // namespace
