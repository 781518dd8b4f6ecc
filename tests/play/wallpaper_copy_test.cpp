/*
 * Tests how a wallpaper picture is installed without replacing what the user already has.
 * CopyWithoutOverwrite works through a temporary copy beside the target, which then takes the
 * final name only if that name is free. Some tests call WriteTemporaryCopy and
 * PlaceWithoutOverwrite separately, so that a file can appear between the two steps. Every copy
 * test gets a new folder with a source picture and an empty target folder. The last tests cover
 * the file names and the rules for offering a picture, without touching the disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "play/wallpaper.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

class WallpaperCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The counter separates the tests of one process and the process id separates processes.
        // As ids are reused, a folder left from an earlier run is removed first.
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("dodoree-wallcopy-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        fs::create_directories(root / "folder");
        source = root / "corra.bmp";
        target = root / "folder/corra.bmp";
        // The picture is 100003 bytes long and ends in a mark, so a copy that stops early differs
        // from it.
        std::ofstream(source, std::ios::binary) << std::string(100000, 'w') << "end";
    }
    void TearDown() override { fs::remove_all(root); }
    // The names in the target folder.
    std::vector<std::string> FolderNames() {
        std::vector<std::string> names;
        // The iterator gives names in no set order, so a test that expects more than one must sort
        // them.
        for (const auto& entry : fs::directory_iterator(root / "folder")) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path root, source, target;
};

TEST_F(WallpaperCopyTest, CopiesTheWholePictureUnderItsName) {
    EXPECT_TRUE(wallpaper::CopyWithoutOverwrite(source.string(), target.string()));
    EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(source));
    EXPECT_EQ(FolderNames(), std::vector<std::string>({"corra.bmp"})) << "no temporary left";
}

TEST_F(WallpaperCopyTest, TemporaryCopiesAKilledRunLeftGoAtTheNextInstall) {
    const std::string temporary = wallpaper::WriteTemporaryCopy(source.string(), target.string());
    // The name is the target's plus ".tmp-" and six characters, eleven more in all. This copy is
    // left where it is, and the install below has to clear it too.
    ASSERT_EQ(temporary.size(), target.string().size() + std::string(".tmp-XXXXXX").size());
    EXPECT_EQ(temporary.rfind(target.string() + ".tmp-", 0), 0u) << temporary;
    // Killed with a partial copy; then killed again after placing the picture.
    std::ofstream(target.string() + ".tmp-Ab12Cd") << "part of a pict";
    // Clearing takes the plain .tmp name and .tmp- followed by exactly six characters, both only
    // for this picture. "toolong" has seven, so that file stays.
    std::ofstream(root / "folder/corra.bmp.tmp") << "older";
    std::ofstream(root / "folder/mimsi.bmp.tmp-Ab12Cd") << "another picture's, kept";
    std::ofstream(root / "folder/corra.bmp.tmp-toolong") << "not of our naming, kept";
    std::ofstream(root / "folder/corra.bmp.backup") << "the child's own, kept";
    EXPECT_TRUE(wallpaper::CopyWithoutOverwrite(source.string(), target.string()));
    EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(source));
    std::ofstream(target.string() + ".tmp-Zz9yX8") << "left beside the placed picture";
    // The picture is already there, so nothing is placed and the result is false, yet the leftover
    // copy must still be cleared.
    EXPECT_FALSE(wallpaper::CopyWithoutOverwrite(source.string(), target.string()));
    std::vector<std::string> names = FolderNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>({"corra.bmp", "corra.bmp.backup",
                                               "corra.bmp.tmp-toolong", "mimsi.bmp.tmp-Ab12Cd"}));
}

TEST_F(WallpaperCopyTest, AnInstalledPictureIsNeverReplaced) {
    std::ofstream(target) << "the child's own";
    EXPECT_FALSE(wallpaper::CopyWithoutOverwrite(source.string(), target.string()));
    EXPECT_EQ(ReadWholeFile(target), "the child's own");
}

TEST_F(WallpaperCopyTest, AFileAppearingDuringTheCopyIsNotReplaced) {
    // The install is done in its two steps here, to let a file take the target's name after the
    // copy is written and before it is placed.
    std::string temporary = wallpaper::WriteTemporaryCopy(source.string(), target.string());
    ASSERT_FALSE(temporary.empty());
    EXPECT_EQ(fs::path(temporary).parent_path(), target.parent_path()) << "same folder";
    EXPECT_EQ(ReadWholeFile(temporary), ReadWholeFile(source));
    std::ofstream(target) << "arrived meanwhile";
    // Placing must fail on a name that is taken, and it removes the temporary copy even then.
    EXPECT_FALSE(wallpaper::PlaceWithoutOverwrite(temporary, target.string()));
    EXPECT_EQ(ReadWholeFile(target), "arrived meanwhile");
    EXPECT_EQ(FolderNames(), std::vector<std::string>({"corra.bmp"})) << "temporary removed";
}

TEST_F(WallpaperCopyTest, AMissingSourceInstallsNothingAndMakesNoFolder) {
    EXPECT_FALSE(wallpaper::CopyWithoutOverwrite((root / "none.bmp").string(), target.string()));
    EXPECT_TRUE(FolderNames().empty());
    // A folder must not be made until the source is known to exist, or a failed install would
    // leave an empty one behind.
    EXPECT_FALSE(wallpaper::CopyWithoutOverwrite((root / "none.bmp").string(),
                                                 (root / "new-folder/corra.bmp").string()));
    EXPECT_FALSE(fs::exists(root / "new-folder"));
}

TEST_F(WallpaperCopyTest, AMissingFolderIsMadeForThePicture) {
    // Two levels are absent here, new-folder and Dodoree, and both have to be made.
    const fs::path inNewFolder = root / "new-folder/Dodoree/corra.bmp";
    EXPECT_TRUE(wallpaper::CopyWithoutOverwrite(source.string(), inNewFolder.string()));
    EXPECT_EQ(ReadWholeFile(inNewFolder), ReadWholeFile(source));
}

TEST_F(WallpaperCopyTest, TheInstalledPictureIsReadableByAllLessTheUmask) {
    // The umask belongs to the whole process, so the old one is put back at the end. With 022 the
    // mode 0666 becomes 0644, and with 077 it becomes 0600.
    const mode_t old = ::umask(022);
    EXPECT_TRUE(wallpaper::CopyWithoutOverwrite(source.string(), target.string()));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    ::umask(077);
    const fs::path second = root / "folder/tavi.bmp";
    EXPECT_TRUE(wallpaper::CopyWithoutOverwrite(source.string(), second.string()));
    EXPECT_EQ(fs::status(second).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    ::umask(old);
}

// What a file system without hard links falls back to.
TEST_F(WallpaperCopyTest, CopyingIntoANewFileNeverReplacesOrFollowsWhatIsThere) {
    EXPECT_TRUE(wallpaper::CopyIntoNewFile(source.string(), target.string()));
    EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(source));
    EXPECT_FALSE(wallpaper::CopyIntoNewFile((root / "other.bmp").string(), target.string()));
    EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(source));

    // The link's name already exists, so the copy must refuse it. A copy that opened the link for
    // writing would overwrite the file it points to.
    const fs::path victim = root / "victim";
    std::ofstream(victim) << "untouched";
    const fs::path link = root / "folder/senna.bmp";
    fs::create_symlink(victim, link);
    EXPECT_FALSE(wallpaper::CopyIntoNewFile(source.string(), link.string()));
    EXPECT_EQ(ReadWholeFile(victim), "untouched");
    // A source that cannot be read must not leave an empty file under the target's name.
    EXPECT_FALSE(wallpaper::CopyIntoNewFile((root / "none.bmp").string(),
                                            (root / "folder/tavi.bmp").string()));
    EXPECT_FALSE(fs::exists(root / "folder/tavi.bmp"));
}

TEST(WallpaperNamesTest, SourceInTheDataAndTargetInTheFolder) {
    // The source is a relative data path with backslashes, while the installed path is a host path
    // with slashes.
    EXPECT_EQ(wallpaper::SourcePath("corra"), "Data\\Config\\corra.bmp");
    EXPECT_EQ(wallpaper::InstalledPath("/home/kid/Pictures/Dodoree", "mimsi"),
              "/home/kid/Pictures/Dodoree/mimsi.bmp");
}

struct OfferCase {
    int stage, points;
    bool easy, installed, unlock;
    bool offered;
};

TEST(WallpaperOfferTest, EachStageHasItsThresholdAndEasyModeRule) {
    // Thresholds are inclusive: on stage 1, 25000 points are enough and 24999 are not. An
    // installed picture is not offered again unless unlock is set, which also lifts the threshold,
    // as {1, 0, false, true, true} shows. Easy mode rules out stages 1 and 3 even with unlock, but
    // not stages 2 and 5. Stages 0 and 6 offer nothing, whatever the points.
    const OfferCase cases[] = {
        {1, 25000, false, false, false, true},  {1, 24999, false, false, false, false},
        {1, 90000, false, true, false, false},  {1, 0, false, true, true, true},
        {1, 90000, true, false, false, false},  {1, 90000, true, false, true, false},
        {2, 6000, false, false, false, true},   {2, 5999, false, false, false, false},
        {2, 6000, true, false, false, true},    {2, 0, true, true, true, true},
        {3, 30000, false, false, false, true},  {3, 29999, false, false, false, false},
        {3, 30000, true, false, true, false},   {4, 35000, false, false, false, true},
        {4, 34999, false, false, false, false}, {5, 35000, true, false, false, true},
        {5, 99999, false, true, false, false},  {5, 0, false, true, true, true},
        {0, 99999, false, false, true, false},  {6, 99999, false, false, true, false},
    };
    for (const OfferCase& c : cases) {
        wallpaper::OfferFacts facts{c.stage, c.points, c.easy, c.installed, c.unlock};
        EXPECT_EQ(wallpaper::IsOffered(facts), c.offered)
            << "stage " << c.stage << " points " << c.points << " easy " << c.easy << " installed "
            << c.installed << " unlock " << c.unlock;
    }
}

}  // namespace
