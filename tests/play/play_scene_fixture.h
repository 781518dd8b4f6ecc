#pragma once

// A whole test application with a play scene entered on it, and the play pictures written as
// small BMP sheets into the test's own folder, which is the working directory meanwhile.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "image/dib.h"
#include "play/play_scene.h"
#include "support/test_app.h"

namespace playtest {

// A play scene that takes its stage number as the Enter parameter and loads nothing itself.
class TestPlayScene : public CPlayScene {
  public:
    int Enter(int stage) override {
        stageNumber = stage;
        return CScene::Enter(stage);
    }
};

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 4;

// An opaque sheet of cells stacked in one column; the top-left pixel is the see-through colour.
inline void WriteSheet(const std::filesystem::path& file, int cells) {
    std::filesystem::create_directories(file.parent_path());
    CDIB sheet;
    ASSERT_TRUE(sheet.Create(kCellWidth, kCellHeight * cells));
    std::memset(sheet.GetPixels(), 1, sheet.GetPixelBytes());
    *sheet.PixelAddress(0, 0) = 0;
    ASSERT_TRUE(sheet.SaveFile(file.string().c_str()));
}

// Every picture the play base loads, with its number of cells.
inline void WritePlayPictures(const std::filesystem::path& root) {
    const std::pair<const char*, int> pictures[] = {
        {"GN_SongMeter.bmp", 1},
        {"GN_Yaji.bmp", 3},
        {"GN_Note.bmp", 8},
        {"GN_HitsL.bmp", 2},
        {"GN_HitsR.bmp", 2},
        {"Percent.bmp", 11},
        {"PercentMark.bmp", 1},
        {"Point.bmp", 11},
        {"ToneDown.bmp", 1},
        {"Botany_CupTree.bmp", 4},
        {"MB_YesBtn.bmp", 2},
        {"MB_NoBtn.bmp", 2},
        {"MB_KeyDown_S1.bmp", 1},
        {"MB_KeyDown_S2.bmp", 1},
        {"MB_KeyDown_S3.bmp", 1},
        {"MB_Account_S1.bmp", 1},
        {"MB_Account_S2.bmp", 1},
        {"MB_Account_S3.bmp", 1},
        {"MB_KabeGet_Corra.bmp", 1},
        {"MB_KabeGet_Senna.bmp", 1},
        {"MB_KabeGet_Tavi.bmp", 1},
        {"MB_KabeGet_Zibbi.bmp", 1},
        {"MB_KabeGet_Mimsi.bmp", 1},
        {"MB_Replay.bmp", 1},
        {"MB_Replay2.bmp", 1},
        {"Replay.bmp", 1},
        {"Finish.bmp", 1},
        {"Retry.bmp", 1},
        {"Rest.bmp", 1},
        {"Next.bmp", 1},
        {"ALLClear.bmp", 1},
    };
    for (const auto& [name, cells] : pictures) WriteSheet(root / "Data" / "Common" / name, cells);
}

class PlaySceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // No disc: a file that is not in the folder is simply not found.
        ::setenv("DODOREE_DISC", (t.folder + "/no-disc").c_str(), 1);
        ASSERT_TRUE(t.Start());
        WritePlayPictures(t.folder);
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(t.folder);
    }
    void TearDown() override {
        t.app->SwitchScene(nullptr, 0);
        std::filesystem::current_path(previousDirectory);
    }
    // Enters the scene as the given stage.
    void EnterStage(int stage) {
        t.app->SwitchScene(&scene, stage);
        ASSERT_EQ(t.app->m_pScene, &scene);
    }

    TestApp t;
    TestPlayScene scene;
    std::filesystem::path previousDirectory;
};

}  // namespace playtest
