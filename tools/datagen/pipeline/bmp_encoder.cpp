/*
 * Copies a canvas of palette indices into a CDIB, which writes the file's bytes, and checks a
 * canvas against its manifest entry's transparency. The check compares palette indices, not
 * colours, and needs no encoding first.
 */
#include "pipeline/bmp_encoder.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "image/dib.h"
#include "kit/palette.h"

namespace datagen {

Bytes EncodeBmp(const kit::Canvas& canvas) {
    CDIB dib;
    dib.Create(canvas.Width(), canvas.Height());
    const auto& palette = kit::MasterPalette();
    DibColor* table = dib.ColorTable();
    for (int i = 0; i < 256; ++i) table[i] = {palette[i].b, palette[i].g, palette[i].r, 0};
    // Rows may be padded, a width of 6 taking 8 bytes for instance. The copy below fills only the
    // canvas's width, so clearing first gives the padding a fixed value.
    std::fill(dib.GetPixels(), dib.GetPixels() + dib.GetPixelBytes(), uint8_t{0});
    for (int y = 0; y < canvas.Height(); ++y) {
        std::memcpy(dib.PixelAddress(0, y), &canvas.Pixels()[size_t(y) * canvas.Width()],
                    size_t(canvas.Width()));
    }
    std::ostringstream stream;
    dib.SaveStream(stream);
    const std::string bytes = stream.str();
    return Bytes(bytes.begin(), bytes.end());
}

bool CheckTransparencyRule(const manifest::Entry& entry, const kit::Canvas& canvas,
                           std::string* error) {
    using manifest::Transparency;
    const auto& pixels = canvas.Pixels();
    switch (entry.transparency) {
        case Transparency::Opaque:
            if (std::find(pixels.begin(), pixels.end(), kit::kKey) != pixels.end()) {
                *error = "an opaque picture shows the key colour";
                return false;
            }
            return true;
        case Transparency::TopLeft:
            // The empty test must come first, as it guards pixels[0]. An empty canvas fails here,
            // though it passes as opaque.
            if (pixels.empty() || pixels[0] != kit::kKey) {
                *error = "the top-left pixel of a sheet is not the key colour";
                return false;
            }
            return true;
        case Transparency::Fixed255:
            return true;
    }
    return true;
}

}  // namespace datagen
