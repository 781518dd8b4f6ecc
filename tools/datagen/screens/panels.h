#pragma once

// Question panels: a cream card filling the picture (below a strip left for a character who
// peeks over its top edge), a short question in the upper part, room for the buttons that the
// screen lays over its lower part.

#include <string>

#include "cast/cast.h"
#include "kit/canvas.h"
#include "kit/palette.h"

namespace screens {

// Height of the strip above the card where the peeker's head shows.
inline constexpr int kPeekRoom = 34;

// `messageBottom` is where the message area ends, from the picture's top (0: two thirds down).
void DrawQuestionPanel(kit::Surface& s, kit::Hue border, const std::string& message,
                       cast::Peeker who, int messageBottom = 0, int textSize = 24);
// The card alone with its peeker, for panels that draw their own contents; returns the card.
kit::Box DrawPeekingCard(kit::Surface& s, kit::Hue border, cast::Peeker who, float peekX = 0.82f);

}  // namespace screens
