/*
 * Turns a line of UTF-8 text into a bitmap of coverage values and mixes such a bitmap into 32-bit
 * pixels. A renderer asks fontconfig for one font file when it is built, then opens an SDL_ttf
 * face for each pixel height as it is first needed and keeps it until the renderer is destroyed.
 * RenderLine stores only the alpha of the text; the colour comes in later through BlendText, so
 * one bitmap can be laid down in several inks.
 */
#include "platform/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace platform {

void BlendText(uint32_t* pixels, int width, int height, const TextBitmap& text, int left, int top,
               uint32_t ink) {
    // The loops below index coverage by width and height, so a bitmap with too few bytes for its
    // stated size is not drawn at all.
    if (text.coverage.size() < static_cast<size_t>(text.width) * text.height) return;
    const auto mix = [](uint32_t under, uint32_t over, int coverage) {
        const auto channel = [&](int shift) {
            const int a = static_cast<int>((under >> shift) & 0xFF);
            const int b = static_cast<int>((over >> shift) & 0xFF);
            // Signed arithmetic lets a channel move either way: from 100 to 200 at coverage 128
            // gives 100 + 12800 / 255 = 150. Coverage 0 keeps the old value and 255 gives exactly
            // the ink.
            return static_cast<uint32_t>(a + (b - a) * coverage / 255) << shift;
        };
        return 0xFF000000u | channel(16) | channel(8) | channel(0);
    };
    for (int ty = 0; ty < text.height; ++ty) {
        const int y = top + ty;
        if (y < 0 || y >= height) continue;
        for (int tx = 0; tx < text.width; ++tx) {
            const int x = left + tx;
            if (x < 0 || x >= width) continue;
            uint32_t& p = pixels[static_cast<size_t>(y) * width + x];
            p = mix(p, ink, text.coverage[static_cast<size_t>(ty) * text.width + tx]);
        }
    }
}

namespace {

// The largest point size whose line height fits in pixelHeight (line height grows with it).
void FitPointSize(TTF_Font* font, int pixelHeight) {
    // Size 1 is the floor and is accepted without being measured. mid rounds up so that low = mid
    // always advances: with low 4 and high 5, rounding down would try 4 forever.
    int low = 1, high = pixelHeight * 2;
    while (low < high) {
        int mid = (low + high + 1) / 2;
        TTF_SetFontSize(font, mid);
        if (TTF_FontHeight(font) <= pixelHeight) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    // The last size tried may have been one that was too tall, so the winner is set again.
    TTF_SetFontSize(font, low);
}

}  // namespace

std::string FindFontFile(const std::string& family, const std::string& style) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty())
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    // Korean coverage decides between fallbacks.
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ko"));
    // FcFontMatch expects both substitutions to have been made: the first applies the configured
    // rules, such as family aliases, and the second fills in what the pattern leaves unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    // path points into match, so the text is copied before match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        file = reinterpret_cast<const char*>(path);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

struct TextRenderer::Fonts {
    bool ttfStarted = false;
    std::map<int, TTF_Font*> byPixelHeight;

    ~Fonts() {
        for (auto& [height, font] : byPixelHeight) {
            if (font) TTF_CloseFont(font);
        }
        // Comes after the faces are closed, as they need the library running, and only balances a
        // TTF_Init that succeeded.
        if (ttfStarted) TTF_Quit();
    }

    // The face at a pixel height, opened the first time it is asked for; null when it cannot be.
    TTF_Font* At(const std::string& file, int pixelHeight) {
        if (!ttfStarted || pixelHeight <= 0) return nullptr;
        // A failed open stays in the map as null, so it is not tried again at that height.
        auto [slot, isNew] = byPixelHeight.try_emplace(pixelHeight, nullptr);
        if (isNew) {
            slot->second = TTF_OpenFont(file.c_str(), pixelHeight);
            if (slot->second) FitPointSize(slot->second, pixelHeight);
        }
        return slot->second;
    }
};

TextRenderer::TextRenderer(std::string family)
    : family_(std::move(family)), fonts_(std::make_unique<Fonts>()) {
    // Without a font file SDL_ttf is not started; At then returns null for every height, which
    // makes RenderLine return false and Covers return true.
    fontFile_ = FindFontFile(family_);
    if (!fontFile_.empty()) fonts_->ttfStarted = TTF_Init() == 0;
}

// Defined here because unique_ptr can only delete Fonts where the struct is complete.
TextRenderer::~TextRenderer() = default;

TextRenderer& TextRenderer::Default() {
    static TextRenderer renderer("NanumGothicCoding");
    return renderer;
}

bool TextRenderer::Covers(uint32_t codePoint) {
    constexpr int kAnyHeight = 16;  // the face's character map is the same at every size
    TTF_Font* font = fonts_->At(fontFile_, kAnyHeight);
    return font == nullptr || TTF_GlyphIsProvided32(font, codePoint) != 0;
}

bool TextRenderer::RenderLine(const std::string& utf8, int pixelHeight, TextBitmap* out) {
    if (utf8.empty()) return false;
    TTF_Font* font = fonts_->At(fontFile_, pixelHeight);
    if (!font) return false;

    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    // In this format alpha is the top byte of each 32-bit pixel, which the shift by 24 below
    // relies on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return false;

    // The line sits centred in a bitmap of exactly the height asked for.
    out->width = argb->w;
    out->height = pixelHeight;
    out->coverage.assign(static_cast<size_t>(out->width) * pixelHeight, 0);
    // For a height of 20 and a surface 15 rows high, top is 2 and all 15 rows fit, leaving 2 blank
    // rows above and 3 below. A taller surface starts at row 0 and loses its bottom rows.
    int top = std::max(0, (pixelHeight - argb->h) / 2);
    int rows = std::min(argb->h, pixelHeight - top);
    for (int y = 0; y < rows; ++y) {
        // Rows are stepped by pitch in bytes, since a surface may pad its rows beyond width * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
        uint8_t* dst = &out->coverage[static_cast<size_t>(top + y) * out->width];
        for (int x = 0; x < argb->w; ++x) dst[x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace platform
