#pragma once

// Which cast member stands for each stage and piece, and small helpers to draw one fitted into
// a box, so buttons and pictures across the front end show the same faces.

#include "cast/cast.h"
#include "kit/canvas.h"

namespace screens {

enum class Figure {
    Lumo,
    Tavi,
    Nubla,
    Fish,
    Razzo,
    Vardo,
    Corra,
    Senna,
    Mimsi,
    Quillo,
    Dumbro,
    Zibbi,
    Grolla
};

// The figure standing for stage 1..5.
Figure StageFigure(int stage);
// Draws the figure centred in the box, as large as fits, happy (or as the pose's mood says).
void DrawFigureIn(kit::Surface& s, Figure who, kit::Box box, cast::Mood mood = cast::Mood::Happy,
                  float arms = 0.2f);

}  // namespace screens
