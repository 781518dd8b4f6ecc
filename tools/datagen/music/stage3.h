#pragma once

#include "music/course.h"

// Stage 3: Lumo and Tavi play a tune together, Tavi striking the very notes the child plays.
namespace datagen::music {

inline constexpr int kStage3Courses = 3;
inline constexpr int kStage3WallpaperPoints = 30000;

// course 0..2; the easy course has its own slower music and fewer notes.
Course MakeStage3Course(int course, bool easy);

}  // namespace datagen::music
