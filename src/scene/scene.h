#pragma once

#include <cstdint>
#include <vector>

#include "image/dib.h"
#include "image/phased_sprite.h"
#include "image/sprite_list.h"
#include "platform/geometry.h"

// Everything the player sees is a scene: it owns a background and its sprites, draws itself into
// the view's off-screen picture and reacts to the input and ticks the view hands it.
class CScene {
  public:
    CScene();
    virtual ~CScene();
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    virtual void Draw(const platform::Rect* area);
    virtual int Enter(int param);
    virtual int Leave();
    virtual void OnLButtonDown(int x, int y);
    virtual void OnLButtonUp(int x, int y);
    virtual void OnMouseMove(int x, int y, int captured);
    virtual int OnKeyDown(int key);
    virtual void OnTick() {}
    virtual int OnReserved() { return 0; }
    virtual int OnClick(CSprite* sprite);
    virtual int OnHover(CSprite* sprite, int over);
    virtual void OnMciNotify() {}
    virtual void OnMovieDone() {}
    // True where keys are answered with sounds in time with the music: the sound device then
    // starts sounds at once, at the cost of waking more often.
    virtual bool AnswersKeysWithSound() const { return false; }

    int LoadBackground(const char* name);
    CPhasedSprite* AddSprite(const char* name, int enabled, platform::Point position, int columns,
                             int rows, int phases);
    void RedrawAll();
    void Flush();
    int StartClock(double interval);
    int StopClock();

    int SetSound(int& handle, const char* name);
    int PlaySound(int handle);
    int PlaySoundLoop(int handle);
    int StopSound(int handle);
    int IsSoundPlaying(int handle);
    int IsSoundValid(int handle);
    int SetBgm(const char* name) { return SetSound(m_sounds[0], name); }
    int StopBgm() { return StopSound(m_sounds[0]); }
    int PlayBgmLoop();
    int PlayBgmOnce();

    // Loads a picture a scene shows: found as a data file and 8-bit, else the player is told
    // (string 3 for a picture of another depth) and the result is 0.
    static int LoadScenePicture(CDIB* image, const char* name);
    static void DiscardKeyMessages();
    // Sends a scene identifier and its parameter to the main window: the switch runs at once.
    static void SendScene(uint32_t id, int param = 0);
    // Writes "panel NAME 1|0" into the trace: one of a screen's boxes is shown or hidden.
    static void TracePanel(const char* name, int show);

    CDIB* m_pBackground = nullptr;
    CSpriteList m_sprites;
    CSprite* m_pPressed = nullptr;
    CSprite* m_pHovered = nullptr;
    int m_sounds[9];  // 0 is the background music; 1..8 are the derived scene's

  protected:
    void DrawBackground(const platform::Rect* area);
    void DrawSprites(const platform::Rect* area);

  private:
    // The sprites' changes go to whichever view the application has when they happen.
    class ViewDirtyRects : public DirtyRectSink {
      public:
        void AddDirtyRect(const platform::Rect& rect) override;
    };
    ViewDirtyRects m_viewDirtyRects;
};

// The base of every scene that is not a play scene: each tick steps every sprite one phase on.
// Its buttons answer the hand: they sit lower while held and click when a click on them acts.
class CMenuScene : public CScene {
  public:
    int Enter(int param) override;
    int Leave() override;
    void OnLButtonUp(int x, int y) override;
    void OnTick() override;

  protected:
    // Makes a sprite a button of the screen; with drop, it also takes the pressed look (a button
    // with a pressed look of its own gives none).
    void MakeButton(CSprite* sprite, bool drop = true);
    bool IsButton(const CSprite* sprite) const;
    // Whether a click on this button will act; one that will be refused sounds no click.
    virtual bool ClickActs(CSprite*) { return true; }

  private:
    std::vector<CSprite*> m_buttons;
};
