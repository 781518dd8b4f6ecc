#pragma once

#include "music/course.h"

// Stage 4: call and response. Each rival plays two bars on its own instrument, and Lumo answers
// with two bars of the same rhythm: the answer is the child's chart, the call the rival's.
namespace datagen::music {

inline constexpr int kStage4Rivals = 4;
inline constexpr int kStage4WallpaperPoints = 35000;
inline constexpr const char* kStage4RivalNames[kStage4Rivals] = {
    cast::kStage4Cast[0].name, cast::kStage4Cast[1].name, cast::kStage4Cast[2].name,
    cast::kStage4Cast[3].name};

Course MakeStage4Course(int rival);
// The tonic of a rival's course, in Lumo's octave.
int Stage4Tonic(int rival);

}  // namespace datagen::music
