#pragma once

// The list of every file the game reads from its data tree, with what the game relies on for
// each picture. The generator makes exactly these files; `dodoree-data check` expects exactly
// these. Paths are spelt as the game spells them, backslashes and all, under one top folder
// "Data"; the game resolves them case-insensitively.

#include <string>
#include <string_view>
#include <vector>

namespace manifest {

enum class Kind { Bmp, Wav, Bsq, Avi };

// How the game finds the see-through pixels of a picture.
enum class Transparency {
    Opaque,    // backgrounds, animation frames, wallpapers: every pixel shows
    TopLeft,   // sprite sheets: the colour of pixel (0, 0) is see-through, and only that
    Fixed255,  // overlays drawn with the fixed index: palette entry 255 is see-through
};

struct Entry {
    std::string path;  // "Data\\Common\\Finish.bmp"
    Kind kind = Kind::Bmp;
    // Pictures: one column of `cells` cells of cellWidth x cellHeight. Movies: the frame size.
    int cellWidth = 0;
    int cellHeight = 0;
    int cells = 1;
    Transparency transparency = Transparency::Opaque;

    int Width() const { return cellWidth; }
    int Height() const { return cellHeight * cells; }
    // The path below the tree's parent with slashes: "Data/Common/Finish.bmp".
    std::string FilePath() const;
};

// Every file, each path once, in a fixed order.
const std::vector<Entry>& Entries();

// The entry of a path (compared without regard to case or separator), or null.
const Entry* Find(std::string_view path);

const char* KindName(Kind kind);

// How many phrase sounds ("Data\Scene2\SoundSource\A\1.Wav" ...) each letter A..Z has.
inline constexpr int kPhraseSounds[26] = {6, 7, 5, 5, 4, 7, 5, 5, 3, 6, 7, 5, 6,
                                          4, 5, 7, 5, 5, 4, 6, 6, 5, 8, 4, 6, 5};

}  // namespace manifest
