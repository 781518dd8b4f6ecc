/*
 * Plays through the offer, acceptance and failure of a stage's wallpaper, checking both the
 * scene's answers and the files on disk. The fixture points XDG_PICTURES_DIR into the test's
 * folder and writes five small source files whose text names them, so a copy can be told by its
 * content. Tests enter a stage, ask whether the picture is offered for a given value, and install
 * it into the Dodoree folder under the pictures folder.
 */
#include <fstream>

#include "app/string_table.h"
#include "play_scene_fixture.h"
#include "wallpaper_env_guard.h"

namespace {

namespace fs = std::filesystem;

class WallpaperRewardTest : public playtest::PlaySceneTest {
  protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        // The folder is named here but not created, so a test can see whether the game made it.
        pictures = fs::path(t.folder) / "pictures";
        env.Set("XDG_PICTURES_DIR", pictures.string());
        fs::create_directories(fs::path(t.folder) / "Data/Config");
        // The tests rely on corra for stage 1, senna for 2, tavi for 3 and mimsi for 5.
        for (const char* name : {"corra", "senna", "tavi", "zibbi", "mimsi"}) {
            std::ofstream(fs::path(t.folder) / "Data/Config" / (std::string(name) + ".bmp"))
                << "picture of " << name;
        }
    }
    fs::path Installed(const char* name) { return pictures / "Dodoree" / name; }

    fs::path pictures;
    wallpapertest::EnvGuard env;
};

TEST_F(WallpaperRewardTest, AnOfferAloneMakesNoWallpaperFolder) {
    EnterStage(3);
    EXPECT_EQ(scene.IsWallpaperOffered(30000), 1);
    EXPECT_EQ(scene.IsWallpaperInstalled(), 0);
    EXPECT_FALSE(fs::exists(pictures));
}

TEST_F(WallpaperRewardTest, AcceptingCopiesTheStagesPictureIntoTheWallpaperFolder) {
    EnterStage(3);
    EXPECT_EQ(scene.IsWallpaperInstalled(), 0);
    EXPECT_EQ(scene.InstallWallpaper(), 1);
    EXPECT_EQ(scene.IsWallpaperInstalled(), 1);
    std::ifstream in(Installed("tavi.bmp"));
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "picture of tavi");
    EXPECT_TRUE(t.services.boxes.empty());
}

TEST_F(WallpaperRewardTest, AnInstalledWallpaperIsNotOfferedAgainUnlessEverythingIsOpen) {
    EnterStage(4);
    // The limit for this stage is inclusive: 35000 is offered and 34999 is not.
    EXPECT_EQ(scene.IsWallpaperOffered(35000), 1);
    EXPECT_EQ(scene.IsWallpaperOffered(34999), 0);
    scene.InstallWallpaper();
    EXPECT_EQ(scene.IsWallpaperOffered(35000), 0);
    // This flag overrides both the limit and the installed copy, so even 0 is offered.
    t.app->m_unlockAll = 1;
    EXPECT_EQ(scene.IsWallpaperOffered(0), 1);
}

TEST_F(WallpaperRewardTest, EasyModeOffersNothingOnStagesOneAndThree) {
    t.app->m_playEasy = 1;
    t.app->m_unlockAll = 1;
    EnterStage(1);
    // With both flags on, easy mode wins over m_unlockAll on stage 1, whatever the value passed.
    EXPECT_EQ(scene.IsWallpaperOffered(99999), 0);
    scene.stageNumber = 2;
    EXPECT_EQ(scene.IsWallpaperOffered(0), 1);
}

TEST_F(WallpaperRewardTest, AcceptingAgainKeepsTheInstalledPicture) {
    fs::create_directories(pictures / "Dodoree");
    // The text differs from the source's "picture of corra", so an overwrite would show.
    std::ofstream(Installed("corra.bmp")) << "kept";
    EnterStage(1);
    EXPECT_EQ(scene.InstallWallpaper(), 1);
    std::ifstream in(Installed("corra.bmp"));
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "kept");
}

TEST_F(WallpaperRewardTest, AMissingSourceShowsItsMessageAndInstallsNothing) {
    fs::remove(fs::path(t.folder) / "Data/Config/senna.bmp");
    EnterStage(2);
    EXPECT_EQ(scene.InstallWallpaper(), 0);
    ASSERT_FALSE(t.services.boxes.empty());
    EXPECT_EQ(t.services.boxes.back(), strings::Load(strings::kWallpaperMissing));
    EXPECT_EQ(scene.IsWallpaperInstalled(), 0);
}

TEST_F(WallpaperRewardTest, AFailedCopyIsSaidOnStderrAndTheOfferStands) {
    // A file where the Dodoree folder should be: nothing can be copied into it.
    fs::create_directories(pictures);
    std::ofstream(pictures / "Dodoree") << "in the way";
    EnterStage(5);
    testing::internal::CaptureStderr();
    // A failed copy still returns 1, unlike a missing source, which returns 0 and shows a box.
    EXPECT_EQ(scene.InstallWallpaper(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("mimsi.bmp could not be installed"), std::string::npos) << said;
    EXPECT_TRUE(t.services.boxes.empty()) << "the stage shows no box for it";
    EXPECT_EQ(scene.IsWallpaperInstalled(), 0);
    EXPECT_EQ(scene.IsWallpaperOffered(35000), 1);
}

}  // namespace
