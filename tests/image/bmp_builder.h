#pragma once

// Builds BMP byte streams for the image tests, with every header field open to tampering.

#include <cstdint>
#include <string>
#include <vector>

namespace bmptest {

struct BmpFile {
    uint16_t type = 0x4D42;
    int headerSize = 40;  // 40 or 12; anything else is written as a 40-byte block with that size
    int32_t width = 3;
    int32_t height = 2;
    uint16_t planes = 1;
    uint16_t bitsPerPixel = 8;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    // Colour entries written (blue, green, red[, reserved]); default: as many as declared.
    std::vector<uint8_t> colorBytes;
    std::vector<uint8_t> gap;     // bytes between the colour table and the pixels
    std::vector<uint8_t> pixels;  // written as given
    int64_t pixelOffset = -1;     // -1: where the pixels really start
    int64_t fileSize = -1;        // -1: the real size

    std::string Bytes() const {
        std::string out;
        auto u8 = [&](uint32_t v) { out.push_back(static_cast<char>(v & 0xFF)); };
        auto u16 = [&](uint32_t v) {
            u8(v);
            u8(v >> 8);
        };
        auto u32 = [&](uint32_t v) {
            u16(v);
            u16(v >> 16);
        };
        size_t headerBytes = headerSize == 12 ? 12 : 40;
        size_t start = 14 + headerBytes + colorBytes.size() + gap.size();
        size_t total = start + pixels.size();
        u16(type);
        u32(static_cast<uint32_t>(fileSize < 0 ? total : fileSize));
        u16(0);
        u16(0);
        u32(static_cast<uint32_t>(pixelOffset < 0 ? start : pixelOffset));
        if (headerSize == 12) {
            u32(12);
            u16(static_cast<uint32_t>(width));
            u16(static_cast<uint32_t>(height));
            u16(planes);
            u16(bitsPerPixel);
        } else {
            u32(static_cast<uint32_t>(headerSize));
            u32(static_cast<uint32_t>(width));
            u32(static_cast<uint32_t>(height));
            u16(planes);
            u16(bitsPerPixel);
            u32(compression);
            u32(0);
            u32(0);
            u32(0);
            u32(colorsUsed);
            u32(0);
        }
        out.append(colorBytes.begin(), colorBytes.end());
        out.append(gap.begin(), gap.end());
        out.append(pixels.begin(), pixels.end());
        return out;
    }
};

// n four-byte entries: entry i = (blue i, green 2i, red 3i, reserved 0x7F).
inline std::vector<uint8_t> QuadTable(int n) {
    std::vector<uint8_t> t;
    for (int i = 0; i < n; ++i) {
        t.push_back(static_cast<uint8_t>(i));
        t.push_back(static_cast<uint8_t>(2 * i));
        t.push_back(static_cast<uint8_t>(3 * i));
        t.push_back(0x7F);
    }
    return t;
}

// n three-byte entries: entry i = (blue i, green 2i, red 3i).
inline std::vector<uint8_t> TripleTable(int n) {
    std::vector<uint8_t> t;
    for (int i = 0; i < n; ++i) {
        t.push_back(static_cast<uint8_t>(i));
        t.push_back(static_cast<uint8_t>(2 * i));
        t.push_back(static_cast<uint8_t>(3 * i));
    }
    return t;
}

// A valid 8-bit 3 x 2 file: bottom row 1 2 3, top row 4 5 6, padding 0xEE.
inline BmpFile Small8Bit() {
    BmpFile f;
    f.colorBytes = QuadTable(256);
    f.pixels = {1, 2, 3, 0xEE, 4, 5, 6, 0xEE};
    return f;
}

}  // namespace bmptest
