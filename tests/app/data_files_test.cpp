/*
 * Runs the loaders for sounds, charts and optional files against a scratch disc folder and checks
 * both their results and the message boxes that the test services record. The fixture names the
 * folder in the environment before the test application starts; each test then writes what it
 * needs under Data/Test and asks for it by a backslashed name. A required file that is missing
 * brings two boxes, the disc question and the failure, while a file that is found but unusable
 * brings the failure alone.
 */
#include "app/data_files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/string_table.h"
#include "platform/stop_signals.h"
#include "play/score.h"
#include "support/test_app.h"
#include "support/wav_bytes.h"
#include "view/vw.h"

namespace {

// The files of these tests lie on the "disc": a folder named by DODOREE_DISC.
class DataFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        disc = t.folder + "/disc";
        std::filesystem::create_directories(disc + "/Data/Test");
        // Set before Start, so the application sees it however early it looks; the 1 replaces a
        // value already in the environment.
        setenv("DODOREE_DISC", disc.c_str(), 1);
        // A fatal failure in SetUp keeps the test body from running on an application that did not
        // start.
        ASSERT_TRUE(t.Start());
    }
    // The environment belongs to the whole process, so the variable would otherwise reach tests
    // that run later in it.
    void TearDown() override { unsetenv("DODOREE_DISC"); }
    // Binary mode keeps the bytes exactly as given, which the sound data and the "\r\n" line ends
    // need.
    void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(disc + "/Data/Test/" + file, std::ios::binary) << bytes;
    }

    TestApp t;
    std::string disc;
};

// The file is written as F1_Bgm.wav but asked for in other letter case, and the trace must show
// the name as asked, not as found.
TEST_F(DataFilesTest, ASoundIsFoundAndTracedByItsDataName) {
    const wav_bytes::Bytes wav = wav_bytes::PcmWav(2, 44100, 16, wav_bytes::Bytes(400, 0));
    Write("F1_Bgm.wav", std::string(wav.begin(), wav.end()));

    const int h = LoadDataSound(t.app->m_sound, "data\\TEST\\f1_bgm.WAV");
    ASSERT_GE(h, 0);
    EXPECT_TRUE(t.app->m_sound.Play(h, true));
    EXPECT_TRUE(t.services.boxes.empty());
    const std::vector<std::string> lines = t.TraceLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("sound loop data\\TEST\\f1_bgm.WAV"), std::string::npos)
        << lines.back();
}

TEST_F(DataFilesTest, AChartIsFoundByItsDataPath) {
    Write("Six.bsq", "Elapse=200\r\n0001,0000\r\n0000,0001\r\n");
    CScore chart;
    ASSERT_EQ(LoadDataChart(chart, "Data\\Test\\six.BSQ"), 1);
    EXPECT_EQ(chart.GetRowCount(), 2);
    EXPECT_TRUE(t.services.boxes.empty());
}

// Two failed loads give four boxes: 0 and 2 are the disc questions, 1 and 3 the failures.
TEST_F(DataFilesTest, AFileFoundNowhereShowsTheReadFailure) {
    CScore chart;
    EXPECT_EQ(LoadDataChart(chart, "Data\\Test\\None.bsq"), 0);
    EXPECT_EQ(LoadDataSound(t.app->m_sound, "Data\\Test\\None.wav"), -1);
    // Each asked for the disc (Cancel), then said the game cannot go on.
    const std::string readFailed = strings::Load(strings::kDataReadFailed);
    ASSERT_EQ(t.services.boxes.size(), 4u);
    EXPECT_EQ(t.services.boxes[1], readFailed);
    EXPECT_EQ(t.services.boxes[3], readFailed);
}

// These files exist, so asking for the disc would not help and exactly one box is expected.
// Half.wav is a proper sound cut in the middle, so it ends before the length its header announces.
TEST_F(DataFilesTest, ADamagedSoundOrAnEmptyChartShowsTheReadFailureAtOnce) {
    const wav_bytes::Bytes wav = wav_bytes::PcmWav(1, 22050, 16, wav_bytes::Bytes(4000, 0));
    Write("Empty.wav", "");
    Write("Short.wav", std::string(100, 'x'));
    Write("Half.wav", std::string(wav.begin(), wav.begin() + wav.size() / 2));
    Write("Empty.bsq", "");
    for (const char* sound :
         {"Data\\Test\\Empty.wav", "Data\\Test\\Short.wav", "Data\\Test\\Half.wav"}) {
        // The boxes pile up over the whole test, so they are cleared before each load to compare
        // that load's own box.
        t.services.boxes.clear();
        EXPECT_EQ(LoadDataSound(t.app->m_sound, sound), -1) << sound;
        EXPECT_EQ(t.services.boxes,
                  std::vector<std::string>{strings::Load(strings::kDataReadFailed)})
            << sound;
    }
    t.services.boxes.clear();
    CScore chart;
    EXPECT_EQ(LoadDataChart(chart, "Data\\Test\\Empty.bsq"), 0);
    EXPECT_EQ(t.services.boxes, std::vector<std::string>{strings::Load(strings::kDataReadFailed)});
}

// The clock is started first so that the last check can tell that a missing optional file does not
// stop it.
TEST_F(DataFilesTest, AnOptionalFileFoundNowhereShowsItsOwnStringAndLeavesTheClock) {
    t.app->m_pView->StartClock(100);
    EXPECT_EQ(LocateDataFileOrReport("Data\\Test\\None.bmp", strings::kWallpaperMissing,
                                     DataFileUse::kOptional),
              "");
    ASSERT_FALSE(t.services.boxes.empty());
    EXPECT_EQ(t.services.boxes.back(), strings::Load(strings::kWallpaperMissing));
    EXPECT_TRUE(t.app->m_pView->IsClockRunning());
}

TEST_F(DataFilesTest, OnceTheGameIsAskedToStopNoQuestionIsShown) {
    // The handler must be in place before the signal is raised, since SIGTERM by default ends the
    // process, here the test run itself.
    platform::InstallStopSignals();
    std::raise(SIGTERM);
    EXPECT_EQ(LocateDataFileOrReport("Data\\Test\\None.bmp", strings::kDataReadFailed), "");
    EXPECT_TRUE(t.services.boxes.empty());
    EXPECT_TRUE(platform::TakeStopRequest());
}

TEST_F(DataFilesTest, NoNameFailsWithoutAQuestion) {
    EXPECT_EQ(LocateDataFileOrReport(nullptr, strings::kDataReadFailed), "");
    EXPECT_EQ(LocateDataFileOrReport("", strings::kDataReadFailed), "");
    EXPECT_TRUE(t.services.boxes.empty());
}

}  // namespace
