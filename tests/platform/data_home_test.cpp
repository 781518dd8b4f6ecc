#include "platform/data_home.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class DataHomeTest : public testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("dodoree-home-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* folder : {"nowhere", "prefix/games", "xdg1", "xdg2/dodoree/Data/Common",
                                   "build/Data/Common", "prefix/share/games/dodoree/Data/Common",
                                   "prefix/share/dodoree/Data/Common", "emptydata/Data"}) {
            fs::create_directories(root / folder);
        }
    }
    void TearDown() override { fs::remove_all(root); }
    std::string At(const char* folder) const { return (root / folder).string(); }
    std::string Find(const char* cwd, const char* exe, const char* env = nullptr,
                     const char* xdg = "/nonexistent") const {
        return platform::FindDataHome(At(cwd), At(exe), env, xdg);
    }

    fs::path root;
};

TEST_F(DataHomeTest, TheVariableIsTheOnlyPlaceLookedIn) {
    EXPECT_EQ(Find("build", "build/dodoree", "/somewhere/else"), "/somewhere/else");
}

TEST_F(DataHomeTest, AWorkingDirectoryHoldingDataIsKept) {
    EXPECT_EQ(Find("build", "prefix/games/dodoree"), "");
    EXPECT_EQ(Find("emptydata", "prefix/games/dodoree"), "") << "a Data of its own, however bare";
}

TEST_F(DataHomeTest, ElseTheExecutablesTreeTheInstallAndTheDataDirsInTurn) {
    EXPECT_EQ(Find("nowhere", "build/dodoree"), At("build"));
    EXPECT_EQ(Find("nowhere", "prefix/games/dodoree"), At("prefix/share/games/dodoree"));
    fs::remove_all(root / "prefix/share/games");
    EXPECT_EQ(Find("nowhere", "prefix/games/dodoree"), At("prefix/share/dodoree"));
    const std::string xdg = At("xdg1") + ":" + At("xdg2");
    EXPECT_EQ(Find("nowhere", "nowhere/dodoree", nullptr, xdg.c_str()), At("xdg2/dodoree"));
    EXPECT_EQ(Find("nowhere", "nowhere/dodoree"), "") << "found nowhere: the disc is asked for";
}

}  // namespace
