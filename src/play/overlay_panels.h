#pragma once

#include "platform/geometry.h"

// Where the overlay panels of each stage come from and where they stand. Stages 4 and 5 reuse
// the stage-1 key reminder and have no explanation panel; stage 2 has its own replay question.
namespace overlay {

inline constexpr const char* kYesButton = "Data\\Common\\MB_YesBtn.bmp";
inline constexpr const char* kNoButton = "Data\\Common\\MB_NoBtn.bmp";
inline constexpr const char* kReplayBadge = "Data\\Common\\Replay.bmp";
inline constexpr platform::Point kReplayBadgeAt{5, 5};

struct Picture {
    const char* name;
    platform::Point at;
};

// A panel with a yes button and, where it has one, a no button.
struct Panel {
    Picture panel;
    platform::Point yes;
    platform::Point no;
};

struct StagePanels {
    Panel keyDown;           // no button unused
    const Picture* account;  // null: the stage has no explanation panel
    platform::Point accountYes;
    Panel replay;
    Panel wallpaper;
    const char* wallpaperName;  // the installed picture's name without ".bmp"
};

// The panels of stage 1..5; null for any other stage.
const StagePanels* PanelsForStage(int stage);

// Result pictures; Rest, Next and ALLClear only on the stages that use them.
inline constexpr Picture kFinish{"Data\\Common\\Finish.bmp", {122, 183}};
inline constexpr Picture kRetry{"Data\\Common\\Retry.bmp", {71, 185}};
inline constexpr Picture kRest{"Data\\Common\\Rest.bmp", {124, 180}};
inline constexpr Picture kNext{"Data\\Common\\Next.bmp", {140, 182}};
inline constexpr Picture kAllClear{"Data\\Common\\ALLClear.bmp", {103, 194}};

inline bool HasRestPicture(int stage) {
    return stage == 3;
}
inline bool HasNextPicture(int stage) {
    return stage == 4 || stage == 5;
}
inline bool HasAllClearPicture(int stage) {
    return stage == 5;
}

}  // namespace overlay
