/*
 * Holds the data of the courses and the rules that lead through them. A course number from 0 to 10
 * is both the index into kCourses and the value the functions below compare with, so the order of
 * the table and those comparisons must change together. The functions keep no state: the caller
 * passes in the streaks, counts and modes and acts on the result. AfterCourse answers with a scene
 * command, whose parameter may still be replaced by EnterParameter.
 */
#include "stages/course/courses.h"

#include <algorithm>

#include "scene/scene_ids.h"

namespace {

// The courses' folders, joined to their file names at compile time.
#define S3 "Data\\Scene3\\"
#define S4 "Data\\Scene4\\"
#define S5 "Data\\Scene5\\"

// The partner stands where the left and right pictures of both characters share a place.
constexpr CStageCourse Stage3(const char* bkgnd, const char* music, const char* easyMusic,
                              const char* chart, const char* easyChart, const char* lumoL,
                              const char* lumoR, platform::Point lumo, const char* taviL,
                              const char* taviR, platform::Point tavi) {
    // The values follow the field order of CStageCourse. Most are plain strings, so two swapped
    // ones would still compile. The normal chart also serves as the partner's, and each position
    // is given twice, for the left and the right picture.
    return {bkgnd,           music,           easyMusic, chart, easyChart, S3 "Lumo_L.wav",
            S3 "Lumo_R.wav", lumoL,           lumoR,     lumo,  lumo,      chart,
            S3 "Tavi_L.wav", S3 "Tavi_R.wav", taviL,     taviR, tavi,      tavi};
}

constexpr CStageCourse Rival(const char* bkgnd, const char* music, const char* chart,
                             const char* playerL, const char* playerR, const char* lumoL,
                             const char* lumoR, platform::Point lumo, const char* partnerChart,
                             const char* rivalSoundL, const char* rivalSoundR, const char* rivalL,
                             const char* rivalR, platform::Point rival) {
    // Music and chart are each given twice because these courses have no easy version; easy mode
    // then loads the same files.
    return {bkgnd, music, music,        chart,       chart,       playerL, playerR, lumoL, lumoR,
            lumo,  lumo,  partnerChart, rivalSoundL, rivalSoundR, rivalL,  rivalR,  rival, rival};
}

}  // namespace

// Rows 0 to 2 are stage 3, rows 3 to 6 stage 4 and rows 7 to 10 stage 5. In the last four, player
// and partner share one chart.
const CStageCourse course::kCourses[kCourseCount] = {
    Stage3(S3 "C1_Bkgnd.bmp", S3 "C1_Bgm.wav", S3 "C1_Bgm_Easy.wav", "S3_Tavi1.bsq",
           "S3_Tavi1_Easy.bsq", S3 "C1_Lumo_L.bmp", S3 "C1_Lumo_R.bmp", {317, 241},
           S3 "C1_Tavi_L.bmp", S3 "C1_Tavi_R.bmp", {67, 180}),
    Stage3(S3 "C2_Bkgnd.bmp", S3 "C2_Bgm.wav", S3 "C2_Bgm_Easy.wav", "S3_Tavi2.bsq",
           "S3_Tavi2_Easy.bsq", S3 "C2_Lumo_L.bmp", S3 "C2_Lumo_R.bmp", {358, 234},
           S3 "C2_Tavi_L.bmp", S3 "C2_Tavi_R.bmp", {34, 186}),
    Stage3(S3 "C3_Bkgnd.bmp", S3 "C3_Bgm.wav", S3 "C3_Bgm_Easy.wav", "S3_Tavi3.bsq",
           "S3_Tavi3_Easy.bsq", S3 "C3_Lumo_L.bmp", S3 "C3_Lumo_R.bmp", {239, 216},
           S3 "C3_Tavi_L.bmp", S3 "C3_Tavi_R.bmp", {49, 188}),
    Rival(S4 "Razzo_Bkgnd.bmp", S4 "Razzo_Bgm.wav", "S4_Razzo_vs_Lumo.bsq",
          S4 "Razzo_vs_Lumo_L.wav", S4 "Razzo_vs_Lumo_R.wav", S4 "Razzo_vs_Lumo_L.bmp",
          S4 "Razzo_vs_Lumo_R.bmp", {135, 208}, "S4_Razzo.bsq", S4 "Rival_L.wav", S4 "Rival_R.wav",
          S4 "Razzo_Play_L.bmp", S4 "Razzo_Play_R.bmp", {369, 196}),
    Rival(S4 "Vardo_Bkgnd.bmp", S4 "Vardo_Bgm.wav", "S4_Vardo_vs_Lumo.bsq",
          S4 "Vardo_vs_Lumo_L.wav", S4 "Vardo_vs_Lumo_R.wav", S4 "Vardo_vs_Lumo_L.bmp",
          S4 "Vardo_vs_Lumo_R.bmp", {144, 276}, "S4_Vardo.bsq", S4 "Rival_L.wav", S4 "Rival_R.wav",
          S4 "Vardo_Play_L.bmp", S4 "Vardo_Play_R.bmp", {317, 258}),
    Rival(S4 "Corra_Bkgnd.bmp", S4 "Corra_Bgm.wav", "S4_Corra_vs_Lumo.bsq",
          S4 "Corra_vs_Lumo_L.wav", S4 "Corra_vs_Lumo_R.wav", S4 "Corra_vs_Lumo_L.bmp",
          S4 "Corra_vs_Lumo_R.bmp", {127, 237}, "S4_Corra.bsq", S4 "Rival_L.wav", S4 "Rival_R.wav",
          S4 "Corra_Play_L.bmp", S4 "Corra_Play_R.bmp", {344, 185}),
    Rival(S4 "Senna_Bkgnd.bmp", S4 "Senna_Bgm.wav", "S4_Senna_vs_Lumo.bsq",
          S4 "Senna_vs_Lumo_L.wav", S4 "Senna_vs_Lumo_R.wav", S4 "Senna_vs_Lumo_L.bmp",
          S4 "Senna_vs_Lumo_R.bmp", {131, 235}, "S4_Senna.bsq", S4 "Rival_L.wav", S4 "Rival_R.wav",
          S4 "Senna_Play_L.bmp", S4 "Senna_Play_R.bmp", {387, 220}),
    Rival(S5 "Mimsi_Bkgnd.bmp", S5 "Mimsi_Bgm.wav", "S5_Mimsi.bsq", S5 "Lumo_L.wav",
          S5 "Lumo_R.wav", S5 "Mimsi_vs_Lumo_L.bmp", S5 "Mimsi_vs_Lumo_R.bmp", {51, 135},
          "S5_Mimsi.bsq", S5 "Rival_L.wav", S5 "Rival_R.wav", S5 "Mimsi_Play_L.bmp",
          S5 "Mimsi_Play_R.bmp", {364, 191}),
    Rival(S5 "Quillo_Bkgnd.bmp", S5 "Quillo_Bgm.wav", "S5_Quillo.bsq", S5 "Lumo_L.wav",
          S5 "Lumo_R.wav", S5 "Quillo_vs_Lumo_L.bmp", S5 "Quillo_vs_Lumo_R.bmp", {34, 163},
          "S5_Quillo.bsq", S5 "Rival_L.wav", S5 "Rival_R.wav", S5 "Quillo_Play_L.bmp",
          S5 "Quillo_Play_R.bmp", {345, 139}),
    Rival(S5 "Dumbro_Bkgnd.bmp", S5 "Dumbro_Bgm.wav", "S5_Dumbro.bsq", S5 "Lumo_L.wav",
          S5 "Lumo_R.wav", S5 "Dumbro_vs_Lumo_L.bmp", S5 "Dumbro_vs_Lumo_R.bmp", {61, 214},
          "S5_Dumbro.bsq", S5 "Rival_L.wav", S5 "Rival_R.wav", S5 "Dumbro_Play_L.bmp",
          S5 "Dumbro_Play_R.bmp", {407, 130}),
    Rival(S5 "Zibbi_Bkgnd.bmp", S5 "Zibbi_Bgm.wav", "S5_Zibbi.bsq", S5 "Lumo_L.wav",
          S5 "Lumo_R.wav", S5 "Zibbi_vs_Lumo_L.bmp", S5 "Zibbi_vs_Lumo_R.bmp", {34, 156},
          "S5_Zibbi.bsq", S5 "Rival_L.wav", S5 "Rival_R.wav", S5 "Zibbi_Play_L.bmp",
          S5 "Zibbi_Play_R.bmp", {373, 140}),
};

#undef S3
#undef S4
#undef S5

namespace course {

// The number is not checked: anything below 0 counts as stage 3 and anything above 10 as stage 5.
int StageOfCourse(int course) {
    return course <= 2 ? 3 : course <= 6 ? 4 : 5;
}

bool IsFirstOfStage(int course) {
    return course == 0 || course == 3 || course == 7;
}

bool IsLastOfStage(int course) {
    return course == 2 || course == 6 || course == 10;
}

// A failed course gives kRetry wherever it stands. Course 2 is tested before the resting ones, and
// what falls through to kNext is 3 to 5 and 7 to 9.
Panel CoursePanel(int course, bool passed) {
    if (!passed) return Panel::kRetry;
    if (course == 2 || course == 6) return Panel::kFinish;
    if (course == 10) return Panel::kAllClear;
    if (course <= 1) return Panel::kRest;
    return Panel::kNext;
}

Next AfterCourse(int course, bool easyMode, bool movieOn) {
    switch (course) {
        case 0:
        case 1:
            // The parameter is the course just finished, 0 or 1, which is the range the table of
            // scene identifiers gives for ID_ANIMATION.
            return {ID_ANIMATION, course, false};
        case 2:
            // Easy mode ends with stage 3, so this comes before the choice between movie and score
            // account.
            if (easyMode) return {ID_SCENE_SELECT, 0, true};
            // The 0 is only a filler here and for ID_SCORE_ACCOUNT5: EnterParameter puts the fixed
            // 4 or 5 in its place.
            return {movieOn ? ID_MOVIE4 : ID_SCORE_ACCOUNT4, 0, false};
        case 6:
            return {ID_SCORE_ACCOUNT5, 0, false};
        case 10:
            return {ID_ENDING, 0, false};
        default:
            // Course 6 has its own case, so 3 to 5 stay in stage 4 and 7 to 9 in stage 5. Course 3
            // leads to ID_SESSION_ACCOUNT4 with 4, course 7 to ID_SESSION_ACCOUNT5 with 8.
            return {course < 6 ? ID_SESSION_ACCOUNT4 : ID_SESSION_ACCOUNT5, course + 1, false};
    }
}

// Computed in floating point, so a * 100 cannot overflow an int. 2 of 3 gives 66, not 67.
int Percent(int a, int b) {
    if (b <= 0) return 100;
    return static_cast<int>(a * 100.0 / b);
}

// The streak grows before it is paid: hits in a row give 10, 20, 30 and so on up to 100, and 100
// for each one after that.
int ScoreHit(int* hitStreak, int* missStreak) {
    *missStreak = 0;
    *hitStreak = std::min(*hitStreak + 1, 10);
    return 10 * *hitStreak;
}

// Returns a negative change, from -10 down to -100, which the caller adds to the points.
int ScoreWrongPress(int* hitStreak, int* missStreak) {
    *hitStreak = 0;
    *missStreak = std::min(*missStreak + 1, 10);
    return -10 * *missStreak;
}

// Too many presses on the grid fail a bar just as too few do: 5 on and 3 off is good, 9 on and
// none off is not.
bool IsGoodBar(int onGrid, int offGrid) {
    return onGrid >= 4 && onGrid <= 8 && offGrid <= 3;
}

}  // namespace course
