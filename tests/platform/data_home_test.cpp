/*
 * Checks the order in which the game's data folder is searched for, on a small tree of folders
 * built anew for each test. Every search goes through Find, which places the working directory and
 * the executable inside that tree and passes the variable and the data dirs on as given. An answer
 * has a folder and an error: the error is filled only when the variable names a place without the
 * data, while an empty folder without an error means either the working directory itself or
 * nothing found.
 */
#include "platform/data_home.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class DataHomeTest : public testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("dodoree-home-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, since a stray folder
        // would change what the search finds.
        fs::remove_all(root);
        for (const char* folder :
             {"nowhere", "prefix/games", "xdg1", "xdg2/dodoree/Data/Common", "build/Data/Common",
              "prefix/share/games/dodoree/Data/Common", "prefix/share/dodoree/Data/Common",
              "emptydata/Data", "lowercase/data/common", "mixed/data"}) {
            fs::create_directories(root / folder);
        }
        fs::create_directories(root / "datafile");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // any search.
        std::ofstream(root / "datafile/Data") << "not a folder";
        std::ofstream(root / "mixed/Data") << "a file beside an empty data folder";
    }
    void TearDown() override { fs::remove_all(root); }
    std::string At(const char* folder) const { return (root / folder).string(); }
    // The default for xdg is a path that does not exist, which keeps data installed on the testing
    // machine out of the results.
    platform::DataHome Find(const char* cwd, const char* exe, const char* env = nullptr,
                            const char* xdg = "/nonexistent") const {
        return platform::FindDataHome(At(cwd), At(exe), env, xdg);
    }

    fs::path root;
};

TEST_F(DataHomeTest, TheVariableIsTheOnlyPlaceLookedInAndMustHoldTheData) {
    // The working directory and the executable's folder hold data too, so this answer can only
    // come from the variable.
    const platform::DataHome named =
        Find("build", "build/dodoree", At("prefix/share/dodoree").c_str());
    EXPECT_EQ(named.folder, At("prefix/share/dodoree"));
    EXPECT_EQ(named.error, "");
    for (const std::string& bare : {At("nowhere"), At("emptydata"), std::string("/nonexistent")}) {
        const platform::DataHome refused = Find("build", "build/dodoree", bare.c_str());
        EXPECT_EQ(refused.folder, "") << bare;
        EXPECT_EQ(refused.error, "DODOREE_DATA=" + bare + " holds no Data/Common")
            << "never a fall back to the working directory's data";
    }
}

// The working directory counts only when it holds Data/Common; any lesser Data entry (a file,
// an empty folder, a file beside a data folder) leaves the search to go on to the installed
// data.
TEST_F(DataHomeTest, TheWorkingDirectoryCountsOnlyWithDataCommon) {
    struct Case {
        const char* cwd;
        std::string folder;
    };
    // The executable sits in a prefix with installed data, so an empty folder here cannot mean a
    // failed search: the working directory was accepted.
    for (const Case& c : {Case{"build", ""}, Case{"lowercase", ""},
                          Case{"emptydata", At("prefix/share/games/dodoree")},
                          Case{"datafile", At("prefix/share/games/dodoree")},
                          Case{"mixed", At("prefix/share/games/dodoree")}}) {
        const platform::DataHome home = Find(c.cwd, "prefix/games/dodoree");
        EXPECT_EQ(home.folder, c.folder) << c.cwd;
        EXPECT_EQ(home.error, "") << c.cwd;
    }
}

TEST_F(DataHomeTest, ElseTheExecutablesTreeTheInstallAndTheDataDirsInTurn) {
    EXPECT_EQ(Find("nowhere", "build/dodoree").folder, At("build"));
    EXPECT_EQ(Find("nowhere", "prefix/games/dodoree").folder, At("prefix/share/games/dodoree"));
    // Both installed places exist at first and the one under games wins; removing it uncovers the
    // next in turn.
    fs::remove_all(root / "prefix/share/games");
    EXPECT_EQ(Find("nowhere", "prefix/games/dodoree").folder, At("prefix/share/dodoree"));
    // The first entry of the colon-separated list is an empty folder, so the search has to go on
    // to the second.
    const std::string xdg = At("xdg1") + ":" + At("xdg2");
    EXPECT_EQ(Find("nowhere", "nowhere/dodoree", nullptr, xdg.c_str()).folder, At("xdg2/dodoree"));
    const platform::DataHome none = Find("nowhere", "nowhere/dodoree");
    EXPECT_EQ(none.folder, "") << "found nowhere: the disc is asked for";
    EXPECT_EQ(none.error, "");
}

}  // namespace
