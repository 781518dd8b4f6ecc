// The play history as a whole run writes it, and the report that reads it back.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "profile/play_history.h"
#include "support/files.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

constexpr char kClickExplanationYes[] = "click 301 376";

// A folder of the test's own for XDG_DATA_HOME.
std::string DataHome(const std::string& name) {
    // Emptied first, because history lines left by an earlier run with the same process id would
    // upset the line counts.
    const fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // The game's own subfolder is made here so that a test can put a history.tsv there before the
    // game starts.
    fs::create_directories(folder / "Meridak/Dodoree");
    return folder.string();
}

// Splits at each newline and keeps empty lines. Text after the last newline is dropped: "a\nb"
// gives only "a", so an unfinished last line does not count.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// "result 1 -1 40 3200 0" gives the history line's stage to points: "1\t-1\t40\t3200".
std::string HistoryFieldsOf(const std::string& resultLine) {
    // "result " is 7 characters long. The line must contain it, which holds for the callers' lines
    // because they come from Events("result ").
    std::string fields = resultLine.substr(resultLine.find("result ") + 7);
    // Cuts the last number, here the 0 after 3200, together with the space before it.
    fields.erase(fields.rfind(' '));
    for (char& c : fields) c = c == ' ' ? '\t' : c;
    return fields;
}

// Yes to the explanation, then a press every 600 ms: the stages go on while a child presses
// (stage 1 ends near 187 s, course 0 of stage 3 near 85 s).
std::string PressingUntil(uint32_t until) {
    std::string script = At(500, kClickExplanationYes);
    // The end is exclusive: until 180000 the presses fall at 1500, 2100 and so on to 179700, and
    // until 84000 the last one is at 83700.
    for (uint32_t at = 1500; at < until; at += 600) script += At(at, "key Left");
    return script;
}

TEST(PlayHistoryScenario, StageOneAndACourseOfStageThreeLeaveTheirTwoLines) {
    const std::string data = DataHome("dodoree-history-run");
    // One settings file and one data folder serve both runs, so both write to the same history.
    // Record=4 and the name are stored here so that they can be recognised in the history lines.
    const std::string environment =
        SettingsEnvironment("dodoree-history-run-config",
                            "[UsersInfo\\UserInfo01]\nName=Mina\nScene=2\nRecord=4\n") +
        " XDG_DATA_HOME='" + data + "'";
    // Presses stop a little before the stage ends, and the script's end leaves room after it: 200
    // s for a stage of about 187 s, and below 88 s for one of about 85 s. An earlier end would cut
    // off the result.
    GameRun stage1 = GameRun::Start(DODOREE_GAME, PressingUntil(180000) + "end 200000\n",
                                    "--enter ID_STAGE1 --user 0", "", environment);
    GameRun stage3 = GameRun::Start(DODOREE_GAME, PressingUntil(84000) + "end 88000\n",
                                    "--enter ID_STAGE3 --user 0", "", environment);
    ASSERT_EQ(stage1.exitCode, 0);
    ASSERT_EQ(stage3.exitCode, 0);
    ASSERT_EQ(stage1.Events("result ").size(), 1u);
    ASSERT_EQ(stage3.Events("result ").size(), 1u);

    const std::vector<std::string> lines =
        Lines(ReadWholeFile(data + "/Meridak/Dodoree/history.tsv"));
    // One header and one line for each run: the second run must add its line without repeating the
    // header or replacing the first.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0] + "\n", profile::kHistoryHeader);
    const GameRun* runs[] = {&stage1, &stage3};
    for (size_t i = 0; i < 2; ++i) {
        const std::string result = runs[i]->Events("result ").front();
        const std::string fields = HistoryFieldsOf(result);
        // The leading tab skips the time, which differs from run to run. Then come slot 1 (--user
        // 0 counts from zero), record 4 and the name. The tab at the end closes the points, so
        // 3200 does not match 32000.
        EXPECT_NE(lines[i + 1].find("\t1\t4\tMina\t" + fields + "\t"), std::string::npos)
            << lines[i + 1] << " for " << result;
        const std::vector<std::string> traced = runs[i]->Events("history ");
        ASSERT_EQ(traced.size(), 1u);
        // The trace has the same values with spaces between them, so the tabs are turned back
        // before the comparison.
        std::string spaced = fields;
        for (char& c : spaced) c = c == '\t' ? ' ' : c;
        EXPECT_TRUE(traced[0].ends_with(" history " + spaced)) << traced[0];
    }
    EXPECT_NE(lines[1].find("\t1\t-1\t"), std::string::npos) << "stage 1 has no course";
    EXPECT_NE(lines[2].find("\t3\t0\t"), std::string::npos) << "course 0 of stage 3";
}

// The exit code stays -1 when the program does not exit normally, so it cannot be mistaken for a
// real status.
struct Output {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the game through the shell and waits for it. The two streams go to separate files, so a
// test can tell the report from an error message. Each call truncates both files, and nothing of
// an earlier report is read again.
Output RunReport(const std::string& environment, const std::string& option) {
    const fs::path folder =
        fs::temp_directory_path() / ("dodoree-report-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string command = environment + " '" DODOREE_GAME "' " + option + " >'" +
                                (folder / "out").string() + "' 2>'" + (folder / "err").string() +
                                "'";
    const int status = std::system(command.c_str());
    Output output;
    output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    output.out = ReadWholeFile(folder / "out");
    output.err = ReadWholeFile(folder / "err");
    return output;
}

// Slot 3 is left out on purpose of the report's order: the children must keep their own slot
// numbers 1, 2 and 4. Scene gives the stages reached, and Mina has no Record, which matches the
// record 0 in her plays.
constexpr char kThreeChildren[] =
    "[UsersInfo]\nMovie=0\n"
    "[UsersInfo\\UserInfo01]\nName=Mina\nScene=2\nPoint1=9500\nPoint2=7000\n"
    "[UsersInfo\\UserInfo02]\nName=지우\nScene=1\nPoint1=8100\nRecord=2\n"
    "[UsersInfo\\UserInfo04]\nName=Bo, Jr.\nScene=0\n";

// Mina's two plays of stage 1 give a count of 2 and a best of 9500. Sora's 9900 has record 1 while
// slot 2 now holds record 2, so it must not count for 지우, who keeps 1 play and 8100. The malformed
// line must be passed over without an error.
constexpr char kTheirPlays[] =
    "time\tslot\trecord\tname\tstage\tcourse\tpercent\tpoints\tpassed\teasy\n"
    "2026-12-12T16:00:00+09:00\t1\t0\tMina\t1\t-1\t70\t6100\t0\t0\n"
    "2026-12-13T16:05:00+09:00\t1\t0\tMina\t1\t-1\t95\t9500\t1\t0\n"
    "2026-12-14T10:00:00+09:00\t2\t1\tSora\t1\t-1\t90\t9900\t1\t0\n"  // the slot's earlier child
    "2026-12-15T17:30:00+09:00\t2\t2\t지우\t1\t-1\t85\t8100\t1\t1\n"
    "not a line of ours\n"
    "2026-12-18T16:10:00+09:00\t1\t0\tMina\t2\t-1\t-1\t7000\t1\t0\n";

TEST(TeacherReport, ThreeChildrenAsATableAndAsCsv) {
    const std::string data = DataHome("dodoree-report-data");
    std::ofstream(data + "/Meridak/Dodoree/history.tsv") << kTheirPlays;
    const std::string environment = SettingsEnvironment("dodoree-report-config", kThreeChildren) +
                                    " XDG_DATA_HOME='" + data + "'";

    const Output table = RunReport(environment, "--report");
    EXPECT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(table.out,
              "Mina (slot 1): stages reached 2 of 5\n"
              "  stage  best points  plays  last played\n"
              "      1         9500      2  2026-12-13T16:05:00+09:00\n"
              "      2         7000      1  2026-12-18T16:10:00+09:00\n"
              "      3            0      0  -\n"
              "      4            0      0  -\n"
              "      5            0      0  -\n"
              "\n"
              "지우 (slot 2): stages reached 1 of 5\n"
              "  stage  best points  plays  last played\n"
              "      1         8100      1  2026-12-15T17:30:00+09:00\n"
              "      2            0      0  -\n"
              "      3            0      0  -\n"
              "      4            0      0  -\n"
              "      5            0      0  -\n"
              "\n"
              "Bo, Jr. (slot 4): stages reached 0 of 5\n"
              "  stage  best points  plays  last played\n"
              "      1            0      0  -\n"
              "      2            0      0  -\n"
              "      3            0      0  -\n"
              "      4            0      0  -\n"
              "      5            0      0  -\n");

    const Output csv = RunReport(environment, "--report=csv");
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    const std::vector<std::string> rows = Lines(csv.out);
    // One header and five stages for each of three children: 1 + 3 * 5 = 16. Rows 1 and 6 are
    // therefore the first stages of Mina and 지우, and row 15 is the last stage of the third child.
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], "slot,name,stages_reached,stage,best_points,plays,last_played");
    EXPECT_EQ(rows[1], "1,Mina,2,1,9500,2,2026-12-13T16:05:00+09:00");
    EXPECT_EQ(rows[6], "2,지우,1,1,8100,1,2026-12-15T17:30:00+09:00");
    // The comma in the name forces quotes around the field. A stage never played ends in an empty
    // field here, where the table shows a dash.
    EXPECT_EQ(rows[15], "4,\"Bo, Jr.\",0,5,0,0,");
}

TEST(TeacherReport, AHistoryThatCannotBeReadEndsInOneLineAndStatusOne) {
    const std::string data = DataHome("dodoree-report-fifo");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. The
    // report has to notice the file type instead of waiting, since RunReport has no time limit.
    ASSERT_EQ(::mkfifo((data + "/Meridak/Dodoree/history.tsv").c_str(), 0600), 0);
    const std::string environment =
        SettingsEnvironment("dodoree-report-fifo-config", kThreeChildren) + " XDG_DATA_HOME='" +
        data + "'";
    const Output report = RunReport(environment, "--report");
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_EQ(report.out, "");
    EXPECT_EQ(Lines(report.err).size(), 1u) << report.err;
    EXPECT_NE(report.err.find("history.tsv cannot be read (not a regular file)"),
              std::string::npos);
}

}  // namespace
