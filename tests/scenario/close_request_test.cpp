// The desktop's close request (the window's close button, Alt+F4 in a window): the game asks
// the hub's exit questions as its own boxes over whatever screen is up.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/settings_store.h"
#include "support/files.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

// Compared as part of whole trace lines, so the text must match the game's question exactly.
constexpr char kEndQuestion[] = "오늘은 그만 놀까요?";

// The position of the first trace line starting with prefix, or npos.
size_t IndexOf(const GameRun& run, const std::string& prefix) {
    for (size_t i = 0; i < run.trace.size(); ++i) {
        const std::string& line = run.trace[i];
        // A trace line starts with its time and a space, which are skipped before comparing.
        // Without a space, find gives npos, and adding 1 wraps to 0, so the line is compared from
        // its start.
        if (line.compare(line.find(' ') + 1, prefix.size(), prefix) == 0) return i;
    }
    return std::string::npos;
}

TEST(CloseRequest, OverAStageNoGoesBackToPlayingAndYesEnds) {
    // Answers are used up in order: the box at 1000 gets Cancel and the one at 3000 gets OK.
    GameRun run = GameRun::Start(
        DODOREE_GAME, "answer Cancel\nanswer OK\nat 1000 close\nat 3000 close\nend 20000\n",
        "--enter ID_STAGE1");
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> requests = run.Events("close-request");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(GameRun::TimeOf(requests[0]), 1000u);
    const std::vector<std::string> boxes = run.Events("msgbox");
    ASSERT_EQ(boxes.size(), 2u) << "nothing unsaved: the end question alone, each time";
    EXPECT_EQ(boxes[0], "1000 msgbox 0 Cancel " + std::string(kEndQuestion));
    EXPECT_EQ(boxes[1], "3000 msgbox 0 OK " + std::string(kEndQuestion));
    const std::vector<std::string> quit = run.Events("command ID_QUIT 0");
    // One quit command, at 3000, shows that the cancelled question did not end the game.
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(GameRun::TimeOf(quit[0]), 3000u);
    // The trace stops at 3000, long before the script's end at 20000, so the answer ended the run.
    EXPECT_EQ(GameRun::TimeOf(run.trace.back()), 3000u);
}

TEST(CloseRequest, UnsavedRecordsAreOfferedForSavingBeforeTheEndQuestion) {
    const std::string settings = SettingsEnvironment(
        "dodoree-close-save",
        "[UsersInfo\\UserInfo01]\nName=Mina\nScene=2\n[UsersInfo\\UserInfo02]\nName=Jun\n");
    // Select Mina's stone, delete her (yes), back on the user select: the records are unsaved.
    const std::string script = At(500, "click 276 67") + At(700, "click 206 277") +
                               At(1000, "click 274 304") + "answer OK\nanswer OK\n" +
                               At(1500, "close") + "end 5000\n";
    GameRun run = GameRun::Start(DODOREE_GAME, script, "--enter ID_USER_SELECT", "", settings);
    ASSERT_EQ(run.exitCode, 0);
    const size_t request = IndexOf(run, "close-request");
    // The trace writes the line break in the question as a backslash and an n.
    const size_t save = IndexOf(run, "msgbox 0 OK 친구들 기록이 바뀌었어요.\\n저장할까요?");
    const size_t end = IndexOf(run, std::string("msgbox 0 OK ") + kEndQuestion);
    const size_t quit = IndexOf(run, "command ID_QUIT 0");
    // A missing line gives npos, the largest value, which would pass as the right side of the
    // comparisons below. So each position is checked first.
    ASSERT_NE(request, std::string::npos);
    ASSERT_NE(save, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    ASSERT_NE(quit, std::string::npos);
    EXPECT_LT(request, save);
    EXPECT_LT(save, end);
    EXPECT_LT(end, quit);
    // The folder stands between single quotes in the settings text: this skips past the opening
    // quote, and the next line drops the closing one.
    const std::string config = settings.substr(settings.find('\'') + 1);
    const fs::path folder = config.substr(0, config.size() - 1);
    const auto store =
        platform::SettingsStore::Parse(ReadWholeFile(folder / "Meridak/Dodoree.conf"));
    // An empty name instead of "?" means that the slot was written after the deletion.
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo01", "Name", "?"), "") << "saved, deleted";
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo02", "Name", "?"), "Jun");
    fs::remove_all(folder);
}

}  // namespace
