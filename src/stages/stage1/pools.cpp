/*
 * Keeps the flying objects of the stage in fixed pools that are filled once and then reused slot
 * by slot. A launch picks an idle slot, gives it a path and flags, and raises a count or stores
 * the side in flight. The animation tick moves what is in flight and clears what finished, while
 * the row tick only looks for objects standing at a catch point. Both leave their finds in the
 * four target pointers, which the caller must clear beforehand and which MarkCaught then takes.
 * Counts, sides and active flags have to change together, because the scans trust the counts.
 */
#include "stages/stage1/pools.h"

#include "play/random.h"
#include "stages/stage1/paths.h"

namespace stage1 {
namespace {

constexpr const char* kFishPictures[4] = {"Data\\Scene1\\Fish_03.bmp", "Data\\Scene1\\Fish_04.bmp",
                                          "Data\\Scene1\\Fish_05.bmp", "Data\\Scene1\\Fish_06.bmp"};
constexpr const char* kTrioPictures[2] = {"Data\\Scene1\\TFish_01.bmp",
                                          "Data\\Scene1\\TFish_02.bmp"};
constexpr const char* kHideNotePicture = "Data\\Scene1\\HideNote.bmp";
constexpr const char* kGrollaPictures[2] = {"Data\\Scene1\\Grolla_L.bmp",
                                            "Data\\Scene1\\Grolla_R.bmp"};
constexpr const char* kTreePictures[2] = {"Data\\Scene1\\Tree_01.bmp", "Data\\Scene1\\Tree_02.bmp"};

// Pictures repeat by slot number, which ties a fish's look to its lane: slot 6 gets picture 6 % 4
// = 2, and LaunchFish later sends that slot along path 2. A failure returns at once and leaves the
// later slots without a sprite.
int MakeAll(MovingObject* pool, int count, const SpriteMaker& make, const char* const* pictures,
            int pictureCount, int cells) {
    for (int i = 0; i < count; ++i) {
        pool[i].sprite = make(pictures[i % pictureCount], cells);
        if (pool[i].sprite == nullptr) return 0;
        ClearObject(pool[i]);
    }
    return 1;
}

// Fish and trio fish may still be caught one phase past the catch point; trees, Grolla and
// hidden notes may not.
enum class Lateness { kOnTime, kLateAllowed };

// The phase is read before the active test, so even an idle slot must already have its sprite.
bool AtCatchPoint(const MovingObject& object, Lateness lateness) {
    int phase = object.sprite->GetPhase();
    return IsActive(object) &&
           (phase == kCatchPhase || (lateness == Lateness::kLateAllowed && phase == kLatePhase));
}

}  // namespace

int Pools::Create(const SpriteMaker& make) {
    const char* hideNote[1] = {kHideNotePicture};
    return MakeAll(fishPool, kFish, make, kFishPictures, 4, kPathPoints) &&
           MakeAll(trioPool, kTrioFish, make, kTrioPictures, 2, kPathPoints) &&
           MakeAll(hideNotePool, 2, make, hideNote, 1, kHideNotePathPoints) &&
           MakeAll(grollaPool, 2, make, kGrollaPictures, 2, kPathPoints) &&
           MakeAll(treePool, 2, make, kTreePictures, 2, kPathPoints);
}

void Pools::Reset() {
    for (MovingObject* pool : {fishPool, trioPool}) {
        int count = pool == fishPool ? kFish : kTrioFish;
        for (int i = 0; i < count; ++i) ClearObject(pool[i]);
    }
    for (MovingObject* pool : {hideNotePool, grollaPool, treePool}) {
        ClearObject(pool[0]);
        ClearObject(pool[1]);
    }
    // The counts go to zero with the flags cleared above; StepAll stops its fish scan by
    // activeFish and would otherwise look for fish that are gone.
    activeFish = activeTrio = 0;
    activeHideNote = activeGrolla = activeTree = kNoSide;
    for (int i = 0; i < kTrioTracks; ++i) {
        trioTrack[i] = -1;
        trioCaught[i] = 0;
    }
    ClearTargets();
}

void Pools::ClearTargets() {
    catchTarget = grollaTarget = treeTarget = hideNoteTarget = nullptr;
}

bool Pools::LaunchFish(int side) {
    // Slots of lane n are n, n + 4, n + 8, ...: the side's lanes together hold ten.
    int free = 0;
    // Counting the free slots first guarantees that the drawing loop below ends: one of the side's
    // two lanes is then sure to have room.
    for (int i = side; i < kFish; i += 2) free += IsActive(fishPool[i]) ? 0 : 1;
    if (free == 0) return false;
    int index = kFish;
    // A full lane pushes index past the pool and forces a new draw. On side 1 with lane 3 drawn,
    // the scan tries 3, 7, 11, 15 and 19, then stops at 23, which is not below 20.
    while (index >= kFish) {
        int lane = side + (play::EvenOdds() ? 0 : 2);
        for (index = lane; index < kFish && IsActive(fishPool[index]); index += 4) {
        }
    }
    // The remainder gives back the lane, so slot 14 flies path 2. This needs the four fish lanes
    // to stay the first values of PathId.
    LaunchObject(fishPool[index], PathPoints(static_cast<PathId>(index % 4)),
                 kActive | SideFlag(side));
    activeFish += 1;
    return true;
}

bool Pools::HasFreeTrioTrack() const {
    for (int entry : trioTrack) {
        if (entry < 0) return true;
    }
    return false;
}

// The slot search has no check for a full side. It stays inside the pool because entries are freed
// only once no trio fish is in flight, so a free entry means at most two are flying, while each
// side has three slots.
void Pools::LaunchTrio(int side) {
    int index = side;
    while (index < kTrioFish && IsActive(trioPool[index])) index += 2;
    LaunchObject(trioPool[index], PathPoints(side == kLeft ? kTrioLeft : kTrioRight),
                 kActive | kTrio | SideFlag(side));
    for (int i = 0; i < kTrioTracks; ++i) {
        if (trioTrack[i] < 0) {
            trioTrack[i] = index;
            trioCaught[i] = 0;
            break;
        }
    }
    activeTrio += 1;
}

// The side is both the slot and the only record of the tree in flight, so the caller must see
// kNoSide first; a second launch would leave the earlier tree unstepped.
void Pools::LaunchTree(int side) {
    activeTree = side;
    LaunchObject(treePool[side], PathPoints(side == kLeft ? kTreeLeft : kTreeRight),
                 kActive | SideFlag(side));
}

void Pools::LaunchGrolla(int side) {
    activeGrolla = side;
    LaunchObject(grollaPool[side], PathPoints(side == kLeft ? kGrollaLeft : kGrollaRight),
                 kActive | SideFlag(side));
}

void Pools::LaunchHideNote(int side) {
    activeHideNote = side;
    LaunchObject(hideNotePool[side], PathPoints(side == kLeft ? kHideNoteLeft : kHideNoteRight),
                 kActive | SideFlag(side));
}

// A caught object still counts here until the next animation tick clears its slot.
bool Pools::AnythingInFlight() const {
    return activeFish > 0 || activeTrio > 0 || activeTree != kNoSide || activeGrolla != kNoSide ||
           activeHideNote != kNoSide;
}

void Pools::ChooseRowTargets() {
    if (activeFish > 0) {
        for (MovingObject& fish : fishPool) {
            if (AtCatchPoint(fish, Lateness::kLateAllowed)) {
                catchTarget = &fish;
                break;
            }
        }
    }
    // The entries are freed together, never singly, so a trio with one fish missed cannot be
    // completed by a later fish.
    if (activeTrio == 0) {
        for (int i = 0; i < kTrioTracks; ++i) {
            trioTrack[i] = -1;
            trioCaught[i] = 0;
        }
    } else {
        for (int entry : trioTrack) {
            if (entry >= 0 && AtCatchPoint(trioPool[entry], Lateness::kLateAllowed)) {
                catchTarget = &trioPool[entry];
                break;
            }
        }
    }
    if (activeTree != kNoSide && AtCatchPoint(treePool[activeTree], Lateness::kOnTime)) {
        treeTarget = &treePool[activeTree];
    }
    if (activeGrolla != kNoSide && AtCatchPoint(grollaPool[activeGrolla], Lateness::kOnTime)) {
        grollaTarget = &grollaPool[activeGrolla];
    }
    if (activeHideNote != kNoSide &&
        AtCatchPoint(hideNotePool[activeHideNote], Lateness::kOnTime)) {
        hideNoteTarget = &hideNotePool[activeHideNote];
    }
}

int Pools::StepAll() {
    int leftUncaught = 0;
    // A copy is counted down because activeFish itself shrinks inside the loop; the scan ends
    // after the last active fish.
    int inFlight = activeFish;
    for (int i = 0; i < kFish && inFlight > 0; ++i) {
        MovingObject& fish = fishPool[i];
        if (!IsActive(fish)) continue;
        --inFlight;
        // Finished is tested before stepping, so a fish caught since the last tick is removed
        // without moving again, and only an uncaught one counts as lost.
        if (fish.flags & kFinished) {
            if (!(fish.flags & kCaught)) ++leftUncaught;
            ClearObject(fish);
            activeFish -= 1;
        } else if (StepObject(fish, true)) {
            catchTarget = &fish;
        }
    }
    for (int i = 0; i < kTrioTracks; ++i) {
        int entry = trioTrack[i];
        // An entry keeps its slot number after the fish has left, so the slot may be idle by now.
        if (entry < 0 || !IsActive(trioPool[entry])) continue;
        // Two entries can name the same slot once it was reused; it moves once a tick.
        bool seen = false;
        for (int j = 0; j < i; ++j) seen = seen || trioTrack[j] == entry;
        if (seen) continue;
        MovingObject& trio = trioPool[entry];
        if (trio.flags & kFinished) {
            if (!(trio.flags & kCaught)) ++leftUncaught;
            ClearObject(trio);
            activeTrio -= 1;
        } else if (StepObject(trio, true)) {
            catchTarget = &trio;
        }
    }
    if (MovingObject* tree = StepSingle(treePool, activeTree)) treeTarget = tree;
    if (MovingObject* grolla = StepSingle(grollaPool, activeGrolla)) grollaTarget = grolla;
    if (MovingObject* note = StepSingle(hideNotePool, activeHideNote)) hideNoteTarget = note;
    return leftUncaught;
}

// The side is taken by reference so that clearing the object also allows the next launch. One that
// leaves uncaught is not reported as lost.
MovingObject* Pools::StepSingle(MovingObject* pool, int& activeSide) {
    if (activeSide == kNoSide) return nullptr;
    MovingObject& object = pool[activeSide];
    if (object.flags & kFinished) {
        ClearObject(object);
        activeSide = kNoSide;
        return nullptr;
    }
    return StepObject(object, false) ? &object : nullptr;
}

bool Pools::MarkCaught(MovingObject* target) {
    target->flags |= kCaught | kFinished;
    if (!(target->flags & kTrio)) return false;
    // The subtraction is valid only inside trioPool, which the flag test above ensures. With
    // trioCaught at 1, 0, 1, catching the fish of entry 1 brings the sum to 3 and completes the
    // trio.
    int index = static_cast<int>(target - trioPool);
    int caught = 0;
    for (int i = 0; i < kTrioTracks; ++i) {
        if (trioTrack[i] == index) trioCaught[i] = 1;
        caught += trioCaught[i];
    }
    return caught == kTrioTracks;
}

}  // namespace stage1
