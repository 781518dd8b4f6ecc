/*
 * Draws buttons, cards and speech bubbles by layering shapes from back to front, so the order of
 * the calls decides what stays visible. DrawButton takes its face from ButtonFace and places
 * label, icon and star relative to it, so they sink with the face when it is pressed.
 */
#include "kit/widgets.h"

#include <algorithm>

#include "kit/sheet.h"

namespace kit {
namespace {

constexpr int kGlowMargin = 3;

// A tenth of the height, held between 3 and 5: 44 gives 4, 60 gives 5.
int SideDepth(int height) {
    return std::clamp(height / 10, 3, 5);
}

}  // namespace

Box ButtonFace(int width, int height, ButtonState state) {
    int side = SideDepth(height);
    // The face sinks by all but one pixel of the side and keeps its size. At height 44, side is 4
    // and sink 3, so its top and bottom move from 3 and 37 to 6 and 40, while the side still ends
    // at 41.
    int sink = (state == ButtonState::Pressed || state == ButtonState::Selected) ? side - 1 : 0;
    return {kGlowMargin, kGlowMargin + sink, width - kGlowMargin,
            height - kGlowMargin - side + sink};
}

void DrawButton(Surface& cell, const ButtonLook& look, ButtonState state) {
    const int w = cell.Width(), h = cell.Height();
    const int side = SideDepth(h);
    // Every greyed button wears the same grey, whatever its own colour, so that all locked
    // buttons look locked alike.
    const Hue hue = state == ButtonState::Greyed ? Hue::Dusk : look.hue;
    Box face = ButtonFace(w, h, state);
    float radius = look.radius > 0 ? look.radius : std::min(face.Width(), face.Height()) * 0.32f;
    bool down = state == ButtonState::Pressed || state == ButtonState::Selected;
    // The side uses base - 5 and the sheen base + 2, so this number shifts the whole button: 8
    // gives 3 and 10.
    int base = state == ButtonState::Highlighted ? 11 : (down ? 8 : 9);

    if (state == ButtonState::Highlighted) {
        Shape glow = RoundRect(1, 1, w - 1, h - 1, radius + 2);
        Fill(cell, glow, Shade(Hue::Yellow, 12));
        Fill(cell, glow.Grown(-1.2f), Shade(Hue::Yellow, 10));
    }
    // The side of the raised button, then its face on top.
    Shape sideShape = RoundRect(face.x0, kGlowMargin + side, face.x1, h - kGlowMargin, radius);
    Draw(cell, sideShape, Flat(Shade(hue, base - 5)));
    Shape faceShape = RoundRect(face.x0, face.y0, face.x1, face.y1, radius);
    Paint facePaint = Flat(Shade(hue, base));
    Draw(cell, faceShape, facePaint);
    // A soft sheen over the upper part of the face.
    Shape sheen = RoundRect(face.x0 + 4, face.y0 + 3, face.x1 - 4, face.y0 + face.Height() * 0.45f,
                            std::max(2.0f, radius - 4));
    Fill(cell, sheen, Shade(hue, base + 2));

    Box inner{face.x0 + 2, face.y0 + 2, face.x1 - 2, face.y1 - 2};
    Box labelBox = inner;
    if (look.icon) {
        Box iconBox = inner;
        if (look.labelBelowIcon && !look.label.empty()) {
            int labelHeight = std::max({12, inner.Height() / 3, look.textSize + 2});
            iconBox.y1 -= labelHeight;
            labelBox.y0 = iconBox.y1 - 2;
        }
        look.icon(cell, iconBox, state);
    }
    // An icon without labelBelowIcon replaces the label altogether.
    if (!look.label.empty() && (!look.icon || look.labelBelowIcon)) {
        int lines = int(std::count(look.label.begin(), look.label.end(), '\n')) + 1;
        // Six tenths of the height per line: a box 30 high gives 18 for one line, and 9, raised to
        // 10, for two.
        int size = look.textSize > 0 ? look.textSize
                                     : std::clamp(labelBox.Height() * 6 / (10 * lines), 10, 30);
        TextStyle style{Face::Button, size, kWhite, Shade(hue, 2), 2};
        DrawTextCentred(cell, labelBox, look.label, style, 0);
    }
    if (state == ButtonState::Selected) {
        Draw(cell, Star({float(face.x1 - 7), float(face.y0 + 7)}, 7, 3.2f, 5),
             Flat(Shade(Hue::Yellow, 10)));
    }
    // Runs last so that the icon and label lose their colours too.
    if (state == ButtonState::Greyed) DesaturateSurface(cell, 1.0f);
}

// The order of states fixes each state's place in the sheet.
void DrawButtonSheet(Surface& sheet, const ButtonLook& look,
                     const std::vector<ButtonState>& states) {
    ForEachCell(sheet, int(states.size()),
                [&](Surface& cell, int i) { DrawButton(cell, look, states[size_t(i)]); });
}

void DesaturateSurface(Surface& s, float amount) {
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            uint8_t& c = s.At(x, y);
            // Key pixels mark the empty background and must keep their exact index.
            if (c != kKey) c = Desaturate(c, amount);
        }
    }
}

void DrawCard(Surface& s, Box box, Hue border, float radius) {
    Shape outer = RoundRect(box.x0, box.y0, box.x1, box.y1, radius);
    Draw(s, outer, Flat(Shade(border, 9)));
    Shape rim = outer.Grown(-5);
    Fill(s, rim, Shade(border, 6));
    Shape cream = outer.Grown(-7);
    Fill(s, cream, Shade(Hue::Cream, 14));
    // A faint warm band at the bottom of the card gives it some depth.
    Fill(s, cream & RoundRect(box.x0, box.y1 - 16 - radius * 0.3f, box.x1, box.y1, radius),
         Shade(Hue::Cream, 13));
    // Intersecting with cream keeps the strip off the rim, which takes the first 7 of these 14
    // rows.
    Fill(s, cream & RoundRect(box.x0, box.y0, box.x1, box.y0 + 14, radius), kWhite);
}

void DrawSpeechBubble(Surface& s, Box box, Vec tail, Hue border, const std::string& words,
                      int textSize) {
    Vec middle{(box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f};
    // A wedge from the middle out to the tip; the bubble hides the part inside it.
    Vec across = {-(tail.y - middle.y), tail.x - middle.x};
    // Scales across to length 30, so the wedge is 60 wide at its base. With middle (100, 40) and
    // tail (100, 140), k is 0.3 and the base runs from x = 70 to 130. The floor of 1 avoids
    // dividing by zero when the tip is on the middle.
    float k = 30.0f / std::max(1.0f, Length(across));
    Shape bubble = RoundRect(box.x0, box.y0, box.x1, box.y1, 24) |
                   Polygon({middle + across * k, middle - across * k, tail});
    Draw(s, bubble, Flat(kWhite));
    // This band covers the ink from Draw, and the narrower ink then covers its outer half, leaving
    // 2 pixels of border colour. Swapped, the two calls would hide the ink.
    Outline(s, bubble, Shade(border, 8), 4);
    Outline(s, bubble, kInk, 2);
    TextStyle style{Face::Button, textSize, kInk};
    DrawTextCentred(s, {box.x0 + 14, box.y0 + 8, box.x1 - 14, box.y1 - 8}, words, style, 8);
}

}  // namespace kit
