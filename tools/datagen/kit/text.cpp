/*
 * Turns UTF-8 text into coverage masks with SDL_ttf and stamps them onto a palette surface, over a
 * soft halo if the style asks for one. A string goes to a cached font, then to a mask of alpha
 * values, then to pixel-by-pixel blending. The block functions split or wrap the text first, then
 * measure and draw it line by line. Measuring and rendering each take the same non-recursive lock,
 * so code already holding it must not call them. A font that cannot be opened yields no pixels
 * rather than an error.
 */
#include "kit/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/text_renderer.h"

namespace kit {
namespace {

struct FaceName {
    const char* family;
    const char* style;
};

FaceName NameOf(Face face) {
    switch (face) {
        case Face::Title:
            return {"NanumSquareRound", "ExtraBold"};
        case Face::Button:
            return {"NanumSquareRound", "Bold"};
        case Face::Body:
            return {"NanumBarunGothic", "Regular"};
        case Face::BodyBold:
            return {"NanumBarunGothic", "Bold"};
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return {"NanumSquareRound", "Bold"};
}

// The font engine is not thread-safe; every use goes through here under the lock.
class Fonts {
  public:
    static Fonts& Instance() {
        static Fonts fonts;
        return fonts;
    }
    std::mutex mutex;

    // The caller must hold the mutex, since this may change the map, and must not close the font,
    // which the map owns.
    TTF_Font* Get(Face face, int size) {
        auto key = std::make_pair(face, size);
        auto it = open_.find(key);
        if (it != open_.end()) return it->second;
        TTF_Font* font = nullptr;
        if (started_) {
            FaceName name = NameOf(face);
            std::string file = platform::FindFontFile(name.family, name.style);
            if (!file.empty()) font = TTF_OpenFont(file.c_str(), size);
        }
        // A failed open is stored as null too, so a missing face is looked up once per size and
        // not on every call.
        open_[key] = font;
        return font;
    }

  private:
    Fonts() { started_ = TTF_Init() == 0; }
    // Closed at exit, so that leak checks of the generator see nothing left behind.
    ~Fonts() {
        // Fonts have to be closed before TTF_Quit shuts the library down.
        for (auto& [key, font] : open_) {
            if (font) TTF_CloseFont(font);
        }
        if (started_) TTF_Quit();
    }
    bool started_ = false;
    std::map<std::pair<Face, int>, TTF_Font*> open_;
};

// Width stays 0 on each early return, and DrawText relies on that to draw nothing.
TextImage RenderBare(const std::string& utf8, Face face, int size) {
    TextImage image;
    Fonts& fonts = Fonts::Instance();
    std::lock_guard lock(fonts.mutex);
    TTF_Font* font = fonts.Get(face, size);
    if (!font || utf8.empty()) return image;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return image;
    // A fixed ARGB8888 layout puts the glyph's alpha in the top byte of each 32-bit pixel, where
    // the shift by 24 finds it.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return image;
    image.width = argb->w;
    image.height = argb->h;
    image.ascent = TTF_FontAscent(font);
    image.coverage.resize(size_t(image.width) * image.height);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + size_t(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            image.coverage[size_t(y) * image.width + x] = uint8_t(row[x] >> 24);
    }
    SDL_FreeSurface(argb);
    return image;
}

// Coverage grown by r pixels with a soft edge: the halo behind the letters. Each pixel takes the
// strongest neighbour within r + 1, weakened by its distance (a product never above the
// neighbour itself, so that the order of the neighbours cannot change the strongest).
std::vector<uint8_t> Dilate(const TextImage& t, int r, int* w, int* h) {
    *w = t.width + 2 * r;
    *h = t.height + 2 * r;
    const int reach = r + 1;
    struct Offset {
        int dx, dy;
        float fall;
    };
    // The weights are the same for every pixel, so they are worked out once. With r = 2, offset
    // (2, 0) keeps full strength, (2, 1) gets about 0.76, and (3, 0) gets 0 and is dropped.
    std::vector<Offset> offsets;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float fall = std::clamp(r + 1.0f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
            if (fall > 0) offsets.push_back({dx, dy, fall});
        }
    }
    // The coverage as fractions, framed by enough empty pixels that no neighbour falls outside.
    const int frame = r + reach, framedWidth = t.width + 2 * frame;
    std::vector<float> framed(size_t(framedWidth) * (t.height + 2 * frame), 0.0f);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) {
            framed[size_t(y + frame) * framedWidth + x + frame] =
                t.coverage[size_t(y) * t.width + x] / 255.0f;
        }
    }
    std::vector<uint8_t> out(size_t(*w) * *h, 0);
    std::vector<float> best(static_cast<size_t>(*w));
    for (int y = 0; y < *h; ++y) {
        std::fill(best.begin(), best.end(), 0.0f);
        for (const Offset& o : offsets) {
            // Output pixel (x, y) lies over source pixel (x - r, y - r), which is framed column x
            // + reach because frame is r + reach. Even an offset of reach to either side stays
            // within columns 0 to framedWidth - 1.
            const float* from = &framed[size_t(y + o.dy + reach) * framedWidth + o.dx + reach];
            for (int x = 0; x < *w; ++x)
                best[size_t(x)] = std::max(best[size_t(x)], from[x] * o.fall);
        }
        for (int x = 0; x < *w; ++x) {
            // The gain firms up the halo: a strongest value of 128 becomes 205, and from 160 up
            // the result is capped at 255.
            out[size_t(y) * *w + x] =
                uint8_t(std::lround(std::min(1.0f, best[size_t(x)] * 1.6f) * 255));
        }
    }
    return out;
}

void Stamp(Surface& s, int x, int y, const std::vector<uint8_t>& coverage, int w, int h,
           uint8_t color) {
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            int a = coverage[size_t(yy) * w + xx];
            if (a == 0 || !s.Contains(x + xx, y + yy)) continue;
            uint8_t& dst = s.At(x + xx, y + yy);
            // Blending with the key colour would leave a tinted fringe, so key pixels take the
            // colour whole from coverage 128 up and otherwise stay key.
            if (dst == kKey) {
                if (a >= 128) dst = color;
            } else {
                dst = Blend(dst, color, a / 255.0f);
            }
        }
    }
}

// An empty text gives no lines and a final '\n' adds none, but a blank line in between is kept.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TextImage RenderLine(const std::string& utf8, const TextStyle& style) {
    return RenderBare(utf8, style.face, style.size);
}

int TextWidth(const std::string& utf8, const TextStyle& style) {
    int w = 0;
    Fonts& fonts = Fonts::Instance();
    std::lock_guard lock(fonts.mutex);
    TTF_Font* font = fonts.Get(style.face, style.size);
    if (font && !utf8.empty()) TTF_SizeUTF8(font, utf8.c_str(), &w, nullptr);
    // The halo's two sides match the mask size from Dilate. They count even for empty text, so the
    // width can be non-zero when nothing is drawn.
    return w + (style.halo >= 0 ? 2 * style.haloWidth : 0);
}

int LineHeight(const TextStyle& style) {
    Fonts& fonts = Fonts::Instance();
    std::lock_guard lock(fonts.mutex);
    TTF_Font* font = fonts.Get(style.face, style.size);
    // Without a font the em size stands in, so block layout still has a line step.
    int h = font ? TTF_FontHeight(font) : style.size;
    return h + (style.halo >= 0 ? 2 * style.haloWidth : 0);
}

void DrawText(Surface& s, int x, int y, const std::string& utf8, const TextStyle& style) {
    TextImage t = RenderLine(utf8, style);
    if (t.width == 0) return;
    // The halo goes down first so that the letters' soft edges blend into it. Its mask is
    // haloWidth larger on each side, so the letters move in by that much to sit centred on it.
    if (style.halo >= 0) {
        int w = 0, h = 0;
        std::vector<uint8_t> halo = Dilate(t, style.haloWidth, &w, &h);
        Stamp(s, x, y, halo, w, h, static_cast<uint8_t>(style.halo));
        x += style.haloWidth;
        y += style.haloWidth;
    }
    Stamp(s, x, y, t.coverage, t.width, t.height, style.color);
}

void DrawTextCentred(Surface& s, Box box, const std::string& utf8, const TextStyle& style,
                     int lineGap) {
    std::vector<std::string> lines = SplitLines(utf8);
    int lineHeight = LineHeight(style);
    int total = int(lines.size()) * lineHeight + (int(lines.size()) - 1) * lineGap;
    // In a box 60 high, two lines of 20 with a gap of 4 total 44, so the first starts 8 down. A
    // block taller than the box spills over both ends.
    int y = box.y0 + (box.Height() - total) / 2;
    for (const std::string& line : lines) {
        int w = TextWidth(line, style);
        DrawText(s, box.x0 + (box.Width() - w) / 2, y, line, style);
        y += lineHeight + lineGap;
    }
}

std::vector<std::string> WrapText(const std::string& utf8, const TextStyle& style, int width) {
    std::vector<std::string> out;
    for (const std::string& paragraph : SplitLines(utf8)) {
        std::stringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            std::string candidate = line.empty() ? word : line + " " + word;
            // A word wider than the box stays whole on its own line; without the empty-line test a
            // blank line would be pushed before it.
            if (!line.empty() && TextWidth(candidate, style) > width) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // This also runs for a blank paragraph, whose empty line keeps the vertical space.
        out.push_back(line);
    }
    return out;
}

void DrawParagraph(Surface& s, Box box, const std::string& utf8, const TextStyle& style,
                   bool centred, int lineGap) {
    // Nothing stops at the box's bottom: long text runs on below it until the surface ends.
    int y = box.y0;
    for (const std::string& line : WrapText(utf8, style, box.Width())) {
        int x = centred ? box.x0 + (box.Width() - TextWidth(line, style)) / 2 : box.x0;
        DrawText(s, x, y, line, style);
        y += LineHeight(style) + lineGap;
    }
}

}  // namespace kit
