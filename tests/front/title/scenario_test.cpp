/*
 * Runs the whole game from a script and reads the title's timing, and its failure without the
 * song, from the trace, the message boxes and the exit code. Trace times count from the start of
 * the run, so TitleStart() gives the moment to subtract when the opening comes first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

// Times of the run counted from the title's start.
uint32_t TitleStart(const GameRun& run) {
    // The result is 0 if the title never came, so a caller has to check for the scene event before
    // trusting the difference.
    const std::vector<std::string> entered = run.Events("scene ID_TITLE 0");
    return entered.empty() ? 0 : GameRun::TimeOf(entered.front());
}

TEST(TitleScenario, WithoutInputTheTitleSongComesAt64SecondsAndTheTitleLeavesAt76) {
    // A run of 95 s leaves 19 s for the opening before the title's own 76 s.
    GameRun run = GameRun::Start(DODOREE_GAME, "end 95000\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.front(), "0 command ID_OPENING 0");
    ASSERT_TRUE(run.Has("scene ID_TITLE 0"));
    const uint32_t start = TitleStart(run);
    const std::vector<std::string> song = run.Events("sound loop Data\\AppAccount\\AppTitle.wav");
    ASSERT_EQ(song.size(), 1u);
    EXPECT_EQ(GameRun::TimeOf(song.front()) - start, 64000u);
    const std::vector<std::string> leave = run.Events("command ID_USER_ENTRY 0");
    ASSERT_EQ(leave.size(), 1u) << "a fresh profile has no user";
    EXPECT_EQ(GameRun::TimeOf(leave.front()) - start, 76000u);
}

TEST(TitleScenario, AMissingTitleSongEndsTheGameAtTheThirdClickWithStatusOne) {
    const std::string folder = LinkedDataTree("dodoree-title-song");
    fs::remove(fs::path(folder) / "Data/AppAccount/AppTitle.wav");
    // The clicks at 1000 and 1100 ms only move the title on; the third needs the song, so the last
    // trace line must carry 1200.
    GameRun run = GameRun::Start(DODOREE_GAME,
                                 "answer Cancel\nat 1000 click 5 5\nat 1100 click 5 5\n"
                                 "at 1200 click 5 5\nend 5000\n",
                                 "--enter ID_TITLE", folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.Has("missing Data\\AppAccount\\AppTitle.wav"));
    // The disc question and the sound loader's string 8; the title's own report adds no text.
    const std::vector<std::string> boxes = run.Events("msgbox ");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("msgbox 7 Cancel"), std::string::npos);
    EXPECT_NE(boxes[1].find("msgbox 8 OK"), std::string::npos);
    EXPECT_EQ(GameRun::TimeOf(run.trace.back()), 1200u) << "the game ends at the click";
    fs::remove_all(folder);
}

}  // namespace
