#pragma once

// The game's string table (UTF-8). Messages are shown exactly as written here.
namespace strings {

constexpr int kNotEightBit = 3;
constexpr int kSoundInitFailed = 5;
constexpr int kMakerWord = 6;
constexpr int kInsertDisc = 7;
constexpr int kDataReadFailed = 8;
constexpr int kWallpaperMissing = 9;
constexpr int kDisplayInitFailed = 10;
constexpr int kTitle = 0xE000;

// The text of string id, or "" when the table has none.
const char* Load(int id);

}  // namespace strings
