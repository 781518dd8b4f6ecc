// Feeds arbitrary bytes to the RIFF palette reader; an accepted palette is written back and read
// again, and must come back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "image/scene_palette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CScenePalette palette;
    if (!palette.LoadStream(in)) return 0;
    palette.GetNearestIndex(data[0 % size], 0x80, 0xFF);
    platform::Rgb rgb[256];
    palette.GetEntries(rgb);

    std::stringstream stream;
    if (!palette.SaveStream(stream)) std::abort();
    CScenePalette back;
    if (!back.LoadStream(stream) || back.GetEntryCount() != palette.GetEntryCount()) std::abort();
    std::vector<PaletteEntry> a(palette.GetEntryCount()), b(back.GetEntryCount());
    palette.GetPaletteEntries(0, palette.GetEntryCount(), a.data());
    back.GetPaletteEntries(0, back.GetEntryCount(), b.data());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue ||
            a[i].flags != b[i].flags)
            std::abort();
    }
    return 0;
}
