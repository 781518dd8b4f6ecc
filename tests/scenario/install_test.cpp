/*
 * Installs the build into a temporary prefix and checks the result as a desktop would meet it.
 * SetUp runs the install for each test and TearDown removes it. One test checks the installed
 * files; the other takes the command out of the menu entry, runs it and compares its trace with
 * that of the game in the build folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

// Gives the command's exit status, or -1 if it did not exit normally. A program the shell cannot
// find gives 127, so a missing validator fails the test instead of skipping it.
int Shell(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The build installed into a prefix of its own, as cmake --install lays it out.
class InstalledGame : public testing::Test {
  protected:
    void SetUp() override {
        // A space in the prefix, which the menu entry must quote.
        prefix = fs::temp_directory_path() / ("dodoree prefix-" + std::to_string(::getpid()));
        fs::remove_all(prefix);
        // If the install fails, this assertion ends SetUp, and the test body is not run against a
        // half-filled prefix.
        ASSERT_EQ(Shell(std::string("'") + DODOREE_CMAKE + "' --install '" + DODOREE_BUILD_DIR +
                        "' --prefix '" + prefix.string() + "'"),
                  0);
    }
    void TearDown() override { fs::remove_all(prefix); }
    std::string Installed(const std::string& path) const { return (prefix / path).string(); }

    fs::path prefix;
};

TEST_F(InstalledGame, ItsMenuEntryMetainfoIconsAndManualAreThereAndValid) {
    const std::string id = DODOREE_APP_ID;
    EXPECT_EQ(
        Shell("desktop-file-validate '" + Installed("share/applications/" + id + ".desktop") + "'"),
        0);
    EXPECT_EQ(Shell("appstreamcli validate --no-net '" +
                    Installed("share/metainfo/" + id + ".metainfo.xml") + "'"),
              0);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string icon = "share/icons/hicolor/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/" + id + ".png";
        const Picture picture = Picture::Load(Installed(icon));
        EXPECT_EQ(picture.width, size) << icon;
    }
    EXPECT_TRUE(fs::exists(Installed("share/man/man6/dodoree.6.gz")));
    EXPECT_TRUE(fs::exists(Installed("share/man/man1/dodoree-data.1.gz")));
    EXPECT_TRUE(fs::exists(Installed("bin/dodoree-data")));
}

// The menu entry's command, run from / as a desktop runs it, is the installed game with its
// installed data, whatever the prefix.
TEST_F(InstalledGame, ItsMenuEntryStartsTheInstalledGameFromAnyFolder) {
    const std::string entry =
        ReadWholeFile(Installed("share/applications/" + std::string(DODOREE_APP_ID) + ".desktop"));
    // The newline in the pattern makes sure that Exec= starts a line. The match is 6 characters
    // long, so the value begins at exec + 6; the search for its end starts at exec + 1 to pass the
    // newline already matched.
    const size_t exec = entry.find("\nExec=");
    ASSERT_NE(exec, std::string::npos) << entry;
    const std::string command = entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6);
    EXPECT_EQ(command, '"' + Installed("games/dodoree") + '"');
    // Drops the two quotes checked above, leaving the bare path.
    const std::string game = command.substr(1, command.size() - 2);

    const std::string script =
        "at 500 click 301 376\nat 3000 key Left\nat 3500 key Right\nat 6000 key Escape\nend 7000\n";
    const std::string args = "--enter ID_STAGE1 --user 0";
    GameRun built = GameRun::Start(DODOREE_GAME, script, args);
    // Same script and arguments as the build's run, but started from /, so the game cannot lean on
    // data in the test's working folder. Equal traces then mean that both runs went the same way.
    GameRun installed = GameRun::Start(game, script, args, "/");
    ASSERT_EQ(installed.exitCode, 0);
    EXPECT_TRUE(installed.Has("scene ID_STAGE1 0"));
    EXPECT_EQ(installed.trace, built.trace);
}

}  // namespace
