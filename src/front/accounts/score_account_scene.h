#pragma once

#include "scene/scene.h"

// The still page that opens stage 4 or 5: its picture, looping music and an OK button that goes
// on to the listening page of the stage's first course.
class CScoreAccountScene : public CMenuScene {
  public:
    int Enter(int param) override;
    int Leave() override;
    int OnKeyDown(int key) override;
    int OnClick(CSprite* sprite) override;
    int OnHover(CSprite* sprite, int over) override;

    CPhasedSprite* okButton = nullptr;
    int accountStage = 0;
};
