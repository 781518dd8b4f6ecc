// dodoree-data sheet DIR OUT.png [TEXT]: a contact sheet of every cell of every picture of the
// tree (or of those whose path contains TEXT), each labelled with its file and cell, so the whole
// tree can be looked over at once. See-through pixels show as a grey check pattern.

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "commands.h"
#include "image/dib.h"
#include "manifest/manifest.h"
#include "platform/system.h"
#include "platform/text_renderer.h"

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kTileWidth = 160, kTileHeight = 120, kLabelHeight = 14, kGap = 4;

// Pixels are packed, three bytes each, row after row without padding; rgb must be sized to width *
// height * 3 before Put is called.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    void Put(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        // Drawing outside the sheet is dropped, so callers needn't clip.
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        p[0] = r, p[1] = g, p[2] = b;
    }
};

// One cell of one picture. RunSheet needs the number of these to fix the sheet's height before it
// loads a picture.
struct Tile {
    const manifest::Entry* entry;
    int cell;
};

std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool WritePng(const std::string& file, const Image& image) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, which then returns non-zero; ok
    // becomes false and the cleanup below still runs.
    bool ok = png && info && !setjmp(png_jmpbuf(png));
    if (ok) {
        png_init_io(png, out);
        png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < image.height; ++y) {
            png_write_row(png, &image.rgb[size_t(y) * image.width * 3]);
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return ok;
}

// One cell scaled down (never up) to fit the tile, centred, key pixels as a check pattern.
void DrawCell(Image& sheet, int tx, int ty, const CDIB& dib, const manifest::Entry& e, int cell) {
    // Cells are stacked from top to bottom in equal heights. RunSheet draws only pictures with at
    // least one row per cell, so this is never 0.
    int cellHeight = dib.GetHeight() / e.cells;
    // The tightest limit wins: a 320x60 cell gives min(1, 0.5, 2) = 0.5 and is drawn 160x30, 45
    // pixels down its tile.
    float scale =
        std::min({1.0f, float(kTileWidth) / dib.GetWidth(), float(kTileHeight) / cellHeight});
    int w = std::max(1, int(dib.GetWidth() * scale)), h = std::max(1, int(cellHeight * scale));
    int ox = tx + (kTileWidth - w) / 2, oy = ty + (kTileHeight - h) / 2;
    bool keyed = e.transparency != manifest::Transparency::Opaque;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Takes the nearest source pixel; the min keeps rounding in the division from stepping
            // past the cell's last column or row.
            int sx = std::min(dib.GetWidth() - 1, int(x / scale));
            int sy = cell * cellHeight + std::min(cellHeight - 1, int(y / scale));
            uint8_t index = *dib.PixelAddress(sx, sy);
            // Index 255 is see-through only in pictures the manifest doesn't call opaque; in the
            // others it is drawn in its own colour.
            if (keyed && index == 255) {
                // Squares of 6 pixels, alternately 170 and 200: x = 7, y = 0 gives 1 + 0, odd, so
                // 200.
                uint8_t g = ((x / 6 + y / 6) & 1) ? 200 : 170;
                sheet.Put(ox + x, oy + y, g, g, g);
            } else {
                const DibColor& c = dib.ColorTable()[index];
                sheet.Put(ox + x, oy + y, c.red, c.green, c.blue);
            }
        }
    }
}

void DrawLabel(Image& sheet, int x, int y, const std::string& text) {
    platform::TextBitmap bitmap;
    // A label that can't be rendered is left out and the sheet goes on without it.
    if (!platform::TextRenderer::Default().RenderLine(text, kLabelHeight - 2, &bitmap)) return;
    for (int yy = 0; yy < bitmap.height; ++yy) {
        // Cut at the tile's width so that a long name doesn't run into the next column.
        for (int xx = 0; xx < std::min(bitmap.width, kTileWidth); ++xx) {
            int a = bitmap.coverage[size_t(yy) * bitmap.width + xx];
            // Black text over the sheet's white ground: coverage 255 gives 0, coverage 100 gives
            // 155, and pixels without coverage stay untouched.
            uint8_t v = uint8_t(255 - a);
            if (a) sheet.Put(x + xx, y + yy, v, v, v);
        }
    }
}

}  // namespace

// Works in two passes: the first picks the manifest's pictures and counts their cells, the second
// loads and draws them in the same order. Returns 2 for wrong arguments, 1 when no picture is
// found or the PNG can't be written.
int RunSheet(const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: dodoree-data sheet DIR OUT.png [TEXT]\n");
        return 2;
    }
    std::string root = args[0];
    // An empty filter is found in every path, so leaving out TEXT selects all pictures.
    std::string filter = args.size() == 3 ? Upper(args[2]) : "";
    std::vector<std::pair<const manifest::Entry*, std::string>> pictures;
    std::vector<Tile> tiles;
    for (const manifest::Entry& e : manifest::Entries()) {
        if (e.kind != manifest::Kind::Bmp || Upper(e.path).find(filter) == std::string::npos)
            continue;
        std::string file = platform::ResolveDataPath(root, e.path);
        // Files not found under DIR are looked for in its parent directory; those in neither place
        // are skipped.
        if (file.empty()) file = platform::ResolveDataPath(root + "/..", e.path);
        if (file.empty()) continue;
        pictures.emplace_back(&e, file);
        for (int c = 0; c < e.cells; ++c) tiles.push_back({&e, c});
    }
    if (tiles.empty()) {
        std::fprintf(stderr, "sheet: no pictures found under %s\n", root.c_str());
        return 1;
    }
    const int columns = kSheetWidth / (kTileWidth + kGap);
    // Rounded up: with 1600 / 164 = 9 columns, 10 tiles need (10 + 8) / 9 = 2 rows.
    const int rows = int((tiles.size() + columns - 1) / columns);
    Image sheet;
    sheet.width = kSheetWidth;
    sheet.height = rows * (kTileHeight + kLabelHeight + kGap);
    sheet.rgb.assign(size_t(sheet.width) * sheet.height * 3, 255);

    size_t tile = 0;
    for (auto& [entry, file] : pictures) {
        std::ifstream in(file, std::ios::binary);
        CDIB dib;
        // DrawCell reads one byte per pixel as a colour index, hence the eight-bit test. A picture
        // that fails here still takes up its tiles, blank but labelled, so it shows on the sheet.
        bool ok = dib.LoadStream(in) && dib.IsEightBit() && dib.HasUsablePixels() &&
                  dib.GetHeight() >= entry->cells;
        // Manifest paths use backslashes; without one, npos + 1 wraps to 0 and the whole path is
        // the name.
        std::string name = entry->path.substr(entry->path.find_last_of('\\') + 1);
        for (int c = 0; c < entry->cells; ++c, ++tile) {
            int x = int(tile % columns) * (kTileWidth + kGap);
            int y = int(tile / columns) * (kTileHeight + kLabelHeight + kGap);
            if (ok) DrawCell(sheet, x, y, dib, *entry, c);
            DrawLabel(sheet, x, y + kTileHeight,
                      entry->cells > 1 ? name + " #" + std::to_string(c) : name);
        }
    }
    if (!WritePng(args[1], sheet)) {
        std::fprintf(stderr, "sheet: cannot write %s\n", args[1].c_str());
        return 1;
    }
    std::printf("sheet: %zu cells of %zu pictures in %s\n", tiles.size(), pictures.size(),
                args[1].c_str());
    return 0;
}
