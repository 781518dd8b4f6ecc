#pragma once

#include "scene/scene.h"

// The title after the opening movie: a background and three overlays that come one after
// another, at a click or after a while, the last with the title's own song; then the first
// screen for the users there are. Enter, Space and Escape act as a click; under the title picture
// a hint blinks until the click.
class CTitleScene : public CMenuScene {
  public:
    int Enter(int param) override;
    int Leave() override;
    void OnLButtonDown(int x, int y) override;
    int OnKeyDown(int key) override;
    void OnTick() override;

    CPhasedSprite* m_pPicture2 = nullptr;
    CPhasedSprite* m_pPicture3 = nullptr;
    CPhasedSprite* m_pTitlePicture = nullptr;
    int m_titleSound = -1;
    int m_step = 0;                    // how many overlays are showing
    CPhasedSprite* m_pHint = nullptr;  // "화면을 눌러요", blinking under the title picture
    int m_blinks = 0;                  // blink ticks since the title picture came

  private:
    void ShowStep(CPhasedSprite* picture, double nextInterval);
    void LeaveForFirstScreen();
};
