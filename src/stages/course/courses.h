#pragma once

#include <cstdint>

#include "platform/geometry.h"

// The eleven courses of stages 3 to 5: what each one loads, and the rules of the way through
// them and of their points.
struct CStageCourse {
    const char* background;
    const char* music;
    const char* easyMusic;  // the music itself where the course has no easy one
    const char* chart;      // under "Data\Score\"
    const char* easyChart;
    const char* playerSoundL;
    const char* playerSoundR;
    const char* playerPictureL;
    const char* playerPictureR;
    platform::Point playerPosL;
    platform::Point playerPosR;
    const char* partnerChart;
    const char* partnerSoundL;
    const char* partnerSoundR;
    const char* partnerPictureL;
    const char* partnerPictureR;
    platform::Point partnerPosL;
    platform::Point partnerPosR;
};

namespace course {

inline constexpr int kCourseCount = 11;
extern const CStageCourse kCourses[kCourseCount];

// 3 for courses 0..2, 4 for 3..6, 5 for 7..10.
int StageOfCourse(int course);
// The first course of a stage clears the points carried from before.
bool IsFirstOfStage(int course);
// The stage's last course records its points and may offer its wallpaper.
bool IsLastOfStage(int course);

enum class Panel { kRetry, kRest, kNext, kFinish, kAllClear };
// The picture that blinks at a course's end.
Panel CoursePanel(int course, bool passed);

// Where the game goes after a course is over.
struct Next {
    uint32_t scene;
    int param;
    bool easyCourseDone;  // easy mode's stage 3 is over
};
Next AfterCourse(int course, bool easyMode, bool movieOn);

// a * 100 / b, truncated; a course without anything to count passes whole.
int Percent(int a, int b);

// Stages 3 and 4: a hit adds 10 x the hit streak (at most 10), a wrong press takes
// 10 x the miss streak; each streak clears the other. The points' change is returned.
int ScoreHit(int* hitStreak, int* missStreak);
int ScoreWrongPress(int* hitStreak, int* missStreak);

// Stage 5: a bar is good with 4..8 presses on the grid and at most 3 off it.
inline constexpr int kRowsPerBar = 16;
inline constexpr int kGoodBarPoints = 500;
bool IsGoodBar(int onGrid, int offGrid);

}  // namespace course
