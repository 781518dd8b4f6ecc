// `dodoree-data info` on pictures and palettes written here.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "image/bmp_builder.h"
#include "image/scene_palette.h"

namespace fs = std::filesystem;

namespace {

// The status stays -1 when the tool could not be run or did not exit normally, so it cannot pass
// for an exit code of 0 or 1.
struct Result {
    std::string output;
    int status = -1;
};

class DatacheckInfoTest : public testing::Test {
  protected:
    void SetUp() override {
        tool_ = std::string(DODOREE_BUILD_DIR) + "/dodoree-data";

        dir_ = fs::temp_directory_path() / ("dodoree-info-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The path is still empty if SetUp ended before setting it, and then there is nothing to
        // remove.
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    // Runs the built tool through the shell and collects its standard output. The single quotes
    // let the paths hold spaces, but not a single quote. The output is read to its end before the
    // pipe is closed, so the tool can finish writing.
    Result Info(const std::string& path) {
        Result r;
        std::string command = "'" + tool_ + "' info '" + path + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return r;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
        int status = ::pclose(pipe);
        // pclose returns a wait status, not the exit code itself; on Linux an exit code of 1
        // arrives as 256.
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    std::string tool_;
    fs::path dir_;
};

}  // namespace

TEST_F(DatacheckInfoTest, DescribesAFortyByteHeaderPicture) {
    Result r = Info(Write("a.bmp", bmptest::Small8Bit().Bytes()));
    EXPECT_EQ(r.output,
              "{\"type\":\"bmp\",\"ok\":true,\"width\":3,\"height\":2,\"bpp\":8,\"colors\":256,"
              "\"header\":40}\n");
    EXPECT_EQ(r.status, 0);
}

// The old 12-byte header goes with colours of three bytes each. The 8 pixel bytes are two rows of
// 3, each padded to 4.
TEST_F(DatacheckInfoTest, DescribesACoreHeaderPictureUnderAnAlternativeName) {
    bmptest::BmpFile f;
    f.headerSize = 12;
    f.colorBytes = bmptest::TripleTable(256);
    f.pixels.assign(8, 1);
    Result r = Info(Write("b.ZEF", f.Bytes()));
    EXPECT_EQ(r.output,
              "{\"type\":\"bmp\",\"ok\":true,\"width\":3,\"height\":2,\"bpp\":8,\"colors\":256,"
              "\"header\":12}\n");
}

// A negative height marks a top-down bitmap, which is refused here. That error is compared only up
// to where its wording begins, while the missing file's text is fixed in full.
TEST_F(DatacheckInfoTest, RefusedPictureGivesAnErrorAndStatusOne) {
    bmptest::BmpFile f = bmptest::Small8Bit();
    f.height = -2;
    Result r = Info(Write("c.bmp", f.Bytes()));
    EXPECT_EQ(r.output.rfind("{\"type\":\"bmp\",\"ok\":false,\"error\":\"", 0), 0u) << r.output;
    EXPECT_EQ(r.status, 1);
    r = Info((dir_ / "missing.bmp").string());
    EXPECT_EQ(r.output, "{\"type\":\"bmp\",\"ok\":false,\"error\":\"cannot open file\"}\n");
    EXPECT_EQ(r.status, 1);
}

// The palette is written by the game's own SaveStream, so the test also holds the tool to the
// format the game saves.
TEST_F(DatacheckInfoTest, DescribesAPalette) {
    CScenePalette palette;
    PaletteEntry e[3] = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}};
    palette.CreatePalette(e, 3);
    std::ostringstream out;
    palette.SaveStream(out);
    Result r = Info(Write("p.pal", out.str()));
    EXPECT_EQ(r.output, "{\"type\":\"pal\",\"ok\":true,\"entries\":3}\n");
    EXPECT_EQ(r.status, 0);
}
