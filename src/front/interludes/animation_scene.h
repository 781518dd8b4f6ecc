#pragma once

#include <memory>
#include <vector>

#include "scene/scene.h"

// One of the two walks between the partner-stage courses: 31 pictures of 320 x 240 shown
// doubled, one a tick, then the next course of stage 3. Only Escape cuts it short.
class CAnimationScene : public CScene {
  public:
    int Enter(int param) override;
    int Leave() override;
    int OnKeyDown(int key) override;
    void OnTick() override;

    std::vector<std::unique_ptr<CDIB>> m_frames;
    int m_frame = 0;
    int m_animation = 0;

  private:
    void DrawFrameDoubled(const CDIB& frame);
};
