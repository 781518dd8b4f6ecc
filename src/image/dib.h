#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "image/file_error.h"
#include "platform/geometry.h"

class CScenePalette;

// The 40-byte bitmap header as the BMP format stores it (little-endian on disk).
struct DibHeader {
    uint32_t headerSize = 40;
    int32_t width = 0;
    int32_t height = 0;  // positive: rows stored bottom row first
    uint16_t planes = 1;
    uint16_t bitsPerPixel = 8;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    int32_t xResolution = 0;
    int32_t yResolution = 0;
    uint32_t colorsUsed = 0;  // 0 = the default for the bit depth
    uint32_t colorsImportant = 0;
};
static_assert(sizeof(DibHeader) == 40);

// One colour-table entry, stored blue, green, red, reserved.
struct DibColor {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;
};
static_assert(sizeof(DibColor) == 4);

// The info block: always the header and room for all 256 colour entries (1064 bytes).
struct DibInfo {
    DibHeader header;
    DibColor colors[256];
};
static_assert(sizeof(DibInfo) == 1064);

// The old framework's archive, reduced to what the images need: the open file and the direction.
struct CArchive {
    std::iostream& file;
    bool storing;
    bool IsStoring() const { return storing; }
};

// COLORREF: 0x00bbggrr, or 0x01000000 | index for a palette index.
using ColorRef = uint32_t;
constexpr ColorRef kNoTransparency = 0xFFFFFFFFu;  // the old -1: nothing is skipped
constexpr ColorRef PaletteIndex(int index) {
    return 0x01000000u | (static_cast<uint32_t>(index) & 0xFFu);
}

// The one picture type of the game: 8 bits per pixel, bottom-up rows padded to 4 bytes,
// a 256-entry colour table. Loaded from and saved to ordinary BMP files.
class CDIB {
  public:
    CDIB();  // a 16 x 16 image with a grey-ramp colour table
    virtual ~CDIB();
    CDIB(const CDIB&) = delete;
    CDIB& operator=(const CDIB&) = delete;

    virtual void Serialize(CArchive& archive);

    // Opens and reads the file at path (already located). A null or empty path fails. error, when
    // given, tells why a load failed.
    virtual int LoadFile(const char* path, FileError* error = nullptr);
    // Reads one BMP image starting at the stream's current position.
    virtual int LoadStream(std::istream& file);
    virtual int SaveStream(std::ostream& file);
    // Writes path as given; a null or empty path fails.
    virtual int SaveFile(const char* path, FileError* error = nullptr);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    // Remaps every pixel onto palette (nearest colour) and takes the palette's colours as the
    // colour table. 0 without a palette, or when the image has no usable pixels.
    virtual int MapToPalette(CScenePalette* palette);
    virtual void GetRect(platform::Rect* out) const;  // (0, 0, width, height)
    // Copies the w x h rectangle at (sx, sy) to (dx, dy) of target. transparent: kNoTransparency,
    // or a colour whose low byte is the index that is skipped. invert writes 255 - s.
    virtual void BlitTo(CDIB* target, int dx, int dy, int w, int h, int sx, int sy,
                        ColorRef transparent, int invert);

    int Create(int width, int height);
    // Null outside the image or when the image has no usable pixels.
    uint8_t* PixelAddress(int x, int y);
    const uint8_t* PixelAddress(int x, int y) const;
    int RowStride() const;  // ((width * 8 + 31) / 32) * 4
    int ColorCount() const;
    DibColor* ColorTable() { return m_pInfo ? m_pInfo->colors : nullptr; }
    const DibColor* ColorTable() const { return m_pInfo ? m_pInfo->colors : nullptr; }
    DibInfo* GetInfo() { return m_pInfo; }
    const DibInfo* GetInfo() const { return m_pInfo; }
    uint8_t* GetPixels() { return m_pPixels; }
    const uint8_t* GetPixels() const { return m_pPixels; }
    size_t GetPixelBytes() const { return m_pixelBytes; }

    // True when the pixel operations may touch the image: 8 bits per pixel, uncompressed, and a
    // pixel buffer of at least RowStride() x height bytes. Loaders that remap refuse the rest.
    bool HasUsablePixels() const;
    bool IsEightBit() const;

    // The image's own rectangle, through the virtual GetRect.
    platform::Rect Bounds() const {
        platform::Rect r;
        GetRect(&r);
        return r;
    }

  protected:
    void FreeImage();

    DibInfo* m_pInfo = nullptr;
    uint8_t* m_pPixels = nullptr;
    int32_t m_bOwnsPixels = 0;
    size_t m_pixelBytes = 0;  // length of m_pPixels (ours: the old code trusted the header)
};
