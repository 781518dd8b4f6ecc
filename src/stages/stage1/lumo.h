#pragma once

#include "stages/stage1/pools.h"

namespace stage1 {

// actionFlags: the kind of the running action plus its side; 0 = none.
inline constexpr int kActionBite = 0x01;  // bite and trio bite
inline constexpr int kActionWhiff = 0x04;
inline constexpr int kActionStun = 0x10;

enum class ActionKind { Bite, TrioBite, Whiff, Stun };

// Lumo at the bottom centre: his idle bob and the actions a press starts (bite, trio bite,
// whiff, the stun Grolla gives him), each followed by his return to the centre.
class Lumo {
  public:
    static constexpr int kIdleCells = 8;
    static constexpr int kStunCells = 15;
    static constexpr int kReturnCells = 5;

    // Makes his pictures in the order idle, bite, trio bite, whiff, stun, return (left, right
    // each); only the idle picture is shown. 0 as soon as one picture fails.
    int Create(const SpriteMaker& make);
    void Release() { *this = Lumo(); }

    void StartAction(ActionKind kind, int side);
    // One play tick: the idle bob, or the running action's next frame. True on every tick but
    // the one that shows an action's first frame (the press has recorded that tick already).
    bool Step();
    // A press is ignored during an action's first two ticks and during the whole stun.
    bool IgnoresPress() const {
        return actionFrame >= 0 && (actionFrame <= 1 || (actionFlags & kActionStun) != 0);
    }
    // A new press cuts the running action short.
    void HideAction();

    CPhasedSprite* actionSprite = nullptr;
    const platform::Point* actionPath = nullptr;
    CPhasedSprite* idleSprite = nullptr;
    CPhasedSprite* biteSpriteL = nullptr;
    CPhasedSprite* biteSpriteR = nullptr;
    CPhasedSprite* trioSpriteL = nullptr;
    CPhasedSprite* trioSpriteR = nullptr;
    CPhasedSprite* whiffSpriteL = nullptr;
    CPhasedSprite* whiffSpriteR = nullptr;
    CPhasedSprite* stunSpriteL = nullptr;
    CPhasedSprite* stunSpriteR = nullptr;
    CPhasedSprite* returnSpriteL = nullptr;
    CPhasedSprite* returnSpriteR = nullptr;
    int actionFrame = -1;  // -1 = none
    int actionFlags = 0;
};

}  // namespace stage1
