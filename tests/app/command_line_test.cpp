/*
 * Feeds argument lists to ReadCommandLine and checks the action, the settings and the exact error
 * text that come back. Each list goes through the fixture's Read, which puts a program name in
 * front and replaces "@" by a scratch folder that SetUp builds afresh. One table holds the
 * refusals; the tests after it hold accepted values, defaults and the options that answer at once.
 * The order of arguments matters: reading stops at the first one that is at fault or that asks for
 * an answer.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "scene/scene_ids.h"

namespace {

namespace fs = std::filesystem;
using Action = CommandLine::Action;

// A folder with a script, a plain file and a folder in it; "@" in an argument stands for it.
class CommandLineTest : public testing::Test {
  protected:
    // The process id in the folder's name keeps test processes that run side by side apart, and
    // removing the folder first clears what a killed run with the same id left behind.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("dodoree-cli-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "dir");
        // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
        // closed before a test reads it.
        std::ofstream(folder / "script.txt") << "end 10\n";
        std::ofstream(folder / "file") << "not a folder";
    }
    void TearDown() override { fs::remove_all(folder); }

    // The search starts again at the front after each replacement, so several "@" in one argument
    // all expand. This relies on a folder path that holds no "@" itself.
    std::string Expand(std::string arg) const {
        for (size_t at; (at = arg.find('@')) != std::string::npos;) {
            arg.replace(at, 1, folder.string());
        }
        return arg;
    }
    // Builds the argument array as main would get it. The pointers are taken in a second loop,
    // once the list of words is complete, because a growing vector moves its strings and would
    // leave earlier pointers dangling.
    CommandLine Read(const std::vector<std::string>& args) const {
        std::vector<std::string> words = {"dodoree"};
        for (const std::string& arg : args) words.push_back(Expand(arg));
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        // By convention argv ends with a null pointer that argc does not count: Read({"--help"})
        // passes a count of 2 and three pointers.
        argv.push_back(nullptr);
        return ReadCommandLine(static_cast<int>(words.size()), argv.data());
    }

    fs::path folder;
};

struct Refusal {
    std::vector<std::string> args;
    std::string error;  // "@" stands for the test's folder
};

// Several rows hold two faults to pin which one is told. With "--user x" before "--script
// @/missing" the slot is reported; with the two swapped, the script is.
TEST_F(CommandLineTest, RefusesTheFirstFaultWithItsReason) {
    // "--s" is ambiguous because both --script and --shots begin with it. The values ' 3', '+3'
    // and ': 1' are there because strtol would accept them, while the reader must refuse a number
    // with a space or a sign in front.
    const Refusal cases[] = {
        {{"--bogus", "--help"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--s", "@/script.txt"}, "ambiguous option '--s'"},
        {{"--windowed=yes"}, "option '--windowed' takes no value"},
        {{"--report=xml"}, "--report takes csv or no value, not 'xml'"},
        {{"--script"}, "option '--script' needs a value"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--", "stray"}, "unexpected argument 'stray'"},
        {{"--user", "x", "--script", "@/missing"}, "--user takes a slot from 0 to 9, not 'x'"},
        {{"--script", "@/missing", "--user", "x"},
         "cannot read the script @/missing: No such file or directory"},
        {{"--script", "@/dir"}, "cannot read the script @/dir: Is a directory"},
        {{"--script", "/dev/null"}, "cannot read the script /dev/null: not a regular file"},
        {{"--trace", "@/file/trace.txt"},
         "cannot write the trace @/file/trace.txt: Not a directory"},
        {{"--trace=@/missing/trace.txt"},
         "cannot write the trace @/missing/trace.txt: No such file or directory"},
        {{"--trace", "@/dir"}, "cannot write the trace @/dir: Is a directory"},
        {{"--shots", "@/missing"}, "cannot write shots into @/missing: No such file or directory"},
        {{"--shots=@/file"}, "cannot write shots into @/file: Not a directory"},
        {{"--enter", "ID_NOWHERE"}, "unknown scene ID_NOWHERE"},
        {{"--enter", "ID_STAGE3:99"}, "ID_STAGE3 takes a course from 0 to 2, not 99"},
        {{"--enter", "ID_STAGE4:2"}, "ID_STAGE4 takes a course from 3 to 6, not 2"},
        {{"--enter", "ID_ANIMATION:2"}, "ID_ANIMATION takes a walk from 0 to 1, not 2"},
        {{"--enter", "ID_USER_ENTRY:10"}, "ID_USER_ENTRY takes a user slot from 0 to 9, not 10"},
        {{"--enter", "ID_TITLE:1"}, "ID_TITLE takes no parameter"},
        {{"--enter", "ID_STAGE3:+1"},
         "the scene parameter of --enter must be a number: ID_STAGE3:+1"},
        {{"--enter", "ID_STAGE3: 1"},
         "the scene parameter of --enter must be a number: ID_STAGE3: 1"},
        {{"--enter", "ID_STAGE3:"}, "the scene parameter of --enter must be a number: ID_STAGE3:"},
        {{"--user", " 3"}, "--user takes a slot from 0 to 9, not ' 3'"},
        {{"--user", "+3"}, "--user takes a slot from 0 to 9, not '+3'"},
        {{"--user", "10"}, "--user takes a slot from 0 to 9, not '10'"},
        {{"--user="}, "--user takes a slot from 0 to 9, not ''"},
    };
    // The checks in the loop are not fatal, so one wrong row does not hide the rows after it; the
    // row's first argument names it in the output.
    for (const Refusal& c : cases) {
        const CommandLine line = Read(c.args);
        EXPECT_EQ(line.action, Action::kRefuse) << c.args.front();
        EXPECT_EQ(line.error, Expand(c.error)) << c.args.front();
    }
}

// Mixes both ways of giving a value in one line, and ends with a "--" that has nothing after it,
// which must be accepted.
TEST_F(CommandLineTest, TakesValuesAfterAnEqualsSignOrAsTheNextArgument) {
    const CommandLine line =
        Read({"--windowed", "--headless", "--script=@/script.txt", "--trace", "@/trace.txt",
              "--shots=@/dir", "--enter=ID_STAGE5:10", "--user", "7", "--"});
    // The fields below are worth reading only when the line was accepted, so a refusal ends the
    // test here and prints its reason.
    ASSERT_EQ(line.action, Action::kRun) << line.error;
    EXPECT_TRUE(line.platform.windowed);
    EXPECT_TRUE(line.platform.headless);
    EXPECT_EQ(line.platform.scriptPath, Expand("@/script.txt"));
    EXPECT_EQ(line.platform.tracePath, Expand("@/trace.txt"));
    EXPECT_FALSE(fs::exists(folder / "trace.txt")) << "checking the trace creates nothing";
    EXPECT_EQ(line.platform.shotsFolder, Expand("@/dir"));
    EXPECT_EQ(line.launch.firstScene, ID_STAGE5);
    EXPECT_EQ(line.launch.firstSceneParam, 10);
    EXPECT_EQ(line.launch.user, 7);

    // With no arguments the defaults show: scene 0 stands for no scene asked for, and user -1 lies
    // outside the slots 0 to 9, so it cannot be mistaken for one.
    const CommandLine bare = Read({});
    EXPECT_EQ(bare.action, Action::kRun);
    EXPECT_FALSE(bare.platform.headless);
    EXPECT_EQ(bare.launch.firstScene, 0u);
    EXPECT_EQ(bare.launch.user, -1);
}

// The default is the low end of the scene's own range, not zero: ID_STAGE4 takes 3 to 6, so it
// starts at 3. ID_TITLE takes no parameter, yet an explicit 0 passes where the refusal table has 1
// refused.
TEST_F(CommandLineTest, ASceneWithoutItsParameterStartsAtTheFirstItTakes) {
    struct Case {
        const char* enter;
        uint32_t scene;
        int param;
    };
    for (const Case& c :
         {Case{"ID_STAGE4", ID_STAGE4, 3}, Case{"ID_SESSION_ACCOUNT5", ID_SESSION_ACCOUNT5, 7},
          Case{"ID_STAGE3", ID_STAGE3, 0}, Case{"ID_TITLE:0", ID_TITLE, 0},
          Case{"ID_USER_DELETE:9", ID_USER_DELETE, 9}}) {
        const CommandLine line = Read({"--enter", c.enter});
        ASSERT_EQ(line.action, Action::kRun) << c.enter << ": " << line.error;
        EXPECT_EQ(line.launch.firstScene, c.scene) << c.enter;
        EXPECT_EQ(line.launch.firstSceneParam, c.param) << c.enter;
    }
}

// The same two options give different answers in different orders: "--help" before a fault gives
// help, but "--user x" before "--help" is refused. An unambiguous beginning such as "--vers"
// counts as the full option.
TEST_F(CommandLineTest, HelpAndVersionAnswerWhereTheyStandInTheOrder) {
    EXPECT_EQ(Read({"--help", "--bogus"}).action, Action::kHelp);
    EXPECT_EQ(Read({"--version", "--user", "x"}).action, Action::kVersion);
    EXPECT_EQ(Read({"--windowed", "--vers"}).action, Action::kVersion) << "an abbreviation";
    EXPECT_EQ(Read({"--user", "x", "--help"}).action, Action::kRefuse);
    EXPECT_EQ(Read({"--", "--help"}).action, Action::kRefuse) << "after --, no option";
}

TEST_F(CommandLineTest, ReportAsksForATableOrForCsv) {
    const CommandLine table = Read({"--report"});
    EXPECT_EQ(table.action, Action::kReport);
    EXPECT_FALSE(table.reportCsv);
    const CommandLine csv = Read({"--rep=csv", "--bogus"});
    EXPECT_EQ(csv.action, Action::kReport) << "an abbreviation, answered where it stands";
    EXPECT_TRUE(csv.reportCsv);
}

}  // namespace
