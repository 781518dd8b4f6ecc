/*
 * Runs the built game with various command lines and checks its exit status, its two output
 * streams and whether a trace file was written. Each test goes through the fixture's Game(), which
 * adds the isolating environment and starts the program in the fixture's folder. Relative names
 * such as t.txt therefore land where the test looks for them. The folder is emptied before and
 * after each test, so a trace found there comes from that test's own runs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/files.h"
#include "support/game_run.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsageStart = "usage: dodoree ";

// The game's own folders for one run, so that a run that starts never meets another's lock.
std::string Isolated(const fs::path& folder) {
    // The single quotes keep a path with spaces in one piece. The config subfolder is not created
    // by SetUp, while the runtime folder is the test folder itself and exists already.
    return "XDG_CONFIG_HOME='" + (folder / "config").string() + "' XDG_RUNTIME_DIR='" +
           folder.string() + "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy";
}

class CommandLineScenario : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time apart. Tests within one
        // process share the name, which is why the folder is removed before it is created.
        folder = fs::temp_directory_path() / ("dodoree-cli-run-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    ProgramRun Game(const std::string& args, const std::string& environment = "") const {
        return ProgramRun::Start(std::string("'") + DODOREE_GAME + "' " + args, folder.string(),
                                 Isolated(folder) + " " + environment);
    }

    fs::path folder;
};

// Every refusal: the reason on the first line of stderr, the usage after it, status 2, and
// nothing started (no trace written).
TEST_F(CommandLineScenario, ARefusedCommandLineSaysWhyShowsTheUsageAndExitsTwo) {
    struct Case {
        const char* args;
        const char* reason;
    };
    // In the first case the unknown option stands before --help and wins; the next test has them
    // the other way round and gets the help with status 0.
    const Case cases[] = {
        {"--bogus --help", "unknown option '--bogus'"},
        {"--headless --script missing.txt --trace t.txt",
         "cannot read the script missing.txt: No such file or directory"},
        {"--headless --script . --trace t.txt", "cannot read the script .: Is a directory"},
        {"--headless --shots missing --trace t.txt",
         "cannot write shots into missing: No such file or directory"},
        {"--trace t.txt --enter ID_STAGE3:99", "ID_STAGE3 takes a course from 0 to 2, not 99"},
        {"--trace t.txt --enter ID_ANIMATION:2", "ID_ANIMATION takes a walk from 0 to 1, not 2"},
        {"--trace t.txt --user ' 3'", "--user takes a slot from 0 to 9, not ' 3'"},
        {"--trace t.txt --user +3", "--user takes a slot from 0 to 9, not '+3'"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Game(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        // rfind from position 0 can only match at the very start, so a result of 0 means "begins
        // with". Anything printed before the reason fails, while the usage text after its first
        // words is free to change.
        EXPECT_EQ(run.err.rfind(std::string("dodoree: ") + c.reason + "\n" + kUsageStart, 0), 0u)
            << c.args << "\n"
            << run.err;
        EXPECT_EQ(run.out, "") << c.args;
        // The cases share one folder, so a trace left by one case would fail the later ones too.
        EXPECT_FALSE(fs::exists(folder / "t.txt")) << c.args;
    }
}

TEST_F(CommandLineScenario, HelpAndVersionAnswerOnStandardOutput) {
    const ProgramRun help = Game("--help --bogus");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind(kUsageStart, 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    const ProgramRun version = Game("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out,
              std::string("dodoree ") + DODOREE_VERSION +
                  "\nCopyright (C) 2026 The Dodoree developers\n"
                  "License GPL-3.0-or-later (the program) and CC-BY-SA-4.0 (its data); NO "
                  "WARRANTY.\n");
}

TEST_F(CommandLineScenario, HeadlessWithoutAScriptPlaysTheOpeningForTenSecondsAndEnds) {
    const ProgramRun run = Game("--headless --trace=trace.txt --");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string trace = ReadWholeFile(folder / "trace.txt");
    EXPECT_NE(trace.find(" scene ID_OPENING 0\n"), std::string::npos) << trace;
    // The leading newline ties the time to the start of a line, so 110000 would not match. The
    // times are milliseconds: 10000 is the ten seconds of the test's name.
    EXPECT_NE(trace.find("\n10000 exit 0\n"), std::string::npos) << trace;
}

// DODOREE_DATA names the one place to look: without Data/Common there, one line and status 1,
// never the working directory's data instead.
TEST_F(CommandLineScenario, ADataVariableWithoutTheDataIsAOneLineErrorAndStatusOne) {
    // This folder is the bait: it lies in the working directory, so a fallback to it would get
    // past the check for Data/Common and lose the expected error.
    fs::create_directories(folder / "Data/Common");
    const ProgramRun run =
        Game("--headless --trace trace.txt", "DODOREE_DATA='" + (folder / "none").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "dodoree: DODOREE_DATA=" + (folder / "none").string() + " holds no Data/Common\n");
    EXPECT_FALSE(fs::exists(folder / "trace.txt"));
}

}  // namespace
