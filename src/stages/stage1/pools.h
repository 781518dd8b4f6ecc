#pragma once

#include <functional>

#include "stages/stage1/objects.h"

namespace stage1 {

// Makes a hidden-or-shown picture of one column of cells (the scene's AddSprite); null when the
// picture cannot be used.
using SpriteMaker = std::function<CPhasedSprite*(const char* picture, int cells)>;

// The five pools of flying objects of stage 1 (fish, trio fish, hidden notes, Grolla, trees),
// how many of each are in flight, and which of them stands at a catch point this tick.
class Pools {
  public:
    static constexpr int kFish = 20;
    static constexpr int kTrioFish = 6;
    static constexpr int kTrioTracks = 3;

    // Makes every picture, cleared; 0 as soon as one picture fails.
    int Create(const SpriteMaker& make);
    // Forgets the pictures (the scene's sprite list deletes them).
    void Release() { *this = Pools(); }
    // Clears every object: nothing in flight, every trio tracking entry free.
    void Reset();
    void ClearTargets();

    // A fish on a lane of that side drawn with even odds. False when the side's ten slots are
    // all in flight: that fish is skipped.
    bool LaunchFish(int side);
    bool HasFreeTrioTrack() const;
    // A trio fish, tracked in the first free entry (there must be one).
    void LaunchTrio(int side);
    void LaunchTree(int side);
    void LaunchGrolla(int side);
    void LaunchHideNote(int side);
    bool AnythingInFlight() const;

    // The row tick's targets: the lowest fish in pool order at phase 28 or 29, replaced by the
    // first tracked trio fish there; a tree, Grolla or hidden note at phase 28. Frees the trio
    // tracking once no trio fish is in flight.
    void ChooseRowTargets();
    // The animation tick: clears what finished, steps the rest and takes as targets those that
    // reach a catch point (a later fish in pool order replacing an earlier one). Returns how
    // many fish and trio fish left without being caught.
    int StepAll();
    // A catch marks the target caught and finished; true when it completes a trio.
    bool MarkCaught(MovingObject* target);

    MovingObject fishPool[kFish];
    int activeFish = 0;
    MovingObject* catchTarget = nullptr;
    MovingObject trioPool[kTrioFish];
    int activeTrio = 0;
    int trioTrack[kTrioTracks] = {-1, -1, -1};  // pool index; -1 = free entry
    int trioCaught[kTrioTracks] = {};
    MovingObject hideNotePool[2];
    int activeHideNote = kNoSide;  // side in flight
    MovingObject* hideNoteTarget = nullptr;
    MovingObject grollaPool[2];
    int activeGrolla = kNoSide;
    MovingObject* grollaTarget = nullptr;
    MovingObject treePool[2];
    int activeTree = kNoSide;
    MovingObject* treeTarget = nullptr;

  private:
    // Steps one tree, Grolla or hidden note in flight; returns it when it is at the catch point.
    static MovingObject* StepSingle(MovingObject* pool, int& activeSide);
};

}  // namespace stage1
