// Runs the generator and the checker as the build does, on the tree the build wrote and on
// copies of it with one file broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "manifest/manifest.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome Execute(const std::string& command) {
    Outcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

const fs::path kBuiltTree = fs::path(DODOREE_BUILD_DIR) / "Data";

// A tree of links to the built files, in which a test may replace one file.
class BrokenTree : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("dodoree-tree-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        for (const manifest::Entry& e : manifest::Entries()) {
            fs::path from = fs::path(DODOREE_BUILD_DIR) / e.FilePath();
            fs::path to = root_ / e.FilePath();
            fs::create_directories(to.parent_path());
            if (fs::exists(from)) fs::create_symlink(fs::absolute(from), to);
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Replace(const std::string& path, const std::string& bytes) {
        fs::path file = root_ / manifest::Find(path)->FilePath();
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    Outcome Check() { return Execute(std::string(DODOREE_DATA_TOOL) + " check " + root_.string()); }

    fs::path root_;
};

TEST(GeneratedTree, PassesTheCheck) {
    Outcome run = Execute(std::string(DODOREE_DATA_TOOL) + " check " + DODOREE_BUILD_DIR);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(DataTool, AnswersHelpAndVersionAndSaysInOneLineWhenTheFolderIsWrong) {
    const std::string tool = DODOREE_DATA_TOOL;
    const Outcome help = Execute(tool + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("dodoree-data check DIR"), std::string::npos) << help.output;
    const Outcome version = Execute(tool + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("dodoree-data ") + DODOREE_VERSION + "\n");
    EXPECT_EQ(Execute(tool + " --bogus").status, 2);
    const fs::path empty =
        fs::temp_directory_path() / ("dodoree-no-data-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    const std::pair<std::string, std::string> cases[] = {
        {empty.string(), " holds no Data folder"},
        {(empty / "nowhere").string(), ": no such folder"}};
    for (const auto& [folder, says] : cases) {
        const Outcome check = Execute(tool + " check '" + folder + "'");
        EXPECT_EQ(check.status, 1) << folder;
        EXPECT_EQ(check.output, "dodoree-data: " + folder + says + "\n");
    }
    fs::remove_all(empty);
}

TEST(GeneratedTree, RegeneratingGivesTheSameBytes) {
    fs::path out =
        fs::temp_directory_path() / ("dodoree-regen-" + std::to_string(::getpid())) / "Data";
    Outcome run =
        Execute(std::string(DODOREE_DATAGEN) + " --out " + out.string() +
                " --only Config --only AppAccount\\\\AppTitle --only StoneBtn --only MB_YesBtn");
    ASSERT_EQ(run.status, 0) << run.output;
    int compared = 0;
    for (const auto& item : fs::recursive_directory_iterator(out)) {
        if (!item.is_regular_file()) continue;
        fs::path relative = fs::relative(item.path(), out.parent_path());
        EXPECT_EQ(ReadWholeFile(item.path()), ReadWholeFile(fs::path(DODOREE_BUILD_DIR) / relative))
            << relative;
        ++compared;
    }
    EXPECT_GE(compared, 8);
    fs::remove_all(out.parent_path());
}

// A BMP of the same size as an 8-bit one, written with 24 bits a pixel and no colour table.
std::string TrueColorCopy(const std::string& eightBit) {
    auto u32 = [&](size_t at) {
        return uint32_t(uint8_t(eightBit[at])) | uint32_t(uint8_t(eightBit[at + 1])) << 8 |
               uint32_t(uint8_t(eightBit[at + 2])) << 16 |
               uint32_t(uint8_t(eightBit[at + 3])) << 24;
    };
    const uint32_t width = u32(18), height = u32(22);
    const uint32_t stride = (width * 3 + 3) / 4 * 4;
    const uint32_t pixels = stride * height;
    std::string out(54, '\0');
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = char(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, 54 + pixels, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixels, 4);
    out.append(pixels, '\x7f');
    return out;
}

// The built file with its samples scaled by `db`.
std::string Scaled(const std::string& path, double db) {
    std::string bytes = ReadWholeFile(kBuiltTree.parent_path() / manifest::Find(path)->FilePath());
    const double gain = std::pow(10.0, db / 20.0);
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
        const int16_t sample = int16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
        const long scaled = std::clamp(std::lround(sample * gain), -32767L, 32767L);
        bytes[i] = char(scaled & 0xff);
        bytes[i + 1] = char((scaled >> 8) & 0xff);
    }
    return bytes;
}

// The built WAV file made half a second shorter, the header's sizes mended to match.
std::string ShortenedByHalfASecond(const fs::path& file) {
    const std::string bytes = ReadWholeFile(file);
    std::string shorter = bytes.substr(0, bytes.size() - 22050);
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) shorter[at + i] = static_cast<char>(v >> (8 * i));
    };
    put(4, static_cast<uint32_t>(shorter.size() - 8));
    put(40, static_cast<uint32_t>(shorter.size() - 44));
    return shorter;
}

// Bytes that read as a chart's lines but are not the game's chart.
std::string ChartNoise() {
    std::string noise;
    uint32_t state = 12345;
    for (int i = 0; i < 600; ++i) {
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>(i % 11 == 10 ? '\n' : (state >> 16) & 0xFF);
    }
    return noise;
}

// Every kind of damage the check must name, each in files of its own, all in one tree: a whole
// check takes minutes on a small machine, so one run checks them all.
TEST_F(BrokenTree, NamesEveryDamagedFile) {
    fs::remove(root_ / manifest::Find("Data\\UserSel\\StoneBtn.bmp")->FilePath());
    // A picture and a movie cut in half: the picture no longer reads, the movie stops decoding.
    for (const char* path : {"Data\\Config\\tavi.bmp", "Data\\SceneLiaison\\VFW_S2_8.avi"}) {
        const std::string bytes =
            ReadWholeFile(kBuiltTree.parent_path() / manifest::Find(path)->FilePath());
        ASSERT_GT(bytes.size(), 2000u) << path;
        Replace(path, bytes.substr(0, bytes.size() / 2));
    }
    Replace("Data\\Common\\MB_YesBtn.bmp",
            TrueColorCopy(ReadWholeFile(kBuiltTree / "Common" / "MB_YesBtn.bmp")));
    Replace("Data\\Score\\Scene1B1.bsq", ChartNoise());
    // A stage-2 song whose music stops before its pass: the child would hear silence at every end.
    Replace("Data\\Scene2\\F3_Bgm.wav",
            ShortenedByHalfASecond(kBuiltTree / "Scene2" / "F3_Bgm.wav"));
    // One menu's music copied over another's: two pieces that sound the same.
    Replace("Data\\UserEntry\\Bgm.wav", ReadWholeFile(kBuiltTree / "UserSel" / "Bgm.wav"));
    const std::pair<const char*, double> scaled[] = {
        {"Data\\Scene3\\C2_Bgm.wav", -3},
        {"Data\\Scene1\\Tree.wav", 3},
        {"Data\\Common\\Beep.wav", -3},
        {"Data\\SessionAccount\\S4S3_Lumo.wav", -1.5},
        // Every sound of letter S, so that its phrase stands 4 LU over its song.
        {"Data\\Scene2\\SoundSource\\S\\1.Wav", 4},
        {"Data\\Scene2\\SoundSource\\S\\2.Wav", 4},
        {"Data\\Scene2\\SoundSource\\S\\3.Wav", 4},
        {"Data\\Scene2\\SoundSource\\S\\4.Wav", 4},
    };
    for (const auto& [path, db] : scaled) Replace(path, Scaled(path, db));

    Outcome run = Check();
    EXPECT_NE(run.status, 0);
    for (const char* problem : {
             "Data\\UserSel\\StoneBtn.bmp: missing",
             "Data\\Config\\tavi.bmp: not a readable BMP",
             "Data\\SceneLiaison\\VFW_S2_8.avi: frame ",
             "Data\\Common\\MB_YesBtn.bmp: not an 8-bit picture",
             "Data\\Score\\Scene1B1.bsq: ",
             "the game's chart has",
             "Data\\Scene2\\F3_Bgm.wav: lasts ",
             "Data\\Scene3\\C2_Bgm.wav: music at -26.0 LUFS",
             "Data\\Scene1\\Tree.wav: true peak",
             "Data\\Common\\Beep.wav: its loudest 400 ms are 0.0 LU over its music",
             "Data\\SessionAccount\\S4S3_Lumo.wav: -1.5 LU from",
             "Data\\Score\\Scene2_S.Bsq: its phrase is 4.0 LU from its song",
             "loudness: music from -26.0 (Data\\Scene3\\C2_Bgm.wav)",
             "Data\\UserSel\\Bgm.wav and Data\\UserEntry\\Bgm.wav sound alike: chroma sequence "
             "similarity 1.00",
         }) {
        EXPECT_NE(run.output.find(problem), std::string::npos) << problem << "\n" << run.output;
    }
}

}  // namespace
