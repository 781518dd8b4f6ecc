#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "image/dib.h"
#include "platform/geometry.h"
#include "platform/message_queue.h"

class CEdit;
class CScene;
class CScenePalette;

// The presentation header: the background's bitmap header (colours-used 0) and the identity
// index table 0..255, so the view shows its pixels as palette indices.
struct PresentationHeader {
    DibHeader header;
    uint16_t indices[256];
};
static_assert(sizeof(PresentationHeader) == 552);

// The one child window in which the game is seen: it owns the off-screen picture the scene
// composes into, presents dirty areas of it, runs the frame clock and hands input to the scene.
class CVw : public platform::Window {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    // The frame-clock message's timer identifier.
    static constexpr uintptr_t kClockTimer = 1;

    CVw();
    ~CVw() override;

    int Create(platform::Window* parent);
    // The window goes away (its object stays with the application until exit).
    void DestroyWindow();
    bool IsWindow() const { return m_exists; }
    void EnableWindow(bool enabled) { m_enabled = enabled; }
    // The view takes the keyboard focus (from the name field, when one has it).
    void SetFocus();
    // The name field laid over the view, or null: it gets the keys and text while it has the
    // focus, and a press on it gives it the focus.
    void SetEdit(CEdit* edit) { m_pEdit = edit; }

    int SetBackground(CDIB* background);
    CDIB* GetOffscreen() { return m_pOffscreen.get(); }
    CScenePalette* GetPalette() { return m_pPalette.get(); }
    void AddDirtyRect(const platform::Rect& rect);
    void Flush();
    void Present(const platform::Rect* area = nullptr);
    void FillBlack();

    int StartClock(double interval);
    int StopClock();
    void PauseClock(int pause);
    int IsClockRunning() const { return m_clockRunning != 0; }
    // When the next tick falls due (time of day in milliseconds): the loop sleeps until then,
    // and OnTimer refuses any clock message before it.
    double NextTickDue() const { return m_tickStart + m_interval - 0.5; }

    // A movie's end that came while the game was inactive reaches its scene on activation,
    // unless the scene has changed meanwhile.
    void DeliverHeldMovieDone();
    void ForgetHeldMovieDone() { m_heldMovieDone = nullptr; }

    const std::list<platform::Rect>& DirtyRects() const { return m_dirtyRects; }

    intptr_t WindowProc(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    // The chord of three keys that opens everything (a grown-up's shortcut, see README).
    static bool IsUnlockChordHeld();

  private:
    void OnTimer(uintptr_t id);
    void OnKeyDown(int key, intptr_t flags);
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnMouseMove(int x, int y);
    uint32_t Now() const;

    std::unique_ptr<CDIB> m_pOffscreen;
    std::unique_ptr<CScenePalette> m_pPalette;
    std::unique_ptr<PresentationHeader> m_pBitmapInfo;
    std::list<platform::Rect> m_dirtyRects;  // newest first
    int m_clockRunning = 0;
    int m_clockPaused = 0;
    uint32_t m_pauseStart = 0;
    double m_interval = 0;
    double m_tickStart = 0;

    bool m_exists = false;
    bool m_enabled = true;
    bool m_hasCapture = false;
    CEdit* m_pEdit = nullptr;
    CScene* m_heldMovieDone = nullptr;
};
