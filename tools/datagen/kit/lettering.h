#pragma once

// Big cheerful lettering for result pictures, digits and titles: a thick ink outline, a fill
// that runs from one colour at the top of the letters to another at the bottom, a shine on the
// upper half and an optional drop shadow.
//
//   kit::Lettering style{kit::Face::Title, 80, kit::Shade(kit::Hue::Yellow, 12),
//                        kit::Shade(kit::Hue::Orange, 9)};
//   kit::DrawLettering(s, {0, 0, 396, 90}, "Finish!", style);

#include <string>

#include "kit/canvas.h"
#include "kit/text.h"

namespace kit {

struct Lettering {
    Face face = Face::Title;
    int size = 60;
    uint8_t top = kWhite;
    uint8_t bottom = kWhite;
    uint8_t outline = kInk;
    int outlineWidth = 4;
    int shadow = -1;  // palette index of a drop shadow below right, or -1
    int shadowOffset = 4;
};

// Centred in the box both ways.
void DrawLettering(Surface& s, Box box, const std::string& utf8, const Lettering& style);
// Width and height the lettering takes, outline and shadow included.
Box LetteringSize(const std::string& utf8, const Lettering& style);

}  // namespace kit
