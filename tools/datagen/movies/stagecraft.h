#pragma once

// Small pieces of staging the movies share: painted layers, hops, rising notes and captions.

#include <functional>
#include <memory>
#include <string>

#include "kit/canvas.h"
#include "kit/palette.h"
#include "kit/shapes.h"

namespace datagen::movies {

// A picture painted once and pasted under or over every frame; a layer starts see-through.
using Layer = std::shared_ptr<kit::Canvas>;
Layer PaintLayer(int width, int height, const std::function<void(kit::Surface&)>& paint);
void Show(kit::Surface& frame, const Layer& layer, int x = 0, int y = 0);

// Height above the ground of a figure that makes `hops` hops while t runs from 0 to 1.
float Hop(float t, int hops, float height);
// A bounce that lands and settles: 0 at t = 0, 1 from about t = 1 on.
float Bounce(float t);

// Music notes that rise from `origin` and sway, for `seconds` into their flight; `count` of them,
// each starting a little after the last, in changing colours; each climbs `rise` pixels before
// the next round of it starts again at the origin.
void DrawRisingNotes(kit::Surface& s, kit::Vec origin, float seconds, int count, float size,
                     float rise = 120);

// A caption in big round lettering that pops in from `from` seconds on.
void DrawCaption(kit::Surface& s, kit::Box box, const std::string& text, int size, kit::Hue hue,
                 float seconds, float from);

}  // namespace datagen::movies
