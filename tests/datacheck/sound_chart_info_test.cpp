// `dodoree-data info` on sounds and charts written here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/wav_bytes.h"

namespace {

// One file to describe: the extension in its name decides how the tool reads it, and the expected
// line is given without its line end.
struct InfoCase {
    const char* name;
    const char* file;
    wav_bytes::Bytes bytes;
    const char* expected;
    int status;
};

// Copies the characters alone, without a closing zero, so the file ends exactly where the text
// does.
wav_bytes::Bytes Text(const std::string& s) {
    return wav_bytes::Bytes(s.begin(), s.end());
}

class DatacheckSoundChartInfoTest : public testing::TestWithParam<InfoCase> {};

// Writes the case's bytes to a temporary file, runs the tool on it and compares the whole output,
// so an extra line or a changed field order fails too.
TEST_P(DatacheckSoundChartInfoTest, DescribesTheFileAsTheGameReadsIt) {
    const std::string tool = std::string(DODOREE_BUILD_DIR) + "/dodoree-data";

    const InfoCase& c = GetParam();
    const std::string path = wav_bytes::WriteTempFile(c.file, c.bytes);
    FILE* pipe = ::popen(("'" + tool + "' info '" + path + "'").c_str(), "r");
    // Fatal, because the loop below would otherwise read from a null pipe.
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = ::pclose(pipe);
    EXPECT_EQ(output, std::string(c.expected) + "\n");
    // An abnormal end gives -1, which matches none of the expected codes.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status);
}

// The stereo sound holds 22050 * 4 / 2 = 44100 bytes; at 4 bytes a frame and 22050 frames a second
// that is 500 ms. The chart counts three rows: the Elapse line is not one, and the last row counts
// although no line end follows it. A chart with nothing but a comment is refused, not described as
// having zero rows.
INSTANTIATE_TEST_SUITE_P(
    Files, DatacheckSoundChartInfoTest,
    testing::Values(
        InfoCase{
            "StereoSound", "info-a.wav",
            wav_bytes::PcmWav(2, 22050, 16, wav_bytes::Bytes(22050 * 4 / 2, 0)),
            R"j({"type":"wav","ok":true,"channels":2,"rate":22050,"bits":16,"bytes":44100,"ms":500})j",
            0},
        InfoCase{
            "CompressedSound", "info-b.WAV",
            wav_bytes::Riff({wav_bytes::Chunk("fmt ", wav_bytes::FmtBody(2, 1, 22050, 4)),
                             wav_bytes::Chunk("data", {1, 2})}),
            R"j({"type":"wav","ok":false,"error":"refused by the game's WAV reader (not PCM, or cut short)"})j",
            1},
        InfoCase{"NotASound", "info-c.wav", Text("hello"),
                 R"j({"type":"wav","ok":false,"error":"not a WAV file (no RIFF/WAVE header)"})j",
                 1},
        InfoCase{"Chart", "info-d.bsq", Text("Elapse=150.5\r\n0001,0000\r\n1000,0000\r\n0000,0002"),
                 R"j({"type":"bsq","ok":true,"elapse":150.5,"rows":3,"targets":2})j", 0},
        InfoCase{
            "CommentOnlyChart", "info-e.bsq", Text("# none\r\n"),
            R"j({"type":"bsq","ok":false,"error":"no data line in the file (empty or comments only)"})j",
            1}),
    [](const testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

}  // namespace
