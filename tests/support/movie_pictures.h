#pragma once

// What the movie decoder makes of a file, for tests to hold the screen against.

#include <cstdint>
#include <string>
#include <vector>

class CScenePalette;

// How many pictures the decoder gets out of a file before it gives up; -1 when it does not open.
int DecodablePictures(const std::string& path);

// The colour 0x00RRGGBB shows as through palette: its nearest entry.
uint32_t NearestColour(const CScenePalette& palette, uint32_t rgb);

// Picture `index` of a movie, each pixel the colour it shows as through palette, rows top first;
// empty when there is no such picture. width receives the picture's width.
std::vector<uint32_t> PictureInPalette(const std::string& path, int index,
                                       const CScenePalette& palette, int* width);
