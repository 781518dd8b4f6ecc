/*
 * Launches, steps and clears flying pictures; the caller must clear finished ones.
 */
#include "stages/stage1/objects.h"

#include "stages/stage1/paths.h"

namespace stage1 {
void ClearObject(MovingObject& object) {
    object.sprite->SetVisible(0);
    object.sprite->SetPhase(0);
    object.path = nullptr;
    object.flags = 0;
}

// Keeps only a pointer into the vector, so the path must not be empty and must stay alive and
// unchanged until the object is cleared.
void LaunchObject(MovingObject& object, const std::vector<platform::Point>& path, int flags) {
    object.path = path.data();
    object.flags = flags;
    object.sprite->SetPosition(object.path[0]);
    object.sprite->SetVisible(1);
}

bool StepObject(MovingObject& object, bool lateAllowed) {
    object.sprite->NextPhase();
    int phase = object.sprite->GetPhase();
    object.sprite->SetPosition(object.path[phase]);
    if (phase == CellCount(*object.sprite) - 1) object.flags |= kFinished;
    return phase == kCatchPhase || (lateAllowed && phase == kLatePhase);
}

}  // namespace stage1
