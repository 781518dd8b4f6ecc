/*
 * Feeds ParseWav the bytes of WAV files put together chunk by chunk and checks what it reads or
 * refuses. Two tables drive most of it: a row of the first gives a file with the samples and
 * channel count expected from it, and a row of the second is a file that must give no result.
 * ReadWavFile, the way in by path, has its own short tests.
 */
#include "media/wav_file.h"

#include <gtest/gtest.h>

#include "support/wav_bytes.h"

namespace {

using wav_bytes::Bytes;
using wav_bytes::Chunk;
using wav_bytes::ChunkClaiming;
using wav_bytes::FmtBody;
using wav_bytes::Riff;

// Six bytes are one and a half 16-bit stereo blocks, and the three below are one and a half mono
// samples. The cases expect them back whole, so sample data is not cut to full blocks.
const Bytes kSamples = {1, 2, 3, 4, 5, 6};
const Bytes kOddSamples = {9, 8, 7};

// An empty vector may give a null pointer with size 0, so the size must be looked at before the
// bytes.
std::optional<WavSound> Parse(const Bytes& b) {
    return ParseWav(b.data(), b.size());
}

struct ReadCase {
    const char* name;
    Bytes file;
    Bytes samples;
    uint16_t channels;
};

class WavReadsTest : public testing::TestWithParam<ReadCase> {};

TEST_P(WavReadsTest, FindsFormatAndSamples) {
    const ReadCase& c = GetParam();
    const std::optional<WavSound> sound = Parse(c.file);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->format.formatTag, 1);
    EXPECT_EQ(sound->format.channels, c.channels);
    EXPECT_EQ(sound->format.samplesPerSecond, 22050u);
    // 16-bit samples take 2 bytes a channel: stereo gives 4 bytes a block and 88200 a second, mono
    // 2 and 44100.
    EXPECT_EQ(sound->format.averageBytesPerSecond, 22050u * c.channels * 2);
    EXPECT_EQ(sound->format.blockAlign, c.channels * 2);
    EXPECT_EQ(sound->format.bitsPerSample, 16);
    // Zero is expected even where the fmt chunk is longer than its 16 basic bytes.
    EXPECT_EQ(sound->format.extraSize, 0);
    EXPECT_EQ(sound->samples, c.samples);
    EXPECT_EQ(sound->sampleBytes, c.samples.size());
}

// Overwrites the length in the RIFF header, stored in bytes 4 to 7 with the lowest byte first: 3
// becomes 3, 0, 0, 0.
Bytes WithRiffSize(Bytes file, uint32_t size) {
    file[4] = static_cast<uint8_t>(size);
    file[5] = static_cast<uint8_t>(size >> 8);
    file[6] = static_cast<uint8_t>(size >> 16);
    file[7] = static_cast<uint8_t>(size >> 24);
    return file;
}

// A chunk of odd length is followed by a pad byte that its size does not count. A reader that
// forgets it looks for the next chunk one byte early, which the rows with an odd LIST, data or
// 41-byte fmt would show. Data that comes before fmt has to be remembered until the format is
// known, the later of two winning. Once both are found reading stops, so the impossible size of
// the junk chunk does not matter.
INSTANTIATE_TEST_SUITE_P(
    ChunkLayouts, WavReadsTest,
    testing::Values(
        ReadCase{"FmtThenData",
                 Riff({Chunk("fmt ", FmtBody(1, 2, 22050, 16)), Chunk("data", kSamples)}), kSamples,
                 2},
        ReadCase{"DataThenFmt",
                 Riff({Chunk("data", kSamples), Chunk("fmt ", FmtBody(1, 2, 22050, 16))}), kSamples,
                 2},
        ReadCase{"OddChunkAndItsPadBeforeFmt",
                 Riff({Chunk("LIST", {1, 2, 3, 4, 5}), Chunk("fmt ", FmtBody(1, 1, 22050, 16)),
                       Chunk("data", kSamples)}),
                 kSamples, 1},
        ReadCase{"OddDataBeforeFmt",
                 Riff({Chunk("data", kOddSamples), Chunk("fmt ", FmtBody(1, 1, 22050, 16))}),
                 kOddSamples, 1},
        ReadCase{"EighteenByteFmt",
                 Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16, 2)), Chunk("data", kSamples)}),
                 kSamples, 1},
        ReadCase{"LongOddFmt",
                 Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16, 25)), Chunk("data", kSamples)}),
                 kSamples, 1},
        ReadCase{"SecondDataBeforeFmtReplacesFirst",
                 Riff({Chunk("data", {0xFF, 0xFF}), Chunk("data", kSamples),
                       Chunk("fmt ", FmtBody(1, 1, 22050, 16))}),
                 kSamples, 1},
        ReadCase{"ChunksAfterBothAreNeverLookedAt",
                 Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16)), Chunk("data", kSamples),
                       Chunk("fmt ", FmtBody(2, 2, 8000, 4)), Chunk("data", {7}),
                       ChunkClaiming("junk", 0xFFFFFFFF, {})}),
                 kSamples, 1},
        ReadCase{
            "RiffSizeDisagreesWithLength",
            WithRiffSize(Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16)), Chunk("data", kSamples)}),
                         3),
            kSamples, 1},
        ReadCase{
            "OddDataLastWithoutItsPad",
            Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16)), ChunkClaiming("data", 3, kOddSamples)}),
            kOddSamples, 1}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct FailCase {
    const char* name;
    Bytes file;
};

class WavRefusesTest : public testing::TestWithParam<FailCase> {};

TEST_P(WavRefusesTest, FailsCleanly) {
    EXPECT_FALSE(Parse(GetParam().file).has_value());
}

// Overwrites the four-byte id at an offset: 0 holds RIFF and 8 holds WAVE.
Bytes Replace(Bytes file, size_t at, const char* id) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(id[i]);
    return file;
}

// A well-formed file, so a row that changes one id fails for that alone. It uses kSamples and must
// stay below it, as globals of one source file are initialised from top to bottom.
const Bytes kGood = Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16)), Chunk("data", kSamples)});

// Sizes near the 32-bit limit test the bounds check itself: the LIST body starts at byte 20, and
// 20 + 0xFFFFFFF0 wraps to 4 in 32 bits, which looks as if it lay inside the file. The last row
// ends five bytes into an eight-byte chunk header.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, WavRefusesTest,
    testing::Values(
        FailCase{"Empty", {}}, FailCase{"NotRiff", Replace(kGood, 0, "RIFX")},
        FailCase{"NotWave", Replace(kGood, 8, "AVI ")}, FailCase{"HeaderOnly", Riff({})},
        FailCase{"AdpcmFormat",
                 Riff({Chunk("fmt ", FmtBody(2, 1, 22050, 4)), Chunk("data", kSamples)})},
        FailCase{"FloatFormatAfterData",
                 Riff({Chunk("data", kSamples), Chunk("fmt ", FmtBody(3, 1, 22050, 32))})},
        FailCase{"NoData", Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16))})},
        FailCase{"NoFmt", Riff({Chunk("data", kSamples)})},
        FailCase{"DataCutShort", Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16)),
                                       ChunkClaiming("data", 100, kSamples)})},
        FailCase{"DataClaimsFourGigabytes", Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16)),
                                                  ChunkClaiming("data", 0xFFFFFFFF, kSamples)})},
        FailCase{"OtherChunkRunsPastTheEnd",
                 Riff({ChunkClaiming("LIST", 0xFFFFFFF0, {1, 2}),
                       Chunk("fmt ", FmtBody(1, 1, 22050, 16)), Chunk("data", kSamples)})},
        FailCase{"FmtCutShort", Riff({Chunk("data", kSamples), ChunkClaiming("fmt ", 16, {1, 0})})},
        FailCase{"ChunkHeaderCutShort",
                 Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16)), Bytes{'d', 'a', 't', 'a', 6}})}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

TEST(ReadWavFileTest, ReadsAFileByItsPath) {
    // With 8-bit mono, three samples are three bytes, an odd length; a pad byte must not show up
    // among the samples.
    const Bytes file = wav_bytes::PcmWav(1, 11025, 8, {0x80, 0x90, 0xA0});
    const std::optional<WavSound> sound =
        ReadWavFile(wav_bytes::WriteTempFile("by-path.wav", file));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->format.samplesPerSecond, 11025u);
    EXPECT_EQ(sound->format.bitsPerSample, 8);
    EXPECT_EQ(sound->samples, (Bytes{0x80, 0x90, 0xA0}));
}

TEST(ReadWavFileTest, FailsOnAMissingFileOrAFolder) {
    EXPECT_FALSE(ReadWavFile("/nonexistent/dodoree/none.wav").has_value());
    // On some systems a folder can be opened like a file and fails when it is read, so a
    // successful open is not enough.
    EXPECT_FALSE(ReadWavFile(testing::TempDir()).has_value());
}

}  // namespace
