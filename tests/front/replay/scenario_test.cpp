#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/game_run.h"

namespace {

// A piece the gallery cannot play, missing or damaged, is left out with a line on stderr: no
// message says the game will end, and the next piece plays.
TEST(ReplayScenario, APieceThatCannotBePlayedIsLeftOutAndTheGalleryGoesOn) {
    const std::string damaged("RIFF\x04\0\0\0WAVE", 12);
    struct Case {
        const char* what;
        const std::string* content;  // null: the file is removed
        const char* said;
    };
    for (const Case& c : {Case{"missing", nullptr, "cannot be found"},
                          Case{"damaged", &damaged, "cannot be read"}}) {
        SCOPED_TRACE(c.what);
        const std::string tree = LinkedDataTreeWith("dodoree-gallery", "Replay/S1.wav", c.content);
        const std::string script = std::string(c.content == nullptr ? "answer Cancel\n" : "") +
                                   At(500, "click 120 113") + At(1500, "click 120 270") +
                                   "end 3000\n";
        GameRun run = GameRun::Start(
            DODOREE_GAME, script, "--enter ID_REPLAY --user 0", tree,
            SettingsEnvironment("dodoree-gallery", "[UsersInfo\\UserInfo01]\nName=A\nScene=2\n"));
        std::filesystem::remove_all(tree);
        EXPECT_EQ(run.exitCode, 0);
        for (const std::string& box : run.Events("msgbox "))
            EXPECT_EQ(box.find("msgbox 8"), std::string::npos) << box;
        EXPECT_FALSE(run.Has("sound play Data\\Replay\\S1.wav"));
        EXPECT_TRUE(run.Has("sound play Data\\Replay\\S2.wav"));
        EXPECT_TRUE(run.Has("exit 0"));
        const std::string output = ReadWholeFile(run.folder + "/output.txt");
        EXPECT_NE(output.find(std::string("Data\\Replay\\S1.wav ") + c.said + "; it is left out"),
                  std::string::npos)
            << output;
    }
}

}  // namespace
