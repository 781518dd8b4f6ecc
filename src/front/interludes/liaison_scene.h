#pragma once

#include "scene/scene.h"

class CMovieWnd;

// A movie over a still background with its own music: the opening (0), the movie before each
// stage (1 to 4) and the ending movie (5), which plays again for as long as its music lasts.
// A click skips on to what follows the movie; Escape returns to the hub.
class CLiaisonScene : public CMenuScene {
  public:
    ~CLiaisonScene() override;

    int Enter(int param) override;
    int Leave() override;
    void OnLButtonDown(int x, int y) override;
    int OnKeyDown(int key) override;
    void OnTick() override;
    void OnMovieDone() override;

    CMovieWnd* m_pMovie = nullptr;
    int m_movieIndex = -1;

  private:
    void StopEverything();
    void DestroyMovie();
};
