/*
 * Checks how settings text is parsed and written, and how it is kept in a file when saves fail or
 * the file is damaged. The parse and text tests work on strings in memory; the file tests share a
 * fixture that gives each test an empty folder. A save is judged by the file's content and by what
 * else lies beside it, so a forgotten temporary file fails the test. Load reports a state next to
 * the values, and LoadForReplace builds on it by keeping an unparsed file's bytes under another
 * name before a Save overwrites them.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/file_limits.h"
#include "support/files.h"

namespace {

using platform::SettingsStore;
namespace fs = std::filesystem;

// The three mark bytes sit directly before the bracket. Taken as text they would spoil the section
// line, and Volume would then count as a value before any section and be dropped.
TEST(SettingsStoreParseTest, AByteOrderMarkDoesNotHideTheFirstSection) {
    const SettingsStore store = SettingsStore::Parse("\xEF\xBB\xBF[UsersInfo]\r\nVolume=6\r\n");
    EXPECT_EQ(store.GetInt("UsersInfo", "Volume", -1), 6);
}

// A profile as a person's editor may have saved it: each encoding and line end reads alike.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    // The mark is U+FEFF in the chosen byte order, which is how a reader tells the two forms
    // apart.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Works for ASCII alone, where the other byte is zero: '6' becomes 00 36 in big-endian and 36
    // 00 in little-endian order. The braces build a two-character string, so the zero is kept as
    // data.
    for (char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

// Expects text with plain \n line ends. With "\r\n" as the end, "a\nb" becomes "a\r\nb"; a \r
// already present would be doubled up.
std::string WithLineEnd(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
}

// form is just the label shown when a case fails.
struct EncodingCase {
    const char* form;
    std::string bytes;
};

TEST(SettingsStoreParseTest, Utf16WithItsMarkAndEveryLineEndReadAlike) {
    const std::string text =
        "[UsersInfo]\nVolume=6\n\n[UsersInfo\\UserInfo02]\nName=Mina\nScene=3\n";
    // The same text in seven forms, so the expectations below can be shared.
    const EncodingCase cases[] = {
        {"LF", text},
        {"CR LF", WithLineEnd(text, "\r\n")},
        {"CR", WithLineEnd(text, "\r")},
        {"UTF-8 mark, CR", "\xEF\xBB\xBF" + WithLineEnd(text, "\r")},
        {"UTF-16LE", Utf16(WithLineEnd(text, "\r\n"), false)},
        {"UTF-16BE", Utf16(text, true)},
        {"UTF-16LE, CR", Utf16(WithLineEnd(text, "\r"), false)},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.form);
        const SettingsStore store = SettingsStore::Parse(c.bytes);
        EXPECT_EQ(store.GetInt("UsersInfo", "Volume", -1), 6);
        EXPECT_EQ(store.GetString("UsersInfo\\UserInfo02", "Name", "?"), "Mina");
        EXPECT_EQ(store.GetInt("UsersInfo\\UserInfo02", "Scene", -1), 3);
    }
    // Beyond ASCII: a Korean name (U+B3C4 U+B3C4 U+B9AC) and a surrogate pair, in UTF-16LE.
    const char name[] = "\xFF\xFE[\0K\0]\0\n\0N\0=\0\xC4\xB3\xC4\xB3\xAC\xB9\x3D\xD8\x00\xDE";
    // The array contains zero bytes, so its length comes from sizeof, less the literal's own
    // terminator. C4 B3 reads as U+B3C4, and the pair D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = U+1F600, the last four bytes expected.
    EXPECT_EQ(SettingsStore::Parse(std::string(name, sizeof name - 1)).GetString("K", "N", "?"),
              "\xEB\x8F\x84\xEB\x8F\x84\xEB\xA6\xAC\xF0\x9F\x98\x80");
    // A lone surrogate is not UTF-16: nothing of it is read.
    const char lone[] = "\xFF\xFE[\0K\0]\0\n\0N\0=\0\x00\xD8";
    // The text breaks off after the high half D800. The default comes back although the section
    // line and the key before it were well formed.
    EXPECT_EQ(SettingsStore::Parse(std::string(lone, sizeof lone - 1)).GetString("K", "N", "?"),
              "?");
}

TEST(SettingsStoreParseTest, ReadsSectionsLenientlyAndWithoutRegardToCase) {
    const SettingsStore store = SettingsStore::Parse(
        "Stray=1\r\n"
        "; a comment\r\n"
        "[UsersInfo]\r\n"
        "Movie=0\r\n"
        "  # another comment\r\n"
        "not a value line\r\n"
        "  Volume = 6 \r\n"
        "\r\n"
        "[UsersInfo\\UserInfo01]\n"
        "Name=Mina\n"
        "Scene=2\n"
        "Scene=3\n"
        "[usersinfo]\n"
        "Replay=0\n");
    EXPECT_EQ(store.GetInt("UsersInfo", "Movie", -1), 0);
    // Section and key are matched without regard to case, and the blanks around "Volume = 6"
    // belong to neither the key nor the value. The malformed line just before it does not end the
    // section.
    EXPECT_EQ(store.GetInt("USERSINFO", "volume", -1), 6);
    EXPECT_EQ(store.GetInt("UsersInfo", "Replay", -1), 0);  // a section met twice is one
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo01", "Name", "?"), "Mina");
    EXPECT_EQ(store.GetInt("UsersInfo\\userinfo01", "Scene", -1), 3);  // the last one counts
    EXPECT_EQ(store.GetInt("", "Stray", -1), -1);  // values before any section are dropped
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo02", "Name", "none"), "none");
}

// An expected -77 means that the text was refused, as that is the default the test passes; no case
// stores that number itself.
struct IntCase {
    const char* stored;
    int expected;
};

class SettingsStoreIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(SettingsStoreIntTest, ReadsNumbersAndTakesTheDefaultForAnythingElse) {
    SettingsStore store;
    // Stored as a string, so that GetInt meets the raw text and not something SetInt has
    // formatted.
    store.SetString("S", "V", GetParam().stored);
    EXPECT_EQ(store.GetInt("S", "V", -77), GetParam().expected) << GetParam().stored;
}

// Blanks around the number and a single sign are accepted. Anything left over refuses the whole
// value, so "12abc" is not 12. 2147483647 is the largest 32-bit int and still reads, while
// 99999999999 gives the default instead of wrapping or being clamped.
INSTANTIATE_TEST_SUITE_P(Values, SettingsStoreIntTest,
                         testing::Values(IntCase{"5", 5}, IntCase{" 7\t", 7}, IntCase{"+3", 3},
                                         IntCase{"-1", -1}, IntCase{"2147483647", 2147483647},
                                         IntCase{"", -77}, IntCase{"abc", -77},
                                         IntCase{"12abc", -77}, IntCase{"1 2", -77},
                                         IntCase{"0x10", -77}, IntCase{"99999999999", -77},
                                         IntCase{"--1", -77}));

// Names a child could type, and then some.
const char* const kAwkwardNames[] = {"a=b",
                                     "[UsersInfo]",
                                     "]x[",
                                     ";semi",
                                     "#hash",
                                     "back\\slash",
                                     "\\n not a newline",
                                     "two\nlines",
                                     "cr\rhere",
                                     "  spaced out  ",
                                     "\xEB\x8F\x84\xEB\x8F\x84\xEB\xA6\xAC",
                                     "",
                                     "trailing\\"};

// The names hold what the format itself uses: separators, section brackets, comment signs, line
// breaks and backslashes. A typed backslash followed by n must stay distinct from a real line
// break, so the backslash needs escaping as well.
TEST(SettingsStoreTextTest, AnyNameComesBackExactlyAsItWentIn) {
    SettingsStore store;
    for (size_t i = 0; i < std::size(kAwkwardNames); ++i) {
        store.SetString("UsersInfo\\UserInfo" + std::to_string(i), "Name", kAwkwardNames[i]);
        // Written beside each name to catch damage to its surroundings: a name that spilled onto
        // another line or, ending in a backslash, swallowed the next one could cost this value.
        store.SetInt("UsersInfo\\UserInfo" + std::to_string(i), "Scene", 2);
    }
    const SettingsStore back = SettingsStore::Parse(store.Serialize());
    for (size_t i = 0; i < std::size(kAwkwardNames); ++i) {
        const std::string section = "UsersInfo\\UserInfo" + std::to_string(i);
        EXPECT_EQ(back.GetString(section, "Name", "?"), kAwkwardNames[i]);
        EXPECT_EQ(back.GetInt(section, "Scene", -1), 2) << kAwkwardNames[i];
    }
}

class SettingsStoreFileTest : public testing::Test {
  protected:
    // The folder is wiped before the test too, since a killed run with the same process id may
    // have left one. It is not created again: tests either let Save make it or create what they
    // need.
    void SetUp() override {
        // Test programs run side by side: each keeps to a folder of its own.
        folder = fs::path(testing::TempDir()) /
                 ("dodoree-settings-store-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        path = (folder / "Meridak" / "Dodoree.conf").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // Everything in the settings folder but the settings file itself.
    std::vector<std::string> OtherFiles() const {
        // The settings folder must exist by now, or the iterator throws. The names are sorted
        // because a directory is listed in no particular order.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
            if (entry.path().filename() != "Dodoree.conf") names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
    std::string path;
};

TEST_F(SettingsStoreFileTest, SavesIntoANewFolderAndLoadsItBack) {
    // A missing file is no failure: the store is simply empty and the default comes back.
    EXPECT_EQ(SettingsStore::Load(path).GetInt("UsersInfo", "Volume", -1), -1);  // no file yet
    SettingsStore store;
    store.SetInt("UsersInfo", "Volume", 6);
    store.SetString("UsersInfo\\UserInfo01", "Name", "two\nlines=[x]");
    ASSERT_TRUE(store.Save(path));
    const SettingsStore back = SettingsStore::Load(path);
    EXPECT_EQ(back.GetInt("UsersInfo", "Volume", -1), 6);
    EXPECT_EQ(back.GetString("UsersInfo\\UserInfo01", "Name", ""), "two\nlines=[x]");
    // Pins the exact bytes: a blank line between sections and the line break written as backslash
    // and n, while '=' and the brackets inside a value stay as they are.
    EXPECT_EQ(ReadWholeFile(path),
              "[UsersInfo]\nVolume=6\n\n[UsersInfo\\UserInfo01]\nName=two\\nlines=[x]\n");
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
}

TEST_F(SettingsStoreFileTest, AWriteCutShortFailsCleanlyAndKeepsTheOldFile) {
    SettingsStore store;
    store.SetInt("UsersInfo", "Volume", 3);
    ASSERT_TRUE(store.Save(path));
    const std::string before = ReadWholeFile(path);

    // Far more than the 1000 bytes allowed below, so the write cannot finish, whereas the file
    // saved first is well under that limit.
    store.SetString("UsersInfo\\UserInfo01", "Name", std::string(4000, 'x'));
    std::string error;
    {
        // The block ends the limit before the last save, which needs the full size to succeed.
        FileSizeLimit limit(1000);
        EXPECT_FALSE(store.Save(path, &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
    // The store still holds its values after the failed save, so the same object can be saved
    // again.
    EXPECT_TRUE(store.Save(path));
    EXPECT_EQ(SettingsStore::Load(path).GetString("UsersInfo\\UserInfo01", "Name", "").size(),
              4000u);
}

TEST_F(SettingsStoreFileTest, ASaveWhoseRenameFailsLeavesNoTemporaryFile) {
    fs::create_directories(path);  // a folder where the file should be: rename must fail
    SettingsStore store;
    store.SetInt("UsersInfo", "Volume", 3);
    // The new content can be written beside the target, but a file cannot be renamed over a
    // folder. The failure therefore comes at the last step, when a temporary file already exists.
    EXPECT_FALSE(store.Save(path));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
}

TEST_F(SettingsStoreFileTest, NothingPlacedAtATemporaryNameIsWrittenThroughOrLeftBehind) {
    fs::create_directories(folder / "Meridak");
    const fs::path victim = folder / "victim";
    std::ofstream(victim) << "untouched";
    // Opening this name for writing in the ordinary way would follow the link and overwrite the
    // victim.
    fs::create_symlink(victim, path + ".tmp");
    // Save is expected to clear away old files with such names, not just the one it made itself.
    std::ofstream(path + ".tmp-stale1") << "from a killed run";
    SettingsStore store;
    store.SetInt("UsersInfo", "Volume", 5);
    ASSERT_TRUE(store.Save(path));
    EXPECT_EQ(ReadWholeFile(victim), "untouched");
    EXPECT_EQ(SettingsStore::Load(path).GetInt("UsersInfo", "Volume", -1), 5);
    // Both the link and the stale file must be gone. The victim lies one folder higher and so is
    // not listed here.
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
}

TEST_F(SettingsStoreFileTest, ANewFileIsPrivateAndAnOldFileKeepsItsMode) {
    SettingsStore store;
    ASSERT_TRUE(store.Save(path));
    // The mask keeps the permission bits and drops the rest of the status; a new file must come
    // out as 0600.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // 0640 differs from what a new file gets, so finding it after the save shows that the mode was
    // carried over from the old file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    store.SetInt("UsersInfo", "Volume", 2);
    ASSERT_TRUE(store.Save(path));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsStoreFileTest, WhatIsNotAWholeReadableFileIsUnreadableAndLoadsNothing) {
    // Each of these could trap a plain read: a pipe without a writer blocks on opening, /dev/zero
    // has no end, and a folder has no content to read.
    fs::create_directories(folder / "Meridak");
    const std::string fifo = (folder / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = (folder / "zero").string();
    fs::create_symlink("/dev/zero", zero);
    const std::string huge = (folder / "huge").string();
    // 21 bytes of valid settings come first, which puts the file 21 bytes over the limit. Volume
    // must still read as missing, so the front part of an oversized file is not used.
    std::ofstream(huge) << "[UsersInfo]\nVolume=6\n"
                        << std::string(SettingsStore::kMaxFileBytes, ';');
    const std::string folderPath = (folder / "Meridak").string();
    for (const std::string& unreadable : {fifo, zero, huge, folderPath}) {
        // Starts at a value other than the expected one, so Load has to set it; the missing file
        // below starts from the opposite.
        SettingsStore::FileState state = SettingsStore::FileState::kRead;
        std::string error;
        const SettingsStore store = SettingsStore::Load(unreadable, &state, &error);
        EXPECT_EQ(state, SettingsStore::FileState::kUnreadable) << unreadable;
        EXPECT_FALSE(error.empty()) << unreadable;
        EXPECT_EQ(store.GetInt("UsersInfo", "Volume", -1), -1) << unreadable;
    }
    SettingsStore::FileState state = SettingsStore::FileState::kUnreadable;
    SettingsStore::Load((folder / "missing").string(), &state);
    // A missing file counts as read, since there is no content that a later save could destroy.
    EXPECT_EQ(state, SettingsStore::FileState::kRead);
}

TEST_F(SettingsStoreFileTest, AFileThatYieldsNoValueIsUnparsedAndKeptAsideBeforeItIsReplaced) {
    fs::create_directories(folder / "Meridak");
    struct Case {
        const char* what;
        std::string bytes;
        SettingsStore::FileState state;
    };
    // Lengths are given where the bytes include zeros. The UTF-16 literal is split before its 1
    // because \0 followed by 1 would be read as a single octal escape. Blank and empty files hold
    // nothing worth keeping and count as read, unlike sections without a value.
    const Case cases[] = {
        {"binary", std::string("\x00\x01\xFE[x\x00=", 7), SettingsStore::FileState::kUnparsed},
        {"UTF-16 without its mark",
         std::string("[\0U\0]\0\n\0V\0=\0"
                     "1\0",
                     14),
         SettingsStore::FileState::kUnparsed},
        {"sections without values", "[UsersInfo]\n[Display]\n",
         SettingsStore::FileState::kUnparsed},
        {"blank", " \r\n\t\n", SettingsStore::FileState::kRead},
        {"empty", "", SettingsStore::FileState::kRead},
        {"one value", "[Other]\nx=1\n", SettingsStore::FileState::kRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        SettingsStore::FileState state = SettingsStore::FileState::kUnreadable;
        std::string error;
        SettingsStore::Load(path, &state, &error);
        EXPECT_EQ(state, c.state);
        // An error text is expected exactly when the file was not read.
        EXPECT_EQ(error.empty(), c.state == SettingsStore::FileState::kRead);

        SettingsStore store;
        std::string keptAs;
        // Returns true for each of these files: an unparsed one is no failure once its bytes have
        // been kept.
        ASSERT_TRUE(SettingsStore::LoadForReplace(path, &store, &keptAs, &error)) << error;
        if (c.state == SettingsStore::FileState::kRead) {
            EXPECT_EQ(keptAs, "");
            EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
            continue;
        }
        // Dodoree.conf.bad-YYYYMMDD-HHMMSS, holding the bytes as they were.
        ASSERT_EQ(OtherFiles().size(), 1u);
        EXPECT_EQ(fs::path(keptAs).filename(), OtherFiles().front());
        // The time in the name changes from run to run, so its length is compared with that of a
        // sample.
        EXPECT_EQ(OtherFiles().front().size(),
                  std::string("Dodoree.conf.bad-20261219-184535").size());
        EXPECT_EQ(ReadWholeFile(keptAs), c.bytes);
        store.SetInt("UsersInfo", "Volume", 2);
        ASSERT_TRUE(store.Save(path));
        EXPECT_EQ(ReadWholeFile(keptAs), c.bytes) << "the copy is not the file saved";
        EXPECT_EQ(SettingsStore::Load(path).GetInt("UsersInfo", "Volume", -1), 2);
        // Kept again within the same second: a second name, the first copy untouched.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        std::string second;
        ASSERT_TRUE(SettingsStore::LoadForReplace(path, &store, &second, &error));
        // The names must differ whether or not the second has moved on between the two calls, so
        // the check does not depend on speed.
        EXPECT_NE(second, keptAs);
        EXPECT_EQ(ReadWholeFile(second), c.bytes);
        // Clears the copies for the next case, which counts the files again. The names were
        // collected beforehand, so removing files does not disturb a running directory listing.
        for (const std::string& name : OtherFiles()) fs::remove(folder / "Meridak" / name);
    }
}

TEST_F(SettingsStoreFileTest, AFileWithoutReadPermissionIsUnreadable) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);  // reachable by the unprivileged user
    const std::string locked = (folder / "locked.conf").string();
    std::ofstream(locked) << "[UsersInfo]\nVolume=6\n";
    fs::permissions(locked, fs::perms::none);
    // Permission bits do not stop root, so the load runs as an unprivileged user; otherwise the
    // test would fail wherever it is run as root.
    EXPECT_TRUE(RunUnprivileged([&] {
        SettingsStore::FileState state = SettingsStore::FileState::kRead;
        SettingsStore::Load(locked, &state);
        return state == SettingsStore::FileState::kUnreadable;
    }));
}

}  // namespace
