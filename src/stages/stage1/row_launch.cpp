/*
 * Turns one chart row into at most one launch and notes trees, Grolla and hidden notes for the
 * replay. Each test that succeeds returns, so a cue lower in the order is dropped for that row,
 * not postponed. While playing, the notes pass through cues into the recorded row, where the
 * replay reads them back as answer.
 */
#include "stages/stage1/row_launch.h"

#include "play/random.h"

namespace stage1 {
namespace {

// In a replay the recorded row alone decides, and a null answer means no tree.
bool TreeCalled(const CNote& row, bool replay, const CNote* answer) {
    if (replay) return answer != nullptr && answer->IsCue1Two();
    return row.IsCue1Two() && play::EvenOdds();
}

bool GrollaCalled(const CNote& row, bool replay, const CNote* answer) {
    if (replay) return answer != nullptr && answer->IsCue1One();
    return row.IsCue1One() && play::EvenOdds();
}

bool HideNoteCalled(const CNote& row, bool replay, const CNote* answer) {
    if (replay) return answer != nullptr && answer->HasCue2();
    return row.HasCue2();
}

}  // namespace

void LaunchForRow(Pools& pools, const CNote& row, bool replay, const CNote* answer, CNote& cues) {
    // The row is used up even when LaunchFish finds no free slot.
    if (row.HasBeat()) {
        pools.LaunchFish(row.GetBeatL() != 0 ? kLeft : kRight);
        return;
    }
    if (row.HasCue3() && pools.HasFreeTrioTrack()) {
        pools.LaunchTrio(row.GetCue3L() != 0 ? kLeft : kRight);
        return;
    }
    int cue1Side = row.GetCue1L() != 0 ? kLeft : kRight;
    // The pool is tested first, so no draw is made while a tree is flying.
    if (pools.activeTree == kNoSide && TreeCalled(row, replay, answer)) {
        if (!replay) cue1Side == kLeft ? cues.SetCue1LTwo() : cues.SetCue1RTwo();
        pools.LaunchTree(cue1Side);
        return;
    }
    if (pools.activeGrolla == kNoSide && GrollaCalled(row, replay, answer)) {
        if (!replay) cue1Side == kLeft ? cues.SetCue1LOne() : cues.SetCue1ROne();
        pools.LaunchGrolla(cue1Side);
        return;
    }
    if (pools.activeHideNote == kNoSide && HideNoteCalled(row, replay, answer)) {
        int side = row.GetCue2L() != 0 ? kLeft : kRight;
        if (!replay) side == kLeft ? cues.SetCue2LOne() : cues.SetCue2ROne();
        pools.LaunchHideNote(side);
    }
}

void CopyCues(const CNote& cues, CNote& answer) {
    // The values 2 and 1 keep tree and Grolla apart.
    if (cues.GetCue1L() == 2) {
        answer.SetCue1LTwo();
    } else if (cues.GetCue1R() == 2) {
        answer.SetCue1RTwo();
    }
    if (cues.GetCue1L() == 1) {
        answer.SetCue1LOne();
    } else if (cues.GetCue1R() == 1) {
        answer.SetCue1ROne();
    }
    if (cues.GetCue2L() != 0) {
        answer.SetCue2LOne();
    } else if (cues.GetCue2R() != 0) {
        answer.SetCue2ROne();
    }
}

}  // namespace stage1
