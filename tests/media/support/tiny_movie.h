#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Small movies for the player's tests, written by the generator's AVI writer at 15 pictures a
// second. Picture k is filled with palette index k; entry i of every picture's palette is
// Colour(i), unless a test asks for another palette.
namespace tiny_movie {

constexpr double kFrameMs = 1000.0 / 15;

uint32_t Colour(int index);  // 0x00RRGGBB, all different for 0..255

// Writes a movie of count pictures, width x height, to path; palette gives every picture's
// colours (null: Colour). False when it cannot be written.
bool Write(const std::string& path, int count, int width = 8, int height = 6,
           const std::array<uint32_t, 256>* palette = nullptr);

// The same with pictures of noise, which do not compress: most of such a file is its pictures.
bool WriteNoise(const std::string& path, int count, int width, int height);

// One picture of a movie of a test's own: width x height indices, top row first, and its colours.
struct Picture {
    std::vector<uint8_t> indices;
    std::array<uint32_t, 256> colours;
};

// Writes the pictures as a movie of width x height.
bool WritePictures(const std::string& path, int width, int height,
                   const std::vector<Picture>& pictures);

}  // namespace tiny_movie
