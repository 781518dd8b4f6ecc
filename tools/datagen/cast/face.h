#pragma once

// Features every face of the cast shares: eyes, mouths, cheeks, brows, and the paints that keep
// the outline width right for the figure's scale. Coordinates are the figure's own units.

#include "cast/pose.h"
#include "kit/canvas.h"
#include "kit/palette.h"

namespace cast {

// A body part: base shade 9 with its shadow, outlined for the pose's scale.
kit::Paint Skin(kit::Hue hue, const Pose& pose, int base = 9);
// A flat part in one colour, outlined for the pose's scale.
kit::Paint Part(uint8_t color, const Pose& pose);

void Draw(kit::Surface& s, const Pose& pose, const kit::Shape& local, const kit::Paint& paint);
void Fill(kit::Surface& s, const Pose& pose, const kit::Shape& local, uint8_t color);

struct Eyes {
    kit::Vec left, right;  // centres
    float rx = 9, ry = 11;
    uint8_t lid = kit::kWhite;  // colour of the lids (the face around the eyes)
};
void DrawEyes(kit::Surface& s, const Pose& pose, const Eyes& eyes);
void DrawBrows(kit::Surface& s, const Pose& pose, const Eyes& eyes, bool cross);
// A mouth of the given width at `at`, following the mood and pose.mouth.
void DrawMouth(kit::Surface& s, const Pose& pose, kit::Vec at, float width);
void DrawCheeks(kit::Surface& s, const Pose& pose, kit::Vec left, kit::Vec right, float r,
                uint8_t color = kit::Shade(kit::Hue::Pink, 11));

}  // namespace cast

namespace cast {

// A leaf (or leaf-shaped ear, feather, petal) from its base, pointing along `angle`.
kit::Shape Leaf(kit::Vec base, float length, float width, float angle);
// Little motion marks and a music note beside a strike that lands at `at`.
void DrawHitSpark(kit::Surface& s, const Pose& pose, kit::Vec at, float size);

}  // namespace cast
