#pragma once

#include "scene/scene.h"

// The picture after the last course, with music on a loop; a click goes on to the ending movie.
class CEndingScene : public CMenuScene {
  public:
    int Enter(int param) override;
    int Leave() override;
    void OnLButtonDown(int x, int y) override;
};
