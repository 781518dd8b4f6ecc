#pragma once

// Turns finished canvases into the game's BMP files.

#include <string>

#include "kit/canvas.h"
#include "manifest/manifest.h"
#include "pipeline/registry.h"

namespace datagen {

// An 8-bit BMP of the canvas with the master palette, written by the game's own image class.
Bytes EncodeBmp(const kit::Canvas& canvas);

// Whether the picture keeps the see-through rule the game applies to it: an opaque picture
// never uses the key; a top-left sheet has the key in its corner. Says what is wrong otherwise.
bool CheckTransparencyRule(const manifest::Entry& entry, const kit::Canvas& canvas,
                           std::string* error);

}  // namespace datagen
