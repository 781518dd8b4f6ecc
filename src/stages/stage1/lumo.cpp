/*
 * Animates Lumo as a small state machine driven by actionFlags and actionFrame. Create makes the
 * pictures, StartAction swaps the idle picture for an action's picture and path, and Step moves
 * things on by one frame per call. Bites and whiffs show one cell and then borrow the return
 * picture for the way back, while the stun has its whole flight in a single picture. When the
 * frames run out, Step clears the state and shows the idle picture again.
 */
#include "stages/stage1/lumo.h"

namespace stage1 {
namespace {

using platform::Point;

// One point for each idle cell: the picture rises from y 364 to 360 and sinks again, and Step
// picks the point by the sprite's phase.
constexpr Point kIdle[Lumo::kIdleCells] = {{259, 364}, {259, 364}, {259, 362}, {259, 361},
                                           {259, 360}, {259, 360}, {259, 361}, {259, 362}};
constexpr Point kBite[2] = {{161, 248}, {355, 248}};
constexpr Point kTrioBite[2] = {{175, 247}, {352, 247}};
constexpr Point kWhiff[2] = {{167, 248}, {355, 248}};
constexpr Point kReturn[2][Lumo::kReturnCells] = {
    {{159, 235}, {161, 238}, {184, 281}, {238, 336}, {255, 365}},
    {{344, 231}, {336, 239}, {310, 281}, {260, 337}, {251, 365}}};
constexpr Point kStun[2][Lumo::kStunCells] = {{{159, 226},
                                               {208, 189},
                                               {259, 157},
                                               {308, 118},
                                               {368, 76},
                                               {371, 78},
                                               {367, 89},
                                               {359, 107},
                                               {346, 131},
                                               {330, 158},
                                               {314, 187},
                                               {296, 217},
                                               {280, 243},
                                               {266, 266},
                                               {257, 280}},
                                              {{347, 223},
                                               {297, 189},
                                               {245, 157},
                                               {196, 118},
                                               {138, 76},
                                               {136, 78},
                                               {139, 89},
                                               {148, 107},
                                               {161, 130},
                                               {176, 158},
                                               {193, 187},
                                               {210, 217},
                                               {227, 243},
                                               {240, 265},
                                               {250, 280}}};

struct Picture {
    CPhasedSprite* Lumo::*field;
    const char* name;
    int cells;
};

// Create walks this table from top to bottom and stores each sprite through its member pointer, so
// the row order is the creation order. The cell counts must match the lengths of the paths above,
// which are indexed by cell.
constexpr Picture kPictures[] = {
    {&Lumo::idleSprite, "Data\\Scene1\\Lumo_Center.bmp", Lumo::kIdleCells},
    {&Lumo::biteSpriteL, "Data\\Scene1\\Lumo_Paku_L.bmp", 1},
    {&Lumo::biteSpriteR, "Data\\Scene1\\Lumo_Paku_R.bmp", 1},
    {&Lumo::trioSpriteL, "Data\\Scene1\\Lumo_Trio_L.bmp", 1},
    {&Lumo::trioSpriteR, "Data\\Scene1\\Lumo_Trio_R.bmp", 1},
    {&Lumo::whiffSpriteL, "Data\\Scene1\\Lumo_Suka_L.bmp", 1},
    {&Lumo::whiffSpriteR, "Data\\Scene1\\Lumo_Suka_R.bmp", 1},
    {&Lumo::stunSpriteL, "Data\\Scene1\\Lumo_Grolla_L.bmp", Lumo::kStunCells},
    {&Lumo::stunSpriteR, "Data\\Scene1\\Lumo_Grolla_R.bmp", Lumo::kStunCells},
    {&Lumo::returnSpriteL, "Data\\Scene1\\Lumo_Return_L.bmp", Lumo::kReturnCells},
    {&Lumo::returnSpriteR, "Data\\Scene1\\Lumo_Return_R.bmp", Lumo::kReturnCells},
};

}  // namespace

int Lumo::Create(const SpriteMaker& make) {
    for (const Picture& picture : kPictures) {
        CPhasedSprite* sprite = make(picture.name, picture.cells);
        if (sprite == nullptr) return 0;
        sprite->SetVisible(0);
        this->*picture.field = sprite;
    }
    idleSprite->SetPosition(kIdle[0]);
    idleSprite->SetVisible(1);
    return 1;
}

// The side must be kLeft or kRight, since it indexes the path tables. The pointer to a running
// action's picture is overwritten here without hiding it, so HideAction has to come first when an
// action is cut short.
void Lumo::StartAction(ActionKind kind, int side) {
    bool left = side == kLeft;
    switch (kind) {
        case ActionKind::Bite:
            actionSprite = left ? biteSpriteL : biteSpriteR;
            actionPath = &kBite[side];
            actionFlags = kActionBite;
            break;
        case ActionKind::TrioBite:
            actionSprite = left ? trioSpriteL : trioSpriteR;
            actionPath = &kTrioBite[side];
            actionFlags = kActionBite;
            break;
        case ActionKind::Whiff:
            actionSprite = left ? whiffSpriteL : whiffSpriteR;
            actionPath = &kWhiff[side];
            actionFlags = kActionWhiff;
            break;
        case ActionKind::Stun:
            actionSprite = left ? stunSpriteL : stunSpriteR;
            actionPath = kStun[side];
            actionFlags = kActionStun;
            break;
    }
    // The kind was assigned, not added, so nothing of the previous action remains: a whiff to the
    // right gives 0x204. Step reads the side bit to choose the return picture.
    actionFlags |= left ? kLeftSide : kRightSide;
    idleSprite->SetVisible(0);
    actionFrame = 0;
    actionSprite->SetPosition(actionPath[0]);
    actionSprite->SetPhase(0);
    actionSprite->SetVisible(1);
}

bool Lumo::Step() {
    if (actionFlags == 0) {
        idleSprite->NextPhase();
        idleSprite->SetPosition(kIdle[idleSprite->GetPhase()]);
        return true;
    }
    // Taken before the frame is advanced, so it is false just for frame 0.
    bool needsRow = actionFrame != 0;
    bool stun = (actionFlags & kActionStun) != 0;
    // The stun ends at frame 15, after its cells 0 to 14. Other actions get one frame more for the
    // strike cell: frame 0 is the strike, frames 1 to 5 are the five return cells, and frame 6
    // ends the action. A picture removed by HideAction also ends it.
    if (actionFrame < 0 || actionSprite == nullptr ||
        actionFrame >= CellCount(*actionSprite) + (stun ? 0 : 1)) {
        actionFrame = -1;
        actionFlags = 0;
        HideAction();
        idleSprite->SetVisible(1);
        return needsRow;
    }
    if (stun || actionFrame == 0) {
        actionSprite->SetPhase(actionFrame);
        actionSprite->SetPosition(actionPath[actionFrame]);
    } else if (actionFrame == 1) {
        // The path has to change together with the picture, because a strike path holds a single
        // point and the return picture needs five.
        actionSprite->SetVisible(0);
        int side = (actionFlags & kLeftSide) != 0 ? kLeft : kRight;
        actionSprite = side == kLeft ? returnSpriteL : returnSpriteR;
        actionPath = kReturn[side];
        actionSprite->SetPhase(0);
        actionSprite->SetPosition(actionPath[0]);
        actionSprite->SetVisible(1);
    } else {
        actionSprite->NextPhase();
        actionSprite->SetPosition(actionPath[actionSprite->GetPhase()]);
    }
    actionFrame += 1;
    return needsRow;
}

// Frame and flags stay as they are. Either StartAction overwrites them, or the next Step finds no
// picture and goes back to idle.
void Lumo::HideAction() {
    if (actionSprite != nullptr) actionSprite->SetVisible(0);
    actionSprite = nullptr;
}

}  // namespace stage1
