#include "media/wav_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool IsId(const uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

// Walks the chunks of a RIFF file held in memory. Every body is checked against the bytes that
// are really there before it is touched, so a size field that lies fails the read instead of
// asking for memory or reading past the end.
class ChunkCursor {
  public:
    ChunkCursor(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

    size_t Remaining() const { return size_ - pos_; }
    const uint8_t* Here() const { return bytes_ + pos_; }
    bool Skip(size_t n) {
        if (n > Remaining()) return false;
        pos_ += n;
        return true;
    }
    // Bodies of odd size are followed by one pad byte; a missing pad at the very end is harmless.
    void SkipPad(uint32_t bodySize) {
        if (bodySize % 2 != 0 && Remaining() > 0) ++pos_;
    }

  private:
    const uint8_t* bytes_;
    size_t size_;
    size_t pos_ = 0;
};

constexpr uint32_t kFmtBytesRead = 16;  // the fields we keep; always consumed, whatever the size

bool ReadFmtChunk(ChunkCursor& cursor, uint32_t bodySize, PcmFormatRecord* format) {
    if (cursor.Remaining() < kFmtBytesRead) return false;
    const uint8_t* p = cursor.Here();
    PcmFormatRecord f;
    f.formatTag = Le16(p);
    if (f.formatTag != 1) return false;  // compressed sound is refused
    f.channels = Le16(p + 2);
    f.samplesPerSecond = Le32(p + 4);
    f.averageBytesPerSecond = Le32(p + 8);
    f.blockAlign = Le16(p + 12);
    f.bitsPerSample = Le16(p + 14);
    f.extraSize = 0;
    *format = f;
    return cursor.Skip(bodySize > kFmtBytesRead ? bodySize : kFmtBytesRead);
}

}  // namespace

std::optional<WavSound> ParseWav(const uint8_t* bytes, size_t size) {
    ChunkCursor cursor(bytes, size);
    if (cursor.Remaining() < 12 || !IsId(bytes, "RIFF") || !IsId(bytes + 8, "WAVE")) {
        return std::nullopt;
    }
    cursor.Skip(12);

    WavSound sound;
    bool fmtSeen = false;
    bool dataSeen = false;
    while (!fmtSeen || !dataSeen) {
        if (cursor.Remaining() < 8) return std::nullopt;
        const uint8_t* header = cursor.Here();
        const uint32_t bodySize = Le32(header + 4);
        cursor.Skip(8);
        if (IsId(header, "fmt ")) {
            if (!ReadFmtChunk(cursor, bodySize, &sound.format)) return std::nullopt;
            fmtSeen = true;
        } else if (IsId(header, "data")) {
            if (bodySize > cursor.Remaining()) return std::nullopt;
            // A later "data" chunk (before "fmt ") replaces an earlier one.
            sound.samples.assign(cursor.Here(), cursor.Here() + bodySize);
            sound.sampleBytes = bodySize;
            cursor.Skip(bodySize);
            dataSeen = true;
        } else if (!cursor.Skip(bodySize)) {
            return std::nullopt;
        }
        cursor.SkipPad(bodySize);
    }
    return sound;
}

std::optional<WavSound> ReadWavFile(const std::string& path) {
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    // One read of the whole file when its size is known (music runs to megabytes), then blocks
    // for whatever a pipe or a growing file still holds.
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::vector<uint8_t> bytes(error ? 0 : size);
    const size_t have = std::fread(bytes.data(), 1, bytes.size(), file.get());
    bytes.resize(have);
    uint8_t block[64 * 1024];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
        bytes.insert(bytes.end(), block, block + got);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return ParseWav(bytes.data(), bytes.size());
}
