#pragma once

#include "play/note.h"
#include "stages/stage1/pools.h"

namespace stage1 {

// Launches what a chart row calls up: at most one object, in the priority fish, trio fish,
// tree, Grolla, hidden note. A tree or Grolla comes only on an even-odds draw; what came is
// noted in cues so that the replay (given the recorded row, answer) brings back the same
// trees, Grolla and hidden notes without drawing.
void LaunchForRow(Pools& pools, const CNote& row, bool replay, const CNote* answer, CNote& cues);

// Copies the launches noted in cues into a recorded row of the answers.
void CopyCues(const CNote& cues, CNote& answer);

}  // namespace stage1
