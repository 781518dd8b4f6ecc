#pragma once

// Pictures of keyboard keys for the explanation and reminder panels, so that a child who cannot
// read yet sees which key to press.
//
//   kit::DrawArrowKey(s, {20, 40, 70, 90}, -1);   // the left arrow key
//   kit::DrawKeyCap(s, {80, 40, 130, 90}, "A");

#include <string>

#include "kit/canvas.h"

namespace kit {

// A raised cream key with a label in round bold letters.
void DrawKeyCap(Surface& s, Box box, const std::string& label);
// A key with an arrow: direction -1 left, 1 right.
void DrawArrowKey(Surface& s, Box box, int direction);

}  // namespace kit
