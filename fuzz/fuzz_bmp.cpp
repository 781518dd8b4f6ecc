// Feeds arbitrary bytes to the BMP reader, then runs the pixel operations on whatever it accepts:
// nothing may read or write outside the file or the buffers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "image/dib.h"
#include "image/phased_sprite.h"
#include "image/scene_palette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CPhasedSprite image;
    if (!image.LoadStream(in)) return 0;

    image.ColorCount();
    image.PixelAddress(0, 0);
    image.PixelAddress(image.GetWidth() - 1, image.GetHeight() - 1);
    // The first two colours of the picture's own table stand for the scene palette: a full
    // palette of its 256 (with its exact-colour index, and up to 65,536 distance steps to map
    // onto it) held the target to a hundred runs a second, and reaches no code that two do not.
    PaletteEntry first[2];
    const int colours = image.ColorTable() ? std::min(image.ColorCount(), 2) : 0;
    for (int i = 0; i < colours; ++i) {
        const DibColor& c = image.ColorTable()[i];
        first[i] = PaletteEntry{c.red, c.green, c.blue, 0};
    }
    CScenePalette palette;
    if (colours > 0 && palette.CreatePalette(first, colours) && image.HasUsablePixels() &&
        static_cast<int64_t>(image.GetWidth()) * image.GetHeight() <= (1 << 20)) {
        image.MapToPalette(&palette);
        image.SetRowCount(3);
        image.SetColumnCount(2);
        image.NextPhase();
        image.HitTest(1, 1);
        CDIB target;
        if (target.Create(64, 48)) {
            platform::Rect clip{0, 0, 64, 48};
            image.Render(&target, &clip);
            image.BlitTo(&target, 0, 0, image.GetImageWidth(), image.GetImageHeight(), 0, 0,
                         PaletteIndex(3), 1);
        }
        std::ostringstream out;
        image.SaveStream(out);
    }
    return 0;
}
