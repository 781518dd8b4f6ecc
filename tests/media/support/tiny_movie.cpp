/*
 * Builds the test movies: pictures go one by one into an AVI writer opened at 15 pictures a
 * second, and the finished bytes are then saved to a path. Write and WriteNoise share one routine
 * and differ in how its pixels are filled, while WritePictures takes the pixels from the caller.
 */
#include "tiny_movie.h"

#include <fstream>
#include <vector>

#include "movies/avi_writer.h"

namespace tiny_movie {

uint32_t Colour(int index) {
    // Red is the index itself, which keeps the colours apart; blue wraps at 256. Index 50 gives
    // 0x32, 0xCD and 350 & 0xFF = 0x5E, so 0x32CD5E.
    return (static_cast<uint32_t>(index) << 16) | (static_cast<uint32_t>(255 - index) << 8) |
           static_cast<uint32_t>((index * 7) & 0xFF);
}

namespace {

bool Save(const std::string& path, datagen::movies::AviWriter& writer) {
    std::vector<uint8_t> file;
    if (!writer.Finish(&file)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

bool WriteFilled(const std::string& path, int count, int width, int height,
                 const std::array<uint32_t, 256>& colours, bool noise) {
    std::string error;
    auto writer = datagen::movies::AviWriter::Open(width, height, 15, &error);
    if (writer == nullptr) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    // The fixed start makes the noise the same in each run.
    uint32_t seed = 12345;
    for (int k = 0; k < count; ++k) {
        for (uint8_t& p : pixels) {
            seed = seed * 1103515245u + 12345u;
            // Bits 16 to 23 are used because the lowest bits of such a generator repeat after
            // short cycles. Without noise the picture number wraps at 256, so picture 256 looks
            // like picture 0.
            p = noise ? static_cast<uint8_t>(seed >> 16) : static_cast<uint8_t>(k);
        }
        if (!writer->WriteFrame({pixels.data(), width, colours.data()})) return false;
    }
    return Save(path, *writer);
}

std::array<uint32_t, 256> Colours() {
    std::array<uint32_t, 256> colours{};
    for (int i = 0; i < 256; ++i) colours[i] = Colour(i);
    return colours;
}

}  // namespace

bool Write(const std::string& path, int count, int width, int height,
           const std::array<uint32_t, 256>* palette) {
    return WriteFilled(path, count, width, height, palette != nullptr ? *palette : Colours(),
                       false);
}

bool WriteNoise(const std::string& path, int count, int width, int height) {
    return WriteFilled(path, count, width, height, Colours(), true);
}

bool WritePictures(const std::string& path, int width, int height,
                   const std::vector<Picture>& pictures) {
    std::string error;
    auto writer = datagen::movies::AviWriter::Open(width, height, 15, &error);
    if (writer == nullptr) return false;
    for (const Picture& picture : pictures) {
        if (!writer->WriteFrame({picture.indices.data(), width, picture.colours.data()}))
            return false;
    }
    return Save(path, *writer);
}

}  // namespace tiny_movie
