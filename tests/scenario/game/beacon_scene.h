#pragma once

#include "scene/scene.h"

// A scene that exists only in the test build: a striped background drawn in memory, a square
// that steps right on every tick of a 60 ms clock and jumps down on each key, and trace
// lines that say what it saw.
class BeaconScene : public CScene {
  public:
    int Enter(int param) override;
    int Leave() override;
    void OnTick() override;
    int OnKeyDown(int key) override;

  private:
    void Note(const std::string& event);

    CPhasedSprite* square = nullptr;
    int ticks = 0;
};
