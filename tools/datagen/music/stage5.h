#pragma once

#include "music/course.h"

// Stage 5: free sessions. Over a steady groove the rival plays around the beat, never on it,
// and the child keeps the beat: four to eight presses on the beat earn the bar.
namespace datagen::music {

inline constexpr int kStage5Rivals = 4;
inline constexpr int kStage5WallpaperPoints = 35000;
inline constexpr int kStage5BarPoints = 500;
inline constexpr const char* kStage5RivalNames[kStage5Rivals] = {
    cast::kStage5Cast[0].name, cast::kStage5Cast[1].name, cast::kStage5Cast[2].name,
    cast::kStage5Cast[3].name};
// Lumo's strikes on this stage, a fifth apart, fit all four keys.
inline constexpr int kStage5LumoKeys[2] = {67, 74};

// Bars the child is judged on in a course.
int Stage5Bars(int rival);
Course MakeStage5Course(int rival);

}  // namespace datagen::music
