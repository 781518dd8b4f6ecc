/*
 * Builds WAV files in memory from the inside out: the Put helpers append little-endian numbers and
 * identifiers, the chunk functions wrap a body, and Riff joins the chunks under one header.
 * ChunkClaiming makes files whose size fields do not fit their content. WriteTempFile puts the
 * bytes on disk for code that needs a path.
 */
#include "support/wav_bytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace wav_bytes {

namespace {
void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    // Low half first: 0x12345678 is stored as 78 56 34 12.
    Put16(b, static_cast<uint16_t>(v));
    Put16(b, static_cast<uint16_t>(v >> 16));
}
void PutId(Bytes& b, const std::string& id) {
    // Exactly four characters are copied, so id needs at least four; "fmt " depends on its
    // trailing space.
    b.insert(b.end(), id.begin(), id.begin() + 4);
}
}  // namespace

Bytes ChunkClaiming(const std::string& id, uint32_t declaredSize, const Bytes& body) {
    Bytes b;
    PutId(b, id);
    Put32(b, declaredSize);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes Chunk(const std::string& id, const Bytes& body) {
    Bytes b = ChunkClaiming(id, static_cast<uint32_t>(body.size()), body);
    // The pad is not counted in the size field: a body of 3 bytes gives a size of 3 and a chunk of
    // 12 bytes.
    if (body.size() % 2 != 0) b.push_back(0xEE);  // a pad byte that is not zero
    return b;
}

Bytes FmtBody(uint16_t formatTag, uint16_t channels, uint32_t rate, uint16_t bits,
              size_t extraBytes) {
    Bytes b;
    // Bytes per sample frame: 2 channels of 16 bits give 4, and at a rate of 44100 the byte rate
    // below is 176400.
    const uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
    Put16(b, formatTag);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * blockAlign);
    Put16(b, blockAlign);
    Put16(b, bits);
    for (size_t i = 0; i < extraBytes; ++i) b.push_back(static_cast<uint8_t>(0xA0 + i));
    return b;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes b;
    PutId(b, "RIFF");
    // Starts at 4 for "WAVE"; the identifier "RIFF" and the size field itself do not count. With 8
    // bytes of samples PcmWav gets 4 + 24 + 16 = 44, in a file of 52 bytes.
    size_t size = 4;
    for (const Bytes& c : chunks) size += c.size();
    Put32(b, static_cast<uint32_t>(size));
    PutId(b, "WAVE");
    for (const Bytes& c : chunks) b.insert(b.end(), c.begin(), c.end());
    return b;
}

Bytes PcmWav(uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& samples) {
    // Format tag 1 is PCM.
    return Riff({Chunk("fmt ", FmtBody(1, channels, rate, bits)), Chunk("data", samples)});
}

std::string WriteTempFile(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                         ("dodoree-sound-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A failed open marks the test as failed but does not stop it; the path is still returned.
    EXPECT_NE(f, nullptr) << path;
    if (f) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

}  // namespace wav_bytes
