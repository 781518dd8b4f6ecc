#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The font file fontconfig picks for a family (and style, such as "Bold"), preferring faces
// that cover Korean; "" when there is none.
std::string FindFontFile(const std::string& family, const std::string& style = "");

// One rendered line of text: anti-aliased coverage 0..255, rows top first.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// Lays a rendered line over 0xAARRGGBB pixels (width x height, rows top first) with its top-left
// corner at (left, top), mixing ink into what is there by the coverage; the parts outside the
// pixels are cut. The result is opaque.
void BlendText(uint32_t* pixels, int width, int height, const TextBitmap& text, int left, int top,
               uint32_t ink);

// Renders single lines of UTF-8 text in a font family found through fontconfig.
class TextRenderer {
  public:
    explicit TextRenderer(std::string family);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The face the game's labels and boxes use (NanumGothicCoding, Korean-capable).
    static TextRenderer& Default();

    // False when no font could be opened or the text is empty.
    bool RenderLine(const std::string& utf8, int pixelHeight, TextBitmap* out);
    // Whether the font has a glyph of its own for a code point (what it lacks it draws as an
    // empty box); true when no font could be opened, for then nothing can be told apart.
    bool Covers(uint32_t codePoint);
    // The path of the font file fontconfig picked, or "" when none.
    const std::string& FontFile() const { return fontFile_; }

  private:
    struct Fonts;
    std::string family_;
    std::string fontFile_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace platform
