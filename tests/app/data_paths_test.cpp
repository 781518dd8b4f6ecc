/*
 * Follows a data name on its way to a real path: the string functions, the ordered list of
 * candidates, the search that takes the first one that exists, and the disc question asked when
 * none does. The search tests run inside a scratch working folder, because local candidates are
 * relative paths. The question tests rebuild the application around scripted dialogs, so a test
 * can lay out the answers beforehand and even create the file while the question is being asked.
 */
#include "app/data_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/data_files.h"
#include "app/game_app.h"
#include "app/string_table.h"
#include "image/dib.h"
#include "platform/platform.h"
#include "support/test_app.h"

namespace fs = std::filesystem;

namespace {

// Turns the candidates into plain text in the same order, so one comparison checks both content
// and order and a failure prints readable names.
std::vector<std::string> Shown(const std::vector<DataFileCandidate>& candidates) {
    std::vector<std::string> out;
    for (const auto& c : candidates) out.push_back(c.Display());
    return out;
}

// Makes the folders on the way, then a file of the single byte "x": enough to be found, but no
// valid picture, which the broken-file test below relies on.
void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

// A scratch folder made the working directory for one test.
class ScratchDir : public testing::Test {
  protected:
    // The folder's name carries the process id and the test's name, so tests running in parallel
    // do not share one. The working folder belongs to the process, so the old one is kept for
    // TearDown.
    void SetUp() override {
        old_ = fs::current_path();
        root_ = fs::temp_directory_path() /
                ("dodoree-paths-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "work");
        fs::create_directories(root_ / "disc");
        // Relative paths now start in "work", both for the local candidates and for Touch, while
        // "disc" lies beside it and is reached by its full path.
        fs::current_path(root_ / "work");
    }
    void TearDown() override {
        // Leave the folder before deleting it: otherwise the process would stand in a folder that
        // is gone, and the next SetUp could not ask for its current path.
        fs::current_path(old_);
        fs::remove_all(root_);
    }
    std::string Disc() const { return (root_ / "disc").string(); }
    fs::path old_;
    fs::path root_;
};

}  // namespace

// A backslash is put in only when the folder does not already end in a separator of either kind.
// An empty name gives an empty path rather than the bare folder.
TEST(DataPathsTest, JoinPath) {
    EXPECT_EQ(JoinPath("", "name"), "name");
    EXPECT_EQ(JoinPath("dir", ""), "");
    EXPECT_EQ(JoinPath("dir", "name"), "dir\\name");
    EXPECT_EQ(JoinPath("E:\\", "name"), "E:\\name");
    EXPECT_EQ(JoinPath("/media/cd/", "Data\\x"), "/media/cd/Data\\x");
}

// Only a dot in the last part of the path counts, after either separator, and the last such dot
// decides: "a.b.WAV" gives "WAV", with its case kept.
TEST(DataPathsTest, ExtensionOf) {
    EXPECT_EQ(ExtensionOf("Data\\UserSel\\Bkgnd.bmp"), "bmp");
    EXPECT_EQ(ExtensionOf("a.b.WAV"), "WAV");
    EXPECT_EQ(ExtensionOf("Data\\old.set\\file"), "");
    EXPECT_EQ(ExtensionOf("Data/old.set/file"), "");
    EXPECT_EQ(ExtensionOf("noext"), "");
    EXPECT_EQ(ExtensionOf("trailing."), "");
}

// A name without an extension comes back unchanged; the new extension replaces an old one and is
// not appended.
TEST(DataPathsTest, ChangeExtension) {
    EXPECT_EQ(ChangeExtension("Data\\x.bmp", "zef"), "Data\\x.zef");
    EXPECT_EQ(ChangeExtension("Data\\old.set\\file", "zef"), "Data\\old.set\\file");
    EXPECT_EQ(ChangeExtension("noext", "zef"), "noext");
    EXPECT_EQ(ChangeExtension("x.BMP", "kbg"), "x.kbg");
}

// The order differs between the two places: the local folder is tried as bmp, zef, kbg, but the
// disc as zef, kbg, bmp, so the name asked for comes first locally and last on the disc.
TEST(DataPathsTest, APictureIsLookedForUnderItsTwoOtherExtensionsLocallyThenOnTheDisc) {
    EXPECT_EQ(
        Shown(DataFileCandidates("Data\\UserSel\\Bkgnd.bmp", "E:\\")),
        (std::vector<std::string>{"Data\\UserSel\\Bkgnd.bmp", "Data\\UserSel\\Bkgnd.zef",
                                  "Data\\UserSel\\Bkgnd.kbg", "E:\\Data\\UserSel\\Bkgnd.zef",
                                  "E:\\Data\\UserSel\\Bkgnd.kbg", "E:\\Data\\UserSel\\Bkgnd.bmp"}));
}

// The count tells whether a name was taken for a picture: three extensions in two places make 6,
// one name in two places makes 2. In the last name ".bmp" belongs to a folder, so it gives 2.
TEST(DataPathsTest, CandidatesForOtherFilesAndCapitalBmp) {
    EXPECT_EQ(Shown(DataFileCandidates("Data\\UserSel\\Bgm.wav", "E:\\")),
              (std::vector<std::string>{"Data\\UserSel\\Bgm.wav", "E:\\Data\\UserSel\\Bgm.wav"}));
    EXPECT_EQ(DataFileCandidates("X.BMP", "E:\\").size(), 6u);
    EXPECT_EQ(DataFileCandidates("Data\\old.bmp\\file", "E:\\").size(), 2u);
}

TEST(DataPathsTest, WithoutADiscOnlyLocalCandidates) {
    EXPECT_EQ(Shown(DataFileCandidates("Data\\a.bmp", "")),
              (std::vector<std::string>{"Data\\a.bmp", "Data\\a.zef", "Data\\a.kbg"}));
    EXPECT_EQ(Shown(DataFileCandidates("Data\\a.wav", "")),
              (std::vector<std::string>{"Data\\a.wav"}));
}

// The base and the name are kept apart, with "." as the base of a local candidate.
TEST(DataPathsTest, CandidatesCarryTheirBase) {
    auto c = DataFileCandidates("Data\\a.wav", "/media/cd");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0], (DataFileCandidate{".", "Data\\a.wav"}));
    EXPECT_EQ(c[1], (DataFileCandidate{"/media/cd", "Data\\a.wav"}));
}

// The result carries the spelling found on disk, with forward slashes, so it can be opened
// directly on a file system that tells upper from lower case.
TEST_F(ScratchDir, ResolvesWithoutRegardToCase) {
    Touch("Data/UserSel/BKGND.Bmp");
    std::string found = FindDataFile(DataFileCandidates("data\\usersel\\Bkgnd.bmp", Disc()));
    EXPECT_EQ(found, "Data/UserSel/BKGND.Bmp");
    EXPECT_EQ(FileExists(found), 1);
}

TEST_F(ScratchDir, LocalCopyWinsOverTheDisc) {
    Touch("Data/a.wav");
    Touch(root_ / "disc/Data/a.wav");
    EXPECT_EQ(FindDataFile(DataFileCandidates("Data\\a.wav", Disc())), "Data/a.wav");
}

// Files are added from the lowest rank to the highest and none is removed, so each new one must
// win over all those before it: disc bmp, disc kbg, disc zef, then the local kbg.
TEST_F(ScratchDir, DiscOnlyBmpIsFoundAfterBothAlternatives) {
    Touch(root_ / "disc/Data/p.bmp");
    EXPECT_EQ(FindDataFile(DataFileCandidates("Data\\p.bmp", Disc())),
              (root_ / "disc/Data/p.bmp").string());
    Touch(root_ / "disc/Data/p.kbg");
    EXPECT_EQ(FindDataFile(DataFileCandidates("Data\\p.bmp", Disc())),
              (root_ / "disc/Data/p.kbg").string());
    Touch(root_ / "disc/Data/P.ZEF");
    EXPECT_EQ(FindDataFile(DataFileCandidates("Data\\p.bmp", Disc())),
              (root_ / "disc/Data/P.ZEF").string());
    Touch("Data/p.kbg");
    EXPECT_EQ(FindDataFile(DataFileCandidates("Data\\p.bmp", Disc())), "Data/p.kbg");
}

TEST_F(ScratchDir, NothingFoundGivesEmpty) {
    EXPECT_EQ(FindDataFile(DataFileCandidates("Data\\missing.bmp", Disc())), "");
    fs::create_directories("Data/dir.wav");
    EXPECT_EQ(FindDataFile(DataFileCandidates("Data\\dir.wav", "")), "");  // a folder is no file
}

// The file lies outside the working folder and no disc is given, so it can be found only if the
// absolute path is not joined to a local base.
TEST_F(ScratchDir, AbsolutePathsAreTakenAsThemselves) {
    Touch(root_ / "disc/abs.bmp");
    std::string path = (root_ / "disc/abs.bmp").string();
    EXPECT_EQ(FindDataFile(DataFileCandidates(path, "")), path);
}

// The disc question needs the application's message box: a whole test application.
namespace {

// Stands in for the user: it records each question and gives the answers in order. Once they run
// out it answers false, that is Cancel, so a loop that asks again after OK still comes to an end.
struct ScriptedDialogs : platform::Dialogs {
    bool MessageBox(const std::string& text, platform::Buttons buttons) override {
        const bool okCancel = buttons == platform::Buttons::kOkCancel;
        texts.push_back(text);
        okCancels.push_back(okCancel);
        // Runs before the answer is returned, so a file made here already exists when the caller
        // searches again.
        if (onAsk) onAsk();
        if (answers.empty()) return false;
        bool ok = answers.front();
        answers.erase(answers.begin());
        return ok;
    }
    std::vector<bool> answers;
    std::vector<std::string> texts;
    std::vector<bool> okCancels;
    std::function<void()> onAsk;
};

class DiscQuestionTest : public testing::Test {
  protected:
    void SetUp() override {
        disc_ = fs::path(test_.folder) / "disc";
        fs::create_directories(disc_);
        // The old application goes first; assigning the new one directly would build it while the
        // old one still existed.
        test_.app.reset();
        // Everything but the dialogs still comes from test_, so its sound object can be inspected
        // after a question.
        platform_ = std::make_unique<platform::Platform>(
            platform::Platform{test_.clock, test_.services, test_.services, test_.sound, dialogs_,
                               test_.screen, nullptr, true});
        test_.app = std::make_unique<CGameApp>(*platform_);
        test_.sound.SetMasterVolume(0.125);  // a mark: ApplyVolume replaces it
    }
    // The application was built on *platform_, and platform_ is destroyed before test_ because it
    // is declared later. The application must therefore go here, while its platform still exists.
    void TearDown() override { test_.app.reset(); }

    TestApp test_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<platform::Platform> platform_;
    fs::path disc_;
};

}  // namespace

// The volume keeps its mark of 0.125, which shows that it is applied again only when a question
// was asked.
TEST_F(DiscQuestionTest, FoundAtOnceAsksNothing) {
    Touch(disc_ / "Data/a.wav");
    EXPECT_EQ(LocateDataFile("Data\\a.wav", disc_.string()), (disc_ / "Data/a.wav").string());
    EXPECT_TRUE(dialogs_.texts.empty());
    EXPECT_EQ(test_.sound.MasterVolume(), 0.125);
}

// Two OKs and a Cancel make three questions, each OK leading to one more failed search. The volume
// must have changed even though nothing was found.
TEST_F(DiscQuestionTest, OkRetriesUntilCancelThenEmptyAndTheVolumeIsApplied) {
    dialogs_.answers = {true, true, false};
    EXPECT_EQ(LocateDataFile("Data\\missing.bmp", disc_.string()), "");
    ASSERT_EQ(dialogs_.texts.size(), 3u);
    EXPECT_EQ(dialogs_.texts[0], strings::Load(strings::kInsertDisc));
    EXPECT_TRUE(dialogs_.okCancels[0]);
    EXPECT_NE(test_.sound.MasterVolume(), 0.125);
}

// The file appears during the first question, under another extension and in capitals, so a single
// OK is enough and the retry must go through all the candidates again.
TEST_F(DiscQuestionTest, OkFindsTheDiscInsertedMeanwhile) {
    dialogs_.answers = {true};
    dialogs_.onAsk = [&] { Touch(disc_ / "DATA/P.KBG"); };
    EXPECT_EQ(LocateDataFile("Data\\p.bmp", disc_.string()), (disc_ / "DATA/P.KBG").string());
    EXPECT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_NE(test_.sound.MasterVolume(), 0.125);
}

// The first text is the disc question and the second the failure. The failed load leaves the
// picture 16 wide.
TEST_F(DiscQuestionTest, ImageLoadReportsStringEightWhenNotFound) {
    dialogs_.answers = {false};
    CDIB dib;
    EXPECT_EQ(LoadDataPicture(dib, "Data\\nowhere.bmp"), 0);
    ASSERT_EQ(dialogs_.texts.size(), 2u);
    EXPECT_EQ(dialogs_.texts[1], strings::Load(strings::kDataReadFailed));
    EXPECT_EQ(dib.GetWidth(), 16);
}

TEST_F(DiscQuestionTest, ImageLoadOfABrokenFileSaysFailedToLoad) {
    // LoadDataPicture takes no disc argument, so the disc is given through the application's
    // drive.
    test_.app->m_cdDrive = disc_.string();
    Touch(disc_ / "Data/broken.bmp");
    CDIB dib;
    EXPECT_EQ(LoadDataPicture(dib, "Data\\broken.bmp"), 0);
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_EQ(dialogs_.texts[0], "Failed to load file");
}

// The width of 3 differs from the 16 seen after a failed load, so it proves that the saved picture
// was read.
TEST_F(DiscQuestionTest, ImageLoadFindsTheFileOnTheDisc) {
    test_.app->m_cdDrive = disc_.string();
    CDIB source;
    source.Create(3, 2);
    fs::create_directories(disc_ / "Data");
    ASSERT_EQ(source.SaveFile((disc_ / "Data/Pic.bmp").string().c_str()), 1);
    CDIB dib;
    EXPECT_EQ(LoadDataPicture(dib, "data\\pic.BMP"), 1);
    EXPECT_EQ(dib.GetWidth(), 3);
    EXPECT_TRUE(dialogs_.texts.empty());
}
