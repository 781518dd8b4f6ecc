#pragma once

// Korean text on the palette, anti-aliased, in the game's rounded faces.
//
// How to use it: choose a face and size in a `TextStyle` and draw a line or a block:
//
//   kit::TextStyle style{kit::Face::Button, 22, kit::kInk};
//   kit::DrawTextCentred(s, {0, 0, 120, 44}, "불러오기", style);
//
// Faces: Title and Button are NanumSquareRound (extra bold and bold), Body and BodyBold are
// NanumBarunGothic for explanations. `halo` draws a soft border of another colour around the
// letters (for text over pictures); text over the key colour should always have one. Lines in
// a block are split at '\n' and, when `DrawParagraph` is used, wrapped at spaces to the width.
// Safe to call from several threads (the font engine is used under one lock).

#include <string>
#include <vector>

#include "kit/canvas.h"

namespace kit {

enum class Face { Title, Button, Body, BodyBold };

struct TextStyle {
    Face face = Face::Button;
    int size = 20;  // pixels per em
    uint8_t color = kInk;
    int halo = -1;  // palette index of the border, or -1 for none
    int haloWidth = 2;
};

// One rendered line: coverage 0..255, `width` x `height`, the baseline `ascent` rows down.
struct TextImage {
    int width = 0;
    int height = 0;
    int ascent = 0;
    std::vector<uint8_t> coverage;
};

// Empty (width 0) when the face cannot be found or the text is empty.
TextImage RenderLine(const std::string& utf8, const TextStyle& style);
int TextWidth(const std::string& utf8, const TextStyle& style);
// Height of one line of the style.
int LineHeight(const TextStyle& style);

// Draws one line with its top-left corner at (x, y).
void DrawText(Surface& s, int x, int y, const std::string& utf8, const TextStyle& style);
// Draws lines (split at '\n') centred in the box, both ways.
void DrawTextCentred(Surface& s, Box box, const std::string& utf8, const TextStyle& style,
                     int lineGap = 4);
// Wraps at spaces to the box's width; lines start at the box's left (or are centred) from its top.
void DrawParagraph(Surface& s, Box box, const std::string& utf8, const TextStyle& style,
                   bool centred = false, int lineGap = 6);
std::vector<std::string> WrapText(const std::string& utf8, const TextStyle& style, int width);

}  // namespace kit
