#pragma once

// The game's buttons, cards and badges, in one look everywhere.
//
// How to use it: describe a button with a `ButtonLook` (colour, label, optional icon) and draw
// one state per cell:
//
//   kit::ButtonLook yes = kit::Labelled(kit::Hue::Green, "네");
//   kit::DrawButtonSheet(canvas, yes, {kit::ButtonState::Normal, kit::ButtonState::Highlighted});
//
// Buttons are rounded and raised (a darker side below the face); Highlighted is lighter with a
// warm glow, Pressed sits down on its side, Greyed is one grey for every button, Selected is
// pressed with a gold star. Every state keeps the same outer size, so cells line up. Panels are
// cream cards with a coloured border; `DrawCard` leaves the rest of the surface as it was, so a
// character may peek from behind or over an edge (draw it before or after the card).

#include <functional>
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/palette.h"
#include "kit/shapes.h"
#include "kit/text.h"

namespace kit {

enum class ButtonState { Normal, Highlighted, Pressed, Greyed, Selected };
// Most buttons' sheet: the button as it stands and as it looks under the pointer.
inline const std::vector<ButtonState> kTwoStates = {ButtonState::Normal, ButtonState::Highlighted};

struct ButtonLook {
    Hue hue = Hue::Sky;
    std::string label;  // may hold '\n' for two lines
    int textSize = 0;   // 0: chosen from the button's height
    float radius = 0;   // 0: chosen from the button's size
    // Optional picture on the face, given the face's box and the state.
    std::function<void(Surface& s, Box face, ButtonState state)> icon;
    // Where the label goes when there is an icon: below it (true) or centred (false).
    bool labelBelowIcon = false;
};

inline ButtonLook Labelled(Hue hue, std::string label, int textSize = 0) {
    ButtonLook look;
    look.hue = hue;
    look.label = std::move(label);
    look.textSize = textSize;
    return look;
}

// The box of the button's face within a cell of the given size and state (pressed faces sit
// lower); icons and labels go inside it.
Box ButtonFace(int width, int height, ButtonState state);
void DrawButton(Surface& cell, const ButtonLook& look, ButtonState state);
void DrawButtonSheet(Surface& sheet, const ButtonLook& look,
                     const std::vector<ButtonState>& states);

// Turns every opaque pixel of a surface into its greyed version.
void DesaturateSurface(Surface& s, float amount = 0.8f);

// A cream card with rounded corners, a coloured border and the ink outline, inside box.
void DrawCard(Surface& s, Box box, Hue border, float radius = 18);

// A white speech bubble inside box with a tail pointing out to `tail` (outside the box), and the
// lines of `words` (split at '\n') centred in it: what a parent reads aloud to the child.
void DrawSpeechBubble(Surface& s, Box box, Vec tail, Hue border, const std::string& words,
                      int textSize = 22);

}  // namespace kit
