/*
 * Runs the application against a history file in the test's folder and checks what is appended,
 * what is refused and what is trimmed. The fixture stores a profile with one child, loads it and
 * makes that child current; tests then append plays and read the file back through LoadHistory or
 * as raw text. The parameterised test puts an obstacle at the history path first, and checks that
 * the profile is saved whether or not the history could be written.
 */
#include "profile/play_history.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/system.h"
#include "support/files.h"
#include "support/test_app.h"

namespace {

namespace fs = std::filesystem;

// Point1 is below the 8200 recorded later, so the saved profile shows whether the new result was
// taken.
constexpr char kProfile[] = "[UsersInfo\\UserInfo01]\nName=Mina\nScene=2\nPoint1=900\n";

// Counts line breaks, so a last line without one is not counted.
size_t LineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The application with a child in slot 1, its settings and history in the test's folders.
class PlayHistoryTest : public testing::Test {
  protected:
    // The settings file must be in place before LoadProfile reads it. Index 0 in m_currentUser is
    // slot 1 in the files.
    void SetUp() override {
        history = platform::HistoryFilePath();
        fs::create_directories(fs::path(history).parent_path());
        const std::string settings = platform::SettingsFilePath();
        fs::create_directories(fs::path(settings).parent_path());
        std::ofstream(settings) << kProfile;
        t.app->LoadProfile();
        t.app->m_currentUser = 0;
    }
    // The history's entries as the report and the page read them.
    std::vector<profile::HistoryEntry> Entries() {
        std::vector<profile::HistoryEntry> entries;
        std::string error;
        EXPECT_TRUE(profile::LoadHistory(history, &entries, &error)) << error;
        return entries;
    }

    TestApp t;
    std::string history;
};

// One state of the history path before the game writes to it: place sets it up, and what becomes
// the test's name.
struct HostileCase {
    const char* what;
    std::function<void(const std::string& path)> place;
    bool appended;  // a line goes in; else the file stays exactly as it was
};

class HostileHistoryTest : public PlayHistoryTest,
                           public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileHistoryTest, NeverHangsNorTouchesWhatIsNotOursAndTheProfileStays) {
    const std::string path = history;
    GetParam().place(path);
    struct stat before {};
    // lstat looks at a symbolic link itself rather than at its target. For the missing file it
    // fails and leaves the zeroed struct.
    lstat(path.c_str(), &before);
    // Only the symbolic link case creates this file; its text is compared later to show that
    // nothing was written through the link.
    const std::string linkedBefore = ReadWholeFile(path + ".target");

    t.app->AppendPlayHistory(1, -1, 85, 8200, 1);
    // The result is recorded and saved after the history attempt, so a hang or an early exit there
    // would lose the child's points.
    t.app->RecordStageResult(8200, 1);
    t.app->SaveUsers();

    struct stat after {};
    lstat(path.c_str(), &after);
    std::vector<profile::HistoryEntry> entries;
    std::string error;
    const bool loaded = profile::LoadHistory(path, &entries, &error);
    if (GetParam().appended) {
        ASSERT_TRUE(loaded) << error;
        ASSERT_EQ(entries.size(), 1u) << "only the new line reads as an entry";
        EXPECT_EQ(entries[0].name, "Mina");
        EXPECT_EQ(entries[0].points, 8200);
        ASSERT_FALSE(t.TraceLines().empty());
        // The trace ends with stage, course, percent and points, in the order they were passed.
        EXPECT_TRUE(t.TraceLines().back().ends_with(" history 1 -1 85 8200"));
    } else {
        EXPECT_FALSE(loaded) << "the report says it cannot read it";
        // st_mode holds the file type as well as the permissions, so a pipe, link or folder
        // replaced by a plain file would show.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(ReadWholeFile(path + ".target"), linkedBefore);
        // A refused append must leave no history event in the trace either.
        for (const std::string& line : t.TraceLines())
            EXPECT_EQ(line.find(" history "), std::string::npos) << line;
    }
    const std::string profile = ReadWholeFile(platform::SettingsFilePath());
    EXPECT_NE(profile.find("Name=Mina"), std::string::npos);
    // The stored 900 points have given way to the better 8200.
    EXPECT_NE(profile.find("Point1=8200"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    FileRules, HostileHistoryTest,
    testing::Values(
        HostileCase{"Missing", [](const std::string&) {}, true},
        HostileCase{"Fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
                    false},
        HostileCase{"SymbolicLink",
                    [](const std::string& p) {
                        // The target is a valid history, so the refusal comes from the link and
                        // not from the content.
                        std::ofstream(p + ".target") << profile::kHistoryHeader;
                        fs::create_symlink(p + ".target", p);
                    },
                    false},
        HostileCase{"TenMegabytes",
                    [](const std::string& p) {
                        // 10 << 20 is 10,485,760 bytes in a single line, put after a valid header
                        // so that the size is what gets refused.
                        std::ofstream(p)
                            << profile::kHistoryHeader << std::string(10 << 20, 'x') << "\n";
                    },
                    false},
        HostileCase{"Directory", [](const std::string& p) { fs::create_directory(p); }, false},
        HostileCase{"GarbageLinesAndNoLastNewline",
                    [](const std::string& p) {
                        std::string garbage = "\x01\x02\tslot\t\t\t\n\n\t\t\t\t\t\t\t\t\t\n";
                        // The explicit length 3 keeps the zero byte, at which a plain literal
                        // would end. The text stops without a line break, so the new entry reads
                        // back only if the append starts a line of its own.
                        garbage += std::string("a\0b", 3) + "\tx\n99\t1\t0\tA\t1\t-1\t1";
                        std::ofstream(p, std::ios::binary) << garbage;
                    },
                    true}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.what; });

TEST_F(PlayHistoryTest, AFullFileDropsItsOldestHalfThroughANewFile) {
    std::string text = profile::kHistoryHeader;
    profile::HistoryEntry old;
    old.time = "2026-01-01T10:00:00+09:00";
    old.slot = 2;
    old.name = "Old";
    // Starts at 1 because the header is one of the kHistoryMaxLines lines. Each entry's points
    // give its place in the file, which later tells which ones were dropped.
    for (size_t i = 1; i < profile::kHistoryMaxLines; ++i) {
        old.points = static_cast<int>(i);
        text += profile::FormatHistoryLine(old);
    }
    std::ofstream(history) << text;
    ASSERT_EQ(LineCount(ReadWholeFile(history)), profile::kHistoryMaxLines);

    // The file is exactly full, so this one further play triggers the trimming.
    t.app->AppendPlayHistory(3, 2, 100, 10950, 1);

    const std::string kept = ReadWholeFile(history);
    EXPECT_TRUE(kept.starts_with(profile::kHistoryHeader));
    EXPECT_EQ(LineCount(kept), profile::kHistoryMaxLines / 2 + 1);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), profile::kHistoryMaxLines / 2);
    // With a limit of 10 the old entries are 1 to 9; 6 to 9 stay and the new play makes five. The
    // oldest kept is then 10 / 2 + 1 = 6, and the header makes six lines.
    EXPECT_EQ(entries.front().points, static_cast<int>(profile::kHistoryMaxLines / 2 + 1));
    EXPECT_EQ(entries.back().name, "Mina");
    EXPECT_EQ(entries.back().course, 2);
    size_t files = 0;
    // The history file is the one entry expected in this folder, so a leftover from the rewrite
    // would raise the count.
    for (const auto& entry : fs::directory_iterator(fs::path(history).parent_path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "no temporary file is left beside it";
}

TEST_F(PlayHistoryTest, ANameKeepsItsTabsAndBackslashesAndTheLineItsFields) {
    // Tabs separate the fields and line breaks end the entries, so both must be escaped in the
    // file, and the backslash too, for the name to read back unchanged.
    t.app->m_users[0].m_name = "Mi\tna\\\n";
    t.app->m_playEasy = 1;
    t.app->AppendPlayHistory(2, -1, -1, 4000, 1);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Mi\tna\\\n");
    EXPECT_EQ(entries[0].slot, 1);
    EXPECT_EQ(entries[0].percent, -1);
    EXPECT_EQ(entries[0].easy, 1);
    // The header and one entry: the name's line break did not split the line.
    EXPECT_EQ(LineCount(ReadWholeFile(history)), 2u);
}

TEST_F(PlayHistoryTest, TheSlotsRecordNumberIsKeptAndOldProfilesStayAsTheyWere) {
    EXPECT_EQ(t.app->m_users[0].m_record, 0) << "a profile older than the count";
    t.app->SaveUsers();
    // A record number of 0 is not written, so a profile without the key does not gain one on
    // saving.
    EXPECT_EQ(ReadWholeFile(platform::SettingsFilePath()).find("Record="), std::string::npos);

    t.app->m_users[0].Clear();
    t.app->m_users[0].m_record = 3;
    t.app->SaveUsers();
    t.app->LoadProfile();
    EXPECT_EQ(t.app->m_users[0].m_record, 3);
    // IsEmpty ignores the record number: a slot holding nothing else still counts as free.
    EXPECT_TRUE(t.app->m_users[0].IsEmpty()) << "clearing a slot keeps its count";
}

}  // namespace
