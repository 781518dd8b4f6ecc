/*
 * Tests the order in which platform::WallpaperFolder looks for the pictures folder: the
 * environment, then the user-dirs.dirs file in the config home, then Pictures under HOME, with
 * Dodoree added to the result. Each test points HOME into its own temporary folder and unsets the
 * two XDG variables, so the settings of the machine have no effect. The environment guard puts the
 * old values back after the test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/system.h"
#include "wallpaper_env_guard.h"

namespace {

namespace fs = std::filesystem;

class WallpaperFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        root = fs::temp_directory_path() / ("dodoree-wallfolder-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(counter++));
        fs::remove_all(root);
        fs::create_directories(root / "home");
        env.Set("HOME", (root / "home").string());
        env.Unset("XDG_PICTURES_DIR");
        env.Unset("XDG_CONFIG_HOME");
    }
    void TearDown() override { fs::remove_all(root); }
    void WriteUserDirs(const fs::path& configHome, const std::string& text) {
        fs::create_directories(configHome);
        // Opening the stream empties an existing file, so a test can call this repeatedly and only
        // the last text counts.
        std::ofstream(configHome / "user-dirs.dirs") << text;
    }

    fs::path root;
    // gtest makes a new fixture for each test, so the guard restores the variables between tests,
    // after TearDown has run.
    wallpapertest::EnvGuard env;
};

TEST_F(WallpaperFolderTest, TheEnvironmentComesFirst) {
    // The file names a different folder, so the result shows which of the two places won.
    WriteUserDirs(root / "home/.config", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    env.Set("XDG_PICTURES_DIR", (root / "env-pictures").string());
    EXPECT_EQ(platform::WallpaperFolder(), (root / "env-pictures/Dodoree").string());
    EXPECT_FALSE(fs::exists(root / "env-pictures")) << "only an install makes it";
}

TEST_F(WallpaperFolderTest, ThenTheUserDirsFileWithHomeExpanded) {
    // $HOME is plain text in the file and no shell reads it, so the function has to put the folder
    // in itself. It also has to pass over the comment and the other key.
    WriteUserDirs(root / "home/.config",
                  "# written by xdg-user-dirs-update\n"
                  "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                  "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(platform::WallpaperFolder(), (root / "home/Bilder/Dodoree").string());
}

TEST_F(WallpaperFolderTest, TheUserDirsFileIsReadFromTheConfigHome) {
    // This is where the file lies by default. Its entry would be returned if XDG_CONFIG_HOME were
    // ignored.
    WriteUserDirs(root / "home/.config", "XDG_PICTURES_DIR=\"$HOME/Wrong\"\n");
    WriteUserDirs(root / "config", "XDG_PICTURES_DIR=\"" + (root / "abs").string() + "\"\n");
    env.Set("XDG_CONFIG_HOME", (root / "config").string());
    EXPECT_EQ(platform::WallpaperFolder(), (root / "abs/Dodoree").string());
}

TEST_F(WallpaperFolderTest, LastThePicturesFolderOfHome) {
    // The file is there but has no entry for pictures, which must count the same as no file.
    WriteUserDirs(root / "home/.config", "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
    EXPECT_EQ(platform::WallpaperFolder(), (root / "home/Pictures/Dodoree").string());
}

TEST_F(WallpaperFolderTest, InvalidOrSwitchedOffPlacesFallBackToThePicturesFolderOfHome) {
    const std::string fallback = (root / "home/Pictures/Dodoree").string();
    env.Set("XDG_PICTURES_DIR", "relative/pictures");
    EXPECT_EQ(platform::WallpaperFolder(), fallback);
    env.Unset("XDG_PICTURES_DIR");
    // An entry that names the home folder itself is how user-dirs.dirs switches a folder off, with
    // or without the slash or braces. The last value is a relative path, which is not accepted
    // either.
    for (const char* off : {"\"$HOME/\"", "\"$HOME\"", "\"${HOME}/\"", "\"Bilder\""}) {
        WriteUserDirs(root / "home/.config", std::string("XDG_PICTURES_DIR=") + off + "\n");
        EXPECT_EQ(platform::WallpaperFolder(), fallback) << off;
    }
}

// Read at every wallpaper check: what is not a small regular file is passed over at once.
TEST_F(WallpaperFolderTest, AUserDirsFileThatIsNoSmallRegularFileIsPassedOver) {
    const fs::path config = root / "home/.config";
    fs::create_directories(config);
    const fs::path dirs = config / "user-dirs.dirs";
    const std::string fallback = (root / "home/Pictures/Dodoree").string();
    const std::string line = "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // Opening a FIFO for reading waits until a writer comes, so the type must be known before a
    // blocking open, or this test would hang.
    ASSERT_EQ(::mkfifo(dirs.c_str(), 0600), 0);
    EXPECT_EQ(platform::WallpaperFolder(), fallback) << "a FIFO, with no writer";
    fs::remove(dirs);
    // /dev/zero never ends, so reading it up to the end of the file would not finish.
    fs::create_symlink("/dev/zero", dirs);
    EXPECT_EQ(platform::WallpaperFolder(), fallback) << "a device";
    // This removes the link and not the device. With the link still there, the stream below would
    // write into /dev/zero.
    fs::remove(dirs);
    // The valid entry comes first, so only the size can cause the fallback: 65536 bytes of # plus
    // the line are over the limit, while 61440 plus the line below are under it.
    std::ofstream(dirs) << line << std::string(64 * 1024, '#');
    EXPECT_EQ(platform::WallpaperFolder(), fallback) << "over 64 KiB";
    std::ofstream(dirs, std::ios::trunc) << line << std::string(60 * 1024, '#');
    EXPECT_EQ(platform::WallpaperFolder(), (root / "home/Bilder/Dodoree").string()) << "below";
}

TEST_F(WallpaperFolderTest, TheBracedHomeIsExpandedToo) {
    WriteUserDirs(root / "home/.config", "XDG_PICTURES_DIR=\"${HOME}/Bilder\"\n");
    EXPECT_EQ(platform::WallpaperFolder(), (root / "home/Bilder/Dodoree").string());
}

TEST_F(WallpaperFolderTest, AnEmptyEnvironmentValueCountsAsUnset) {
    // getenv gives an empty string here and not null, so a check for null alone would take it for
    // a path.
    env.Set("XDG_PICTURES_DIR", "");
    EXPECT_EQ(platform::WallpaperFolder(), (root / "home/Pictures/Dodoree").string());
}

}  // namespace
