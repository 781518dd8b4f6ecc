#pragma once

// Small pictures for the faces of buttons, drawn to fit a box.

#include "kit/canvas.h"

namespace screens {

void DrawNoteIcon(kit::Surface& s, kit::Box box, uint8_t color);
void DrawGearIcon(kit::Surface& s, kit::Box box, uint8_t color);
void DrawQuestionIcon(kit::Surface& s, kit::Box box, uint8_t color);
void DrawDoorIcon(kit::Surface& s, kit::Box box);
void DrawFriendsIcon(kit::Surface& s, kit::Box box);
void DrawArrowIcon(kit::Surface& s, kit::Box box, uint8_t color, bool pointsLeft);
void DrawLockIcon(kit::Surface& s, kit::Box box);
void DrawPlusIcon(kit::Surface& s, kit::Box box, uint8_t color);
void DrawMinusIcon(kit::Surface& s, kit::Box box, uint8_t color);
void DrawDiskIcon(kit::Surface& s, kit::Box box);
void DrawPlayIcon(kit::Surface& s, kit::Box box, uint8_t color);
// A grown-up's head and shoulders beside three rising bars: the page for parents and teachers.
void DrawGrownUpChartIcon(kit::Surface& s, kit::Box box);
// Left and right arrow keys side by side, as on the keyboard.
void DrawArrowKeys(kit::Surface& s, kit::Box box);

}  // namespace screens
