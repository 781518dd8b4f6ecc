/*
 * Decodes movies without sound or screen to give tests the expected pictures. PictureInPalette
 * steps the decoder to one picture and sends its 256 colours through NearestColour, so its result
 * is in the scene palette's colours and not the movie's own.
 */
#include "support/movie_pictures.h"

#include "image/scene_palette.h"
#include "platform/movie_decoder.h"

// Counting stops at the first step that is not a frame, whatever the reason; a file that opens but
// yields no picture gives 0, not -1.
int DecodablePictures(const std::string& path) {
    auto decoder = platform::MovieDecoder::Open(path, nullptr);
    if (decoder == nullptr) return -1;
    platform::MovieFrame frame;
    int count = 0;
    while (decoder->Next(&frame) == platform::MovieDecoder::Step::kFrame) ++count;
    return count;
}

uint32_t NearestColour(const CScenePalette& palette, uint32_t rgb) {
    platform::Rgb scene[256];
    palette.GetEntries(scene);
    const int nearest = palette.GetNearestIndex(
        static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
    // A negative index falls back to entry 0, which keeps the array access in range.
    const platform::Rgb& s = scene[nearest < 0 ? 0 : nearest];
    return (uint32_t{s.r} << 16) | (uint32_t{s.g} << 8) | s.b;
}

std::vector<uint32_t> PictureInPalette(const std::string& path, int index,
                                       const CScenePalette& palette, int* width) {
    auto decoder = platform::MovieDecoder::Open(path, nullptr);
    // On the empty returns, here and in the loop below, *width stays untouched.
    if (decoder == nullptr) return {};
    platform::MovieFrame frame;
    // Pictures are reached by decoding forward: index 3 takes four calls of Next, and frame keeps
    // the last one.
    for (int k = 0; k <= index; ++k) {
        if (decoder->Next(&frame) != platform::MovieDecoder::Step::kFrame) return {};
    }
    // The frame's 256 colours once, then every pixel through them.
    uint32_t shown[256];
    for (int i = 0; i < 256; ++i) {
        const platform::Rgb& c = frame.palette[i];
        shown[i] = NearestColour(palette, (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
    }
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(frame.width) * frame.height);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) pixels.push_back(shown[frame.Row(y)[x]]);
    }
    *width = frame.width;
    return pixels;
}
