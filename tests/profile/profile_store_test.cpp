/*
 * Checks how the application loads, limits and saves its profile: four settings in one section and
 * ten user slots in sections of their own. The fixture works on a settings file in the test's
 * folder; tests either write that file and call LoadProfile, or change the application's members
 * and call SaveUsers or SaveSettings. The two saves share one file, and each must leave the
 * other's part as stored. m_usersDirty ties the recording calls to saving: they set it, and a
 * successful SaveUsers clears it. Failed saves and unreadable files must leave the stored bytes
 * untouched.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/settings_store.h"
#include "platform/system.h"
#include "profile/save_failure.h"
#include "support/file_limits.h"
#include "support/files.h"
#include "support/test_app.h"

namespace {

namespace fs = std::filesystem;

// The application with its settings file in the test's own folder (XDG_CONFIG_HOME).
class ProfileTest : public testing::Test {
  protected:
    // The path is resolved once here, after t has set up its folder. Later changes to the
    // environment do not move it, which some tests rely on.
    void SetUp() override { path = platform::SettingsFilePath(); }
    // The parent folder does not exist on a first run and has to be made. Binary mode stores the
    // bytes exactly as given.
    void WriteSettings(const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    CGameApp& app() { return *t.app; }

    TestApp t;
    std::string path;
};

TEST_F(ProfileTest, FirstRunGivesTheDefaults) {
    ASSERT_TRUE(t.Start());
    EXPECT_EQ(app().m_movieOn, 1);
    EXPECT_EQ(app().m_playEasy, 0);
    EXPECT_EQ(app().m_replayOn, 1);
    EXPECT_EQ(app().m_volume, 4);
    // -1 means that no user is chosen, and GetCurrentProgress answers -1 to match.
    EXPECT_EQ(app().m_currentUser, -1);
    EXPECT_EQ(app().m_usersDirty, 0);
    for (const CUserInfo& user : app().m_users) EXPECT_TRUE(user.IsEmpty());
    EXPECT_EQ(app().GetCurrentProgress(), -1);
}

// The stored text and the four values expected after loading it.
struct SettingsCase {
    const char* stored;  // value lines of [UsersInfo]
    int movie, easy, replay, volume;
};

class ProfileSettingsTest : public ProfileTest, public testing::WithParamInterface<SettingsCase> {};

TEST_P(ProfileSettingsTest, LoadsTheFourSettings) {
    WriteSettings(std::string("[UsersInfo]\n") + GetParam().stored);
    app().LoadProfile();
    EXPECT_EQ(app().m_movieOn, GetParam().movie);
    EXPECT_EQ(app().m_playEasy, GetParam().easy);
    EXPECT_EQ(app().m_replayOn, GetParam().replay);
    EXPECT_EQ(app().m_volume, GetParam().volume);
}

// For the three switches, numbers such as 5 and -3 read as on, while -1, text and an empty value
// give the default. Volume takes 0 and 7 as they are, but 8 and 99999 fall back to 4 instead of
// being cut to the highest step.
INSTANTIATE_TEST_SUITE_P(
    Stored, ProfileSettingsTest,
    testing::Values(SettingsCase{"", 1, 0, 1, 4},
                    SettingsCase{"Movie=0\nPlayEasy=1\nReplay=0\nVolume=7\n", 0, 1, 0, 7},
                    SettingsCase{"Movie=5\nPlayEasy=5\nReplay=-3\nVolume=0\n", 1, 1, 1, 0},
                    // -1 is what "never stored" reads as
                    SettingsCase{"Movie=-1\nPlayEasy=-1\nReplay=-1\nVolume=-1\n", 1, 0, 1, 4},
                    SettingsCase{"Movie=no\nPlayEasy=yes\nReplay=\nVolume=loud\n", 1, 0, 1, 4},
                    SettingsCase{"Volume=8\n", 1, 0, 1, 4},
                    SettingsCase{"Volume=99999\n", 1, 0, 1, 4}));

TEST_F(ProfileTest, LoadsUserRecordsAndDropsProgressOutOfRange) {
    WriteSettings(
        "[UsersInfo\\UserInfo01]\nName=Mina\nScene=3\nPoint1=100\nPoint2=-40\nPoint5=7\n"
        "[UsersInfo\\UserInfo02]\nName=Jun\nScene=7\n"
        "[UsersInfo\\UserInfo10]\nScene=-1\nPoint3=abc\n");
    app().LoadProfile();
    const CUserInfo* users = app().m_users;
    // Sections and points count from 1 in the file and from 0 in memory: UserInfo01 is users[0],
    // and Point5 is GetPoint(4).
    EXPECT_EQ(users[0].m_name, "Mina");
    EXPECT_EQ(users[0].GetScene(), 3);
    EXPECT_EQ(users[0].GetPoint(0), 100);
    EXPECT_EQ(users[0].GetPoint(1), -40);
    EXPECT_EQ(users[0].GetPoint(4), 7);
    // Stages end at 5, so a stored 7 is dropped to 0 and not cut to 5.
    EXPECT_EQ(users[1].GetScene(), 0);
    EXPECT_EQ(users[9].GetScene(), 0);
    EXPECT_EQ(users[9].GetPoint(2), 0);
    // The section exists, but it has no name and nothing in it survives loading, so the slot is
    // free.
    EXPECT_TRUE(users[9].IsEmpty());
    for (int i = 2; i < 9; ++i) EXPECT_TRUE(users[i].IsEmpty());
}

TEST_F(ProfileTest, PointsAreReadWithinTheirLimitAndTotalWithoutOverflow) {
    struct Case {
        const char* stored;
        int loaded;
    };
    // Points are cut to 99,999,999 either way, unlike progress, which is dropped. Five points at
    // the limit add up to 499,999,995, which still fits 32 bits.
    const Case cases[] = {{"2147483647", 99'999'999}, {"-2147483648", -99'999'999},
                          {"100000000", 99'999'999},  {"-99999999", -99'999'999},
                          {"99999999", 99'999'999},   {"-40", -40}};
    std::string text;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The fixed 0 before the number gives two digits for slots 1 to 9 only; the table has six
        // cases.
        text += "[UsersInfo\\UserInfo0" + std::to_string(i + 1) +
                "]\nName=N\nPoint1=" + cases[i].stored + "\nPoint2=" + cases[i].stored + "\n";
    }
    WriteSettings(text);
    app().LoadProfile();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(app().m_users[i].GetPoint(0), cases[i].loaded);
        EXPECT_EQ(app().m_users[i].TotalPoints(), 2 * int64_t{cases[i].loaded});
    }
}

TEST_F(ProfileTest, NamesAreReadAsTheEntryFieldWouldHaveTakenThem) {
    // One syllable is three bytes in UTF-8 but counts as two against the name's limit of 24.
    const std::string syllable = "\xEB\x8F\x84";  // two of the field's bytes
    // 13 syllables count 26 and are cut to 12. "ab" with 12 syllables also counts 26 and is cut to
    // 11, giving 2 + 22 = 24. The fourth name holds an escaped line break and a raw control byte,
    // and both are dropped on loading.
    WriteSettings("[UsersInfo\\UserInfo01]\nName=" + std::string(104000, 'a') +
                  "\n[UsersInfo\\UserInfo02]\nName=" + Repeat(syllable, 13) +
                  "\n[UsersInfo\\UserInfo03]\nName=ab" + Repeat(syllable, 12) +
                  "\n[UsersInfo\\UserInfo04]\nName=Mi\\nna\x01\n");
    app().LoadProfile();
    EXPECT_EQ(app().m_users[0].m_name, std::string(24, 'a'));
    EXPECT_EQ(app().m_users[1].m_name, Repeat(syllable, 12));
    EXPECT_EQ(app().m_users[2].m_name, "ab" + Repeat(syllable, 11)) << "cut at a whole character";
    EXPECT_EQ(app().m_users[3].m_name, "Mina") << "no control characters";
}

TEST_F(ProfileTest, SavedUsersAndSettingsReadBackWithAwkwardNames) {
    // These characters have a meaning in the settings file, so the name reads back whole only if
    // the store keeps them apart from its own syntax.
    app().m_users[0].m_name = "a=b [c] ;d #e \\f\ng";
    app().m_users[0].SetScene(4);
    app().m_users[0].SetPoint(3, 1230);
    app().m_users[9].m_name = "\xEB\x8F\x84\xEB\x8F\x84\xEB\xA6\xAC";
    // Writing to the members directly does not mark the records, so the flag is set by hand to
    // show that SaveUsers clears it.
    app().m_usersDirty = 1;
    app().m_volume = 2;
    app().m_movieOn = 0;
    app().SaveUsers();
    app().SaveSettings();
    EXPECT_EQ(app().m_usersDirty, 0);

    TestApp other;  // a second run: its XDG_CONFIG_HOME differs, so read the first run's file
    CGameApp& again = *other.app;
    fs::create_directories(fs::path(platform::SettingsFilePath()).parent_path());
    // path still names the first run's file, while SettingsFilePath now answers with the second
    // run's.
    fs::copy_file(path, platform::SettingsFilePath());
    again.LoadProfile();
    // The entry field takes no line break: it is dropped as the name is read.
    EXPECT_EQ(again.m_users[0].m_name, "a=b [c] ;d #e \\fg");
    EXPECT_EQ(again.m_users[0].GetScene(), 4);
    EXPECT_EQ(again.m_users[0].GetPoint(3), 1230);
    EXPECT_EQ(again.m_users[9].m_name, "\xEB\x8F\x84\xEB\x8F\x84\xEB\xA6\xAC");
    EXPECT_EQ(again.m_volume, 2);
    EXPECT_EQ(again.m_movieOn, 0);
    EXPECT_EQ(again.m_replayOn, 1);
}

TEST_F(ProfileTest, SaveSettingsLeavesTheUserRecordsAsStored) {
    app().m_users[2].m_name = "Saved";
    app().SaveUsers();
    // These changes stay in memory. SaveSettings must keep the records found in the file and not
    // write the current ones.
    app().m_users[2].m_name = "Not saved";
    app().m_users[3].m_name = "New, not saved";
    app().m_playEasy = 1;
    app().SaveSettings();

    const auto store = platform::SettingsStore::Load(path);
    // The default "?" tells a missing key from an empty value.
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo03", "Name", "?"), "Saved");
    // SaveUsers had already written this slot as empty, so the key exists.
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo04", "Name", "?"), "");
    EXPECT_EQ(store.GetInt("UsersInfo", "PlayEasy", -1), 1);
}

TEST_F(ProfileTest, SaveUsersWritesEverySlotAndLeavesTheSettings) {
    app().m_volume = 6;
    app().SaveSettings();
    app().m_users[4].m_name = "Gone soon";
    app().m_users[4].SetScene(2);
    app().m_users[4].SetPoint(0, 50);
    app().SaveUsers();
    app().m_users[4].Clear();  // the user was deleted
    app().m_volume = 1;        // changed, but only saved at exit
    app().SaveUsers();

    const auto store = platform::SettingsStore::Load(path);
    // The 1 set above is not in the file, because SaveUsers leaves the settings section alone.
    EXPECT_EQ(store.GetInt("UsersInfo", "Volume", -1), 6);
    // Free slots are written too, with an empty name and zeros. Otherwise the deleted user's old
    // values would stay in the file.
    for (int slot = 1; slot <= 10; ++slot) {
        char section[32];
        std::snprintf(section, sizeof section, "UsersInfo\\UserInfo%02d", slot);
        SCOPED_TRACE(section);
        EXPECT_EQ(store.GetString(section, "Name", "?"), "");
        EXPECT_EQ(store.GetInt(section, "Scene", -1), 0);
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(store.GetInt(section, "Point" + std::to_string(p), -1), 0);
        }
    }
}

TEST_F(ProfileTest, AFailedSaveKeepsTheOldFileAndTheRecordsDirty) {
    app().m_users[0].m_name = "Mina";
    app().SaveUsers();
    const std::string before = ReadWholeFile(path);
    // A name this long makes the new file larger than the old one, so the save runs into the limit
    // below.
    app().m_users[0].m_name = std::string(3000, 'x');
    app().m_usersDirty = 1;
    {
        // The limit is the old file's own size, and it is confined to this block so that the
        // checks run without it.
        FileSizeLimit limit(before.size());
        app().SaveUsers();
        app().m_volume = 7;
        app().SaveSettings();
    }
    // The old text is still complete, so a save that fails midway does not cut the stored file
    // short.
    EXPECT_EQ(ReadWholeFile(path), before);
    // The flag stays set because the records still differ from the file.
    EXPECT_EQ(app().m_usersDirty, 1);
}

TEST(SaveFailure, TheChildIsToldAReasonAParentCanActOn) {
    // A full disk and a file over the size limit share one text, and so do a read-only and a
    // forbidden folder. Other write errors get a general text, while 0 stands for a file that
    // could not be read.
    const struct {
        int errorNumber;
        const char* text;
    } cases[] = {
        {ENOSPC, "저장하지 못했어요: 디스크가 가득 찼어요"},
        {EFBIG, "저장하지 못했어요: 디스크가 가득 찼어요"},
        {EROFS, "저장하지 못했어요: 폴더에 쓸 수 없어요"},
        {EACCES, "저장하지 못했어요: 폴더에 쓸 수 없어요"},
        {EIO, "저장하지 못했어요: 기록 파일을 쓸 수 없어요"},
        {0, "저장하지 못했어요: 기록 파일을 읽을 수 없어요"},
    };
    for (const auto& c : cases) EXPECT_EQ(profile::SaveFailureText(c.errorNumber), c.text);
}

TEST_F(ProfileTest, AProfileThatCannotBeReadIsNeverSavedOver) {
    // Too large to be a profile of ours: the game plays on the defaults and keeps the file.
    const std::string stored = "[UsersInfo\\UserInfo01]\nName=Mina\n" +
                               std::string(platform::SettingsStore::kMaxFileBytes, ';') + "\n";
    // The filler alone is kMaxFileBytes long, so the whole file is over the limit although its
    // first lines are a valid record.
    WriteSettings(stored);
    app().LoadProfile();
    // Nothing is taken from the file, not even the valid record at its start.
    EXPECT_TRUE(app().m_users[0].IsEmpty());
    app().m_volume = 6;
    app().SaveSettings();
    app().m_users[1].m_name = "Jun";
    app().SaveUsers();
    EXPECT_EQ(ReadWholeFile(path), stored);
    // Two saves were refused, but the message is shown once.
    EXPECT_EQ(t.services.boxes,
              (std::vector<std::string>{"저장하지 못했어요: 기록 파일을 읽을 수 없어요"}));
}

TEST_F(ProfileTest, TheFileFollowsXdgConfigHomeAtEachSave) {
    const std::string elsewhere = t.folder + "/elsewhere";
    // The last argument replaces the value already set. path keeps the old location, so the final
    // check shows that nothing was written there.
    setenv("XDG_CONFIG_HOME", elsewhere.c_str(), 1);
    app().m_volume = 5;
    app().SaveSettings();
    EXPECT_TRUE(fs::exists(elsewhere + "/Meridak/Dodoree.conf"));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ProfileTest, RecordStageResultKeepsTheBestPointsAndRaisesProgress) {
    app().m_currentUser = 3;
    CUserInfo& user = app().m_users[3];
    // The stage counts from 1 and the points from 0: stage 2 is stored at index 1 and raises the
    // progress to 2.
    EXPECT_EQ(app().RecordStageResult(500, 2), 1);
    EXPECT_EQ(user.GetPoint(1), 500);
    EXPECT_EQ(user.GetScene(), 2);
    EXPECT_EQ(app().m_usersDirty, 1);

    // Cleared so that the later check proves the following calls set it again.
    app().m_usersDirty = 0;
    EXPECT_EQ(app().RecordStageResult(300, 3), 1);
    EXPECT_EQ(app().RecordStageResult(200, 2), 1);  // lower: points stay, still dirty
    EXPECT_EQ(user.GetPoint(1), 500);
    EXPECT_EQ(user.GetPoint(2), 300);
    EXPECT_EQ(user.GetScene(), 3);  // progress never goes down
    EXPECT_EQ(app().m_usersDirty, 1);
    EXPECT_EQ(app().GetCurrentProgress(), 3);
}

TEST_F(ProfileTest, RecordStageResultWithoutAUserOrAStageChangesNothing) {
    // -1 is no user and 10 is one past the last of the ten slots.
    for (int current : {-1, 10}) {
        app().m_currentUser = current;
        EXPECT_EQ(app().RecordStageResult(500, 1), 0);
        EXPECT_EQ(app().RecordProgress(0), 0);
    }
    app().m_currentUser = 0;
    // With a valid user, it is now the stage number that is refused, and neither points nor the
    // flag may change.
    EXPECT_EQ(app().RecordStageResult(500, 6), 0);
    EXPECT_EQ(app().RecordStageResult(500, -1), 0);
    EXPECT_EQ(app().m_usersDirty, 0);
    EXPECT_EQ(app().m_users[0].TotalPoints(), 0);
    EXPECT_EQ(app().m_users[0].GetScene(), 0);
}

TEST_F(ProfileTest, RecordProgressAtTheEndStillMarksTheRecordsDirty) {
    app().m_currentUser = 0;
    CUserInfo& user = app().m_users[0];
    // 5 is accepted and marks the records, but the progress stays at 0 because stages end at 5; 6
    // is refused outright.
    EXPECT_EQ(app().RecordProgress(5), 1);  // stage 6 does not exist
    EXPECT_EQ(user.GetScene(), 0);
    EXPECT_EQ(app().m_usersDirty, 1);
    EXPECT_EQ(app().RecordProgress(6), 0);
    user.SetScene(5);
    app().m_usersDirty = 0;
    // The call succeeds and marks the records even though the progress is already higher and stays
    // at 5.
    EXPECT_EQ(app().RecordProgress(1), 1);
    EXPECT_EQ(user.GetScene(), 5);
    EXPECT_EQ(app().m_usersDirty, 1);
}

}  // namespace
