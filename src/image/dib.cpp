/*
 * Loads, saves, recolours and copies bitmaps held as one info block plus a separate pixel buffer.
 * Create and LoadStream install an image by way of FreeImage; Create frees the old one first,
 * LoadStream only once the new one is complete. The buffer's length is kept apart from the
 * header's width and height, because a loaded file may give the two independently. HasUsablePixels
 * compares them, and PixelAddress, MapToPalette and BlitTo do nothing to an image that fails it.
 * Rows lie bottom first, so whatever turns a y into an address counts from the height downwards.
 */
#include "image/dib.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>

#include "image/byte_io.h"
#include "image/scene_palette.h"

namespace {

// Sixteen pixels at a time in the compiler's vector registers (any target GCC or Clang knows):
// a sprite row is mostly copied or mostly skipped, and the key decides each byte.
using Bytes = uint8_t __attribute__((vector_size(16)));

// One row of a blit with a transparent key: source pixels equal to the key leave the target's.
void BlitKeyedRow(const uint8_t* src, uint8_t* dst, size_t width, uint8_t key, bool invert) {
    size_t i = 0;
    // Adding a scalar to a zero vector spreads the key over all sixteen lanes.
    const Bytes keys = Bytes{} + key;
    for (; i + sizeof(Bytes) <= width; i += sizeof(Bytes)) {
        Bytes s, d;
        // memcpy loads and stores the vector without needing alignment, since a clipped row may
        // start at any byte.
        std::memcpy(&s, src + i, sizeof s);
        std::memcpy(&d, dst + i, sizeof d);
        // The comparison gives 0xFF in lanes that hold the key and 0 elsewhere. It has to come
        // before the inversion: the key names a source value, not an inverted one.
        const Bytes transparent = reinterpret_cast<Bytes>(s == keys);
        if (invert) s = 255 - s;
        d = (d & transparent) | (s & ~transparent);
        std::memcpy(dst + i, &d, sizeof d);
    }
    // The remaining width % 16 pixels go one by one, so nothing past the row's end is touched: a
    // width of 37 takes two vector passes and then five single bytes.
    for (; i < width; ++i) {
        const uint8_t s = src[i];
        if (s == key) continue;
        dst[i] = invert ? static_cast<uint8_t>(255 - s) : s;
    }
}

constexpr uint16_t kBmpType = 0x4D42;  // "BM"
constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kPixelOffset = 14 + sizeof(DibInfo);  // 1078

// The row stride of an 8-bit image of this width, or -1 when it does not fit an int.
int64_t StrideFor(int64_t width) {
    if (width < 0) return -1;
    // Rounds the row up to whole 32-bit units: width 5 gives (40 + 31) / 32 = 2 units, so 8 bytes.
    // The 64-bit arithmetic keeps width * 8 from overflowing for any int width.
    int64_t stride = ((width * 8 + 31) / 32) * 4;
    return stride > INT_MAX ? -1 : stride;
}

// Bytes of an 8-bit image of these sizes, or -1 when negative or beyond an int.
int64_t PixelBytesFor(int64_t width, int64_t height) {
    int64_t stride = StrideFor(width);
    if (stride < 0 || height < 0) return -1;
    // Dividing tests the product against INT_MAX before it is formed; a height of 0 skips the
    // division and yields 0 bytes.
    if (height != 0 && stride > INT_MAX / height) return -1;
    return stride * height;
}

// ColorCount's rule on a bare header.
int ColorCountOf(const DibHeader& h) {
    if (h.headerSize == 40 && h.colorsUsed != 0) {
        // Capped rather than cast, so a huge count cannot turn negative and slip under
        // LoadStream's limit of 256.
        return h.colorsUsed > static_cast<uint32_t>(INT_MAX) ? INT_MAX
                                                             : static_cast<int>(h.colorsUsed);
    }
    switch (h.bitsPerPixel) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        default:
            return 0;
    }
}

// Needs 40 readable bytes at b. Fields are assembled from bytes at fixed offsets, so the result
// does not depend on the host's byte order.
DibHeader ParseInfoHeader(const uint8_t* b) {
    DibHeader h;
    h.headerSize = byteio::GetU32(b + 0);
    h.width = byteio::GetS32(b + 4);
    h.height = byteio::GetS32(b + 8);
    h.planes = byteio::GetU16(b + 12);
    h.bitsPerPixel = byteio::GetU16(b + 14);
    h.compression = byteio::GetU32(b + 16);
    h.imageSize = byteio::GetU32(b + 20);
    h.xResolution = byteio::GetS32(b + 24);
    h.yResolution = byteio::GetS32(b + 28);
    h.colorsUsed = byteio::GetU32(b + 32);
    h.colorsImportant = byteio::GetU32(b + 36);
    return h;
}

// The inverse of ParseInfoHeader, with the same offsets; both must change together. The casts to
// unsigned keep the bit pattern of negative values.
void PutInfoHeader(uint8_t* b, const DibHeader& h) {
    byteio::PutU32(b + 0, h.headerSize);
    byteio::PutU32(b + 4, static_cast<uint32_t>(h.width));
    byteio::PutU32(b + 8, static_cast<uint32_t>(h.height));
    byteio::PutU16(b + 12, h.planes);
    byteio::PutU16(b + 14, h.bitsPerPixel);
    byteio::PutU32(b + 16, h.compression);
    byteio::PutU32(b + 20, h.imageSize);
    byteio::PutU32(b + 24, static_cast<uint32_t>(h.xResolution));
    byteio::PutU32(b + 28, static_cast<uint32_t>(h.yResolution));
    byteio::PutU32(b + 32, h.colorsUsed);
    byteio::PutU32(b + 36, h.colorsImportant);
}

}  // namespace

CDIB::CDIB() {
    Create(16, 16);
}

CDIB::~CDIB() {
    FreeImage();
}

void CDIB::FreeImage() {
    delete m_pInfo;
    m_pInfo = nullptr;
    // Borrowed pixels are only forgotten, not deleted. Clearing the pointers makes a second call
    // harmless.
    if (m_bOwnsPixels) delete[] m_pPixels;
    m_pPixels = nullptr;
    m_pixelBytes = 0;
}

void CDIB::Serialize(CArchive& archive) {
    // The serialised form of an image is its BMP byte stream at the file's position.
    if (archive.IsStoring()) {
        SaveStream(archive.file);
    } else {
        LoadStream(archive.file);
    }
}

int CDIB::Create(int width, int height) {
    // The old image goes first, so a failed Create leaves an empty object, for which the getters
    // report 0.
    FreeImage();
    int64_t bytes = PixelBytesFor(width, height);
    if (bytes < 0) return 0;
    m_pInfo = new (std::nothrow) DibInfo{};
    if (!m_pInfo) return 0;
    // At least one byte is allocated, so an image of zero area still has a non-null buffer. The
    // pixels are not initialised; the caller has to fill them.
    m_pPixels = new (std::nothrow) uint8_t[static_cast<size_t>(bytes) + (bytes == 0 ? 1 : 0)];
    if (!m_pPixels) {
        delete m_pInfo;
        m_pInfo = nullptr;
        return 0;
    }
    m_pixelBytes = static_cast<size_t>(bytes);
    DibHeader& h = m_pInfo->header;
    h = DibHeader{};
    h.width = width;
    h.height = height;
    for (int i = 0; i < 256; ++i) {
        uint8_t v = static_cast<uint8_t>(i);
        m_pInfo->colors[i] = DibColor{v, v, v, 0};
    }
    m_bOwnsPixels = 1;
    return 1;
}

int CDIB::LoadStream(std::istream& file) {
    int64_t start = 0;
    int64_t available = 0;
    // All offsets in the file header count from start, not from the beginning of the stream, so an
    // image can be read from the middle of a larger file.
    if (!byteio::Remaining(file, &start, &available)) return 0;

    uint8_t fileHeader[kFileHeaderBytes];
    if (!byteio::ReadExact(file, fileHeader, sizeof fileHeader)) return 0;
    if (byteio::GetU16(fileHeader) != kBmpType) return 0;
    uint32_t fileSize = byteio::GetU32(fileHeader + 2);
    uint32_t pixelOffset = byteio::GetU32(fileHeader + 10);

    // The old reader always took 40 bytes first, so a file too short for them fails even when a
    // core header would fit.
    uint8_t infoBytes[40];
    if (!byteio::ReadExact(file, infoBytes, sizeof infoBytes)) return 0;
    DibHeader header;
    bool core = false;
    uint32_t headerSize = byteio::GetU32(infoBytes);
    if (headerSize == 40) {
        header = ParseInfoHeader(infoBytes);
    } else if (headerSize == 12) {
        core = true;
        uint8_t coreBytes[12];
        // The 40-byte read ran past the 12-byte header into the colour table. Going back and
        // reading just 12 leaves the stream at the first colour entry.
        if (!byteio::SeekTo(file, start + kFileHeaderBytes)) return 0;
        if (!byteio::ReadExact(file, coreBytes, sizeof coreBytes)) return 0;
        header = DibHeader{};
        // The short header is turned into the 40-byte form, so the rest of the class knows one
        // layout. Its colorsUsed stays 0, and the colour count follows from the bit depth.
        header.headerSize = 40;
        header.width = byteio::GetU16(coreBytes + 4);
        header.height = byteio::GetU16(coreBytes + 6);
        header.planes = byteio::GetU16(coreBytes + 8);
        header.bitsPerPixel = byteio::GetU16(coreBytes + 10);
    } else {
        return 0;
    }

    // Hostile or unsupported headers are refused before anything is allocated: the data model
    // holds 256 colours at most, rows bottom first only, and pixels that lie inside the file.
    if (header.width < 0 || header.height < 0) return 0;
    if (PixelBytesFor(header.width, header.height) < 0) return 0;
    int colors = ColorCountOf(header);
    if (colors > 256) return 0;
    // Bytes beyond fileSize are allowed, as when another image follows; a file shorter than it
    // claims is not.
    if (static_cast<int64_t>(fileSize) > available) return 0;
    if (static_cast<int64_t>(pixelOffset) > available) return 0;
    // Keeps the unsigned subtraction below from wrapping round.
    if (fileSize < pixelOffset) return 0;
    // Taken from the file header, not from width and height: a 16 x 16 image with a full table has
    // 1334 - 1078 = 256. If it is too small for the dimensions, the load still succeeds, but
    // HasUsablePixels says no.
    size_t pixelBytes = fileSize - pixelOffset;

    DibInfo* info = new (std::nothrow) DibInfo{};
    if (!info) return 0;
    info->header = header;
    bool ok = true;
    if (core) {
        uint8_t entries[256 * 3];
        // Entries here are three bytes, blue, green, red, with no reserved byte. The earlier limit
        // of 256 colours keeps the read inside the array.
        ok = byteio::ReadExact(file, entries, static_cast<size_t>(colors) * 3);
        for (int i = 0; ok && i < colors; ++i) {
            info->colors[i] = DibColor{entries[i * 3], entries[i * 3 + 1], entries[i * 3 + 2], 0};
        }
    } else {
        // Entries on disk match DibColor byte for byte. Those past the file's count stay black
        // from the zeroed block.
        ok = byteio::ReadExact(file, info->colors, static_cast<size_t>(colors) * 4);
    }
    if (!ok) {
        delete info;
        return 0;
    }

    uint8_t* pixels = new (std::nothrow) uint8_t[pixelBytes + (pixelBytes == 0 ? 1 : 0)];
    if (!pixels) {
        delete info;
        return 0;
    }
    // The pixels are found by their offset, since the colour table need not end where they begin.
    // A successful read leaves the stream at start + fileSize.
    if (!byteio::SeekTo(file, start + pixelOffset) ||
        !byteio::ReadExact(file, pixels, pixelBytes)) {
        delete[] pixels;
        delete info;
        return 0;
    }

    // Nothing can fail from here on, so every earlier failure leaves the previous image as it was.
    FreeImage();
    m_pInfo = info;
    m_pPixels = pixels;
    m_pixelBytes = pixelBytes;
    m_bOwnsPixels = 1;
    return 1;
}

int CDIB::SaveStream(std::ostream& file) {
    if (!m_pInfo) return 0;
    // The length comes from the dimensions, so surplus bytes in the buffer are not written.
    int64_t bytes = PixelBytesFor(m_pInfo->header.width, m_pInfo->header.height);
    // Never write past our own buffer: an image with too few pixel bytes is not saved.
    if (bytes < 0 || static_cast<uint64_t>(bytes) > m_pixelBytes) return 0;
    if (bytes > static_cast<int64_t>(UINT32_MAX - kPixelOffset)) return 0;

    uint8_t fileHeader[kFileHeaderBytes] = {};
    byteio::PutU16(fileHeader, kBmpType);
    byteio::PutU32(fileHeader + 2, static_cast<uint32_t>(bytes) + kPixelOffset);
    byteio::PutU32(fileHeader + 10, kPixelOffset);
    if (!byteio::WriteAll(file, fileHeader, sizeof fileHeader)) return 0;

    // All 256 colour entries are written whatever colorsUsed says, which keeps the pixel offset
    // constant. A reader that takes fewer entries reaches the pixels through that offset.
    uint8_t info[sizeof(DibInfo)];
    PutInfoHeader(info, m_pInfo->header);
    std::memcpy(info + 40, m_pInfo->colors, sizeof m_pInfo->colors);
    if (!byteio::WriteAll(file, info, sizeof info)) return 0;

    if (!byteio::WriteAll(file, m_pPixels, static_cast<size_t>(bytes))) return 0;
    return 1;
}

int CDIB::LoadFile(const char* path, FileError* error) {
    return ReadFileAt(path, error, [this](std::istream& file) { return LoadStream(file); });
}

int CDIB::SaveFile(const char* path, FileError* error) {
    if (error) *error = FileError::kNone;
    if (!path || !*path) return FailWith(error, FileError::kOpen);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return FailWith(error, FileError::kOpen);
    int r = SaveStream(file);
    // Closing flushes the buffered bytes, so a write error may show only now; fail() must be asked
    // afterwards.
    file.close();
    return r && !file.fail() ? 1 : FailWith(error, FileError::kWrite);
}

int CDIB::GetWidth() const {
    return m_pInfo ? m_pInfo->header.width : 0;
}

int CDIB::GetHeight() const {
    return m_pInfo ? m_pInfo->header.height : 0;
}

// The qualified calls bypass any override of GetWidth or GetHeight, so the rectangle always
// describes the stored header.
void CDIB::GetRect(platform::Rect* out) const {
    if (!out) return;
    *out = platform::Rect{0, 0, CDIB::GetWidth(), CDIB::GetHeight()};
}

int CDIB::RowStride() const {
    if (!m_pInfo) return 0;
    int64_t stride = StrideFor(m_pInfo->header.width);
    return stride < 0 ? 0 : static_cast<int>(stride);
}

int CDIB::ColorCount() const {
    return m_pInfo ? ColorCountOf(m_pInfo->header) : 0;
}

bool CDIB::IsEightBit() const {
    return m_pInfo && m_pInfo->header.bitsPerPixel == 8;
}

bool CDIB::HasUsablePixels() const {
    if (!m_pInfo || !m_pPixels) return false;
    const DibHeader& h = m_pInfo->header;
    if (h.bitsPerPixel != 8 || h.compression != 0) return false;
    int64_t bytes = PixelBytesFor(h.width, h.height);
    // A longer buffer is accepted, a shorter one is not.
    return bytes >= 0 && static_cast<uint64_t>(bytes) <= m_pixelBytes;
}

const uint8_t* CDIB::PixelAddress(int x, int y) const {
    if (!HasUsablePixels()) return nullptr;
    const DibHeader& h = m_pInfo->header;
    if (x < 0 || y < 0 || x >= h.width || y >= h.height) return nullptr;
    // In a 16 x 16 image, (3, 0) lies at 3 + 15 * 16 = 243 and (3, 15) at 3.
    return m_pPixels + x + static_cast<size_t>(h.height - 1 - y) * RowStride();
}

uint8_t* CDIB::PixelAddress(int x, int y) {
    return const_cast<uint8_t*>(static_cast<const CDIB*>(this)->PixelAddress(x, y));
}

int CDIB::MapToPalette(CScenePalette* palette) {
    if (!palette || palette->GetEntryCount() == 0) return 0;
    if (!HasUsablePixels()) return 0;

    // The nearest colour is looked up once per index instead of once per pixel. The table must be
    // built from the old colours, before they are overwritten below.
    uint8_t map[256];
    bool same = true;
    for (int i = 0; i < 256; ++i) {
        const DibColor& c = m_pInfo->colors[i];
        int nearest = palette->GetNearestIndex(c.red, c.green, c.blue);
        // A negative answer from the palette falls back to index 0.
        map[i] = static_cast<uint8_t>(nearest < 0 ? 0 : nearest);
        same = same && map[i] == i;
    }
    // Every byte, row padding included; an image already in the palette's order stays as it is.
    if (!same) {
        size_t bytes =
            static_cast<size_t>(RowStride()) * static_cast<size_t>(GetInfo()->header.height);
        for (size_t i = 0; i < bytes; ++i) m_pPixels[i] = map[m_pPixels[i]];
    }

    PaletteEntry entries[256] = {};
    palette->GetPaletteEntries(0, 256, entries);
    for (int i = 0; i < 256; ++i) {
        m_pInfo->colors[i].red = entries[i].red;
        m_pInfo->colors[i].green = entries[i].green;
        m_pInfo->colors[i].blue = entries[i].blue;
    }
    // Makes ColorCount report the full table, even if the file had declared fewer colours.
    m_pInfo->header.colorsUsed = 256;
    return 1;
}

void CDIB::BlitTo(CDIB* target, int dx, int dy, int w, int h, int sx, int sy, ColorRef transparent,
                  int invert) {
    if (w <= 0 || h <= 0 || !target) return;
    if (!HasUsablePixels() || !target->HasUsablePixels()) return;

    // The game passes rectangles inside both images; anything else is cut to them rather than
    // written past a buffer.
    const int srcW = m_pInfo->header.width;
    const int srcH = m_pInfo->header.height;
    const int dstW = target->m_pInfo->header.width;
    const int dstH = target->m_pInfo->header.height;
    // 64-bit copies, so the clipping sums cannot overflow for extreme int arguments.
    int64_t x0 = sx, y0 = sy, x1 = dx, y1 = dy, cw = w, ch = h;
    // Cutting one side moves the other by the same amount, so pixels keep their places: sx = -3,
    // dx = 10, w = 20 becomes x0 = 0, x1 = 13, cw = 17.
    if (x0 < 0) {
        x1 -= x0;
        cw += x0;
        x0 = 0;
    }
    if (y0 < 0) {
        y1 -= y0;
        ch += y0;
        y0 = 0;
    }
    // Runs after the source cut, because that may already have raised x1. It can only increase x0,
    // so both starts end up non-negative.
    if (x1 < 0) {
        x0 -= x1;
        cw += x1;
        x1 = 0;
    }
    if (y1 < 0) {
        y0 -= y1;
        ch += y1;
        y1 = 0;
    }
    // With both starts settled, the size is limited by what is left to the right and below in
    // either image.
    cw = std::min({cw, srcW - x0, dstW - x1});
    ch = std::min({ch, srcH - y0, dstH - y1});
    if (cw <= 0 || ch <= 0) return;

    const size_t srcStride = static_cast<size_t>(RowStride());
    const size_t dstStride = static_cast<size_t>(target->RowStride());
    // The lowest row of the rectangle comes first in memory.
    const uint8_t* src = m_pPixels + x0 + static_cast<size_t>(srcH - y0 - ch) * srcStride;
    // With a target 480 high, y1 = 10 and ch = 20, this is memory row 450, the rectangle's bottom
    // line. Both pointers then climb the picture together.
    uint8_t* dst = target->m_pPixels + x1 + static_cast<size_t>(dstH - y1 - ch) * dstStride;
    const size_t width = static_cast<size_t>(cw);

    // Compared as a whole value before the key is cut out: its low byte alone would read as index
    // 255.
    if (transparent == kNoTransparency) {
        for (int64_t row = 0; row < ch; ++row, src += srcStride, dst += dstStride) {
            if (!invert) {
                // memmove, because target may be this same image and the two spans of a row may
                // overlap.
                std::memmove(dst, src, width);
            } else {
                for (size_t i = 0; i < width; ++i) dst[i] = static_cast<uint8_t>(255 - src[i]);
            }
        }
        return;
    }
    // PaletteIndex(5) is 0x01000005 and gives key 5; the upper bytes play no part.
    const uint8_t key = static_cast<uint8_t>(transparent & 0xFF);
    for (int64_t row = 0; row < ch; ++row, src += srcStride, dst += dstStride)
        BlitKeyedRow(src, dst, width, key, invert != 0);
}
