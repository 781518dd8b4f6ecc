#pragma once

#include <cstdint>
#include <iosfwd>
#include <unordered_map>
#include <vector>

#include "image/dib.h"
#include "platform/screen.h"

// One entry of the palette record: red, green, blue, flags.
struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
};
static_assert(sizeof(PaletteEntry) == 4);

constexpr uint16_t kPaletteVersion = 0x0300;

// The scene palette: the colours of the background's colour table, in the same order. The view
// owns it, presents through it and gives it to every image that joins the scene.
class CScenePalette {
  public:
    CScenePalette() = default;
    virtual ~CScenePalette();
    CScenePalette(const CScenePalette&) = delete;
    CScenePalette& operator=(const CScenePalette&) = delete;

    // Entry i = (red, green, blue of colour-table entry i, flags 0) for the image's ColorCount()
    // entries; 0 when the image has no colour entries.
    int CreateFromImage(const CDIB* image);
    // The platform's CreatePalette: takes count entries (1..65535); 0 when count is out of range.
    int CreatePalette(const PaletteEntry* entries, int count);
    void DeletePalette();
    int GetEntryCount() const;
    // Nothing to adopt on a palette display; returns 0 and changes nothing.
    int AdoptStaticColors();

    // Reads a RIFF palette file at path, as given (no data-file locator). Null or empty fails;
    // error, when given, tells why.
    int LoadFile(const char* path, FileError* error = nullptr);
    // Reads a RIFF "PAL " form starting at the stream's current position.
    int LoadStream(std::istream& file);
    int SaveStream(std::ostream& file);

    // The platform's GetPaletteEntries: copies up to count entries from start; returns how many.
    int GetPaletteEntries(int start, int count, PaletteEntry* out) const;
    // All 256 entries for presentation; entries beyond GetEntryCount() are black.
    void GetEntries(platform::Rgb out[256]) const;
    // The index of the entry nearest to the colour (smallest squared RGB distance, lowest index
    // on ties); -1 when the palette is empty.
    int GetNearestIndex(uint8_t red, uint8_t green, uint8_t blue) const;
    // The same for a COLORREF 0x00bbggrr (the platform's GetNearestPaletteIndex).
    int GetNearestPaletteIndex(ColorRef color) const;

  private:
    static uint32_t Key(uint8_t red, uint8_t green, uint8_t blue) {
        return uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
    }

    std::vector<PaletteEntry> m_entries;  // empty: no palette
    // Each colour the palette holds, with the lowest index holding it: an image drawn in the
    // scene's own colours maps without a search.
    std::unordered_map<uint32_t, int> m_exactIndex;
};
