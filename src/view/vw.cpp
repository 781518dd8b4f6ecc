/*
 * Carries platform messages to the current scene and the scene's pictures to the screen.
 * WindowProc sorts the messages: a focused name field gets keys before the scene does, and a mouse
 * press holds the capture until the button is released. AddDirtyRect collects changed areas; Flush
 * has the scene draw them and then presents them from the offscreen picture that SetBackground
 * makes. The clock is a grid of due times: StartClock sets it, and OnTimer turns a due message
 * into one scene tick.
 */
#include "view/vw.h"

#include <cstring>

#include "app/edit.h"
#include "app/game_app.h"
#include "image/scene_palette.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "scene/scene.h"

namespace {

constexpr platform::Rect kClientRect{0, 0, CVw::kWidth, CVw::kHeight};

platform::Platform& Services() {
    return GameApp()->Platform();
}
CScene* CurrentScene() {
    return GameApp()->m_pScene;
}

}  // namespace

CVw::CVw() = default;

CVw::~CVw() {
    if (m_exists) DestroyWindow();
}

int CVw::Create(platform::Window*) {
    m_exists = true;
    platform::Queue().SetInputWindow(this);
    return 1;
}

void CVw::DestroyWindow() {
    if (!m_exists) return;
    // The destroy message stops the clock while the view still counts as existing; the cleared
    // flag then makes a second call do nothing.
    WindowProc(platform::WM_DESTROY, 0, 0);
    m_exists = false;
    platform::Queue().Forget(this);
}

uint32_t CVw::Now() const {
    return Services().clock.Milliseconds();
}

int CVw::SetBackground(CDIB* background) {
    m_pBitmapInfo = std::make_unique<PresentationHeader>();
    m_pBitmapInfo->header = background->GetInfo()->header;
    m_pBitmapInfo->header.colorsUsed = 0;
    for (int i = 0; i < 256; ++i) m_pBitmapInfo->indices[i] = static_cast<uint16_t>(i);

    m_pPalette = std::make_unique<CScenePalette>();
    if (!m_pPalette->CreateFromImage(background)) {
        m_pPalette.reset();
        return 0;
    }
    // Comes before GetEntries so that the screen receives the palette with these colors in it.
    m_pPalette->AdoptStaticColors();
    platform::Rgb entries[256];
    m_pPalette->GetEntries(entries);
    Services().screen.SetPalette(entries, 256);

    m_pOffscreen = std::make_unique<CDIB>();
    if (!m_pOffscreen->Create(background->GetWidth(), background->GetHeight())) {
        m_pOffscreen.reset();
        return 0;
    }
    return 1;
}

void CVw::AddDirtyRect(const platform::Rect& rect) {
    // Only the newest rectangle is tried: sprite animation keeps adding next to the last one.
    // Rectangles meet only where they share some area; an empty one meets nothing.
    if (!m_dirtyRects.empty() && !rect.Intersection(m_dirtyRects.front()).IsEmpty()) {
        // The grown rectangle may now overlap older ones; they stay apart, and the shared area is
        // simply drawn twice.
        m_dirtyRects.front() = m_dirtyRects.front().Union(rect);
        return;
    }
    m_dirtyRects.push_front(rect);
}

void CVw::Flush() {
    CScene* scene = CurrentScene();
    if (scene == nullptr) return;
    // Each area is drawn before the first is presented, so overlapping rectangles show finished
    // pixels. Without a scene the list is left as it is.
    for (const platform::Rect& r : m_dirtyRects) scene->Draw(&r);
    while (!m_dirtyRects.empty()) {
        platform::Rect r = m_dirtyRects.front();
        m_dirtyRects.pop_front();
        Present(&r);
    }
}

void CVw::Present(const platform::Rect* area) {
    if (m_pOffscreen == nullptr || m_pBitmapInfo == nullptr) return;
    platform::Rect r = area != nullptr ? *area : kClientRect;
    // Clipping to the offscreen picture too keeps the copy inside its pixels when it is smaller
    // than the view.
    r = r.Intersection(kClientRect).Intersection(m_pOffscreen->Bounds());
    if (r.IsEmpty()) return;
    Services().screen.PresentIndexed(m_pOffscreen->GetPixels(), m_pOffscreen->RowStride(),
                                     m_pOffscreen->GetWidth(), m_pOffscreen->GetHeight(), r);
}

void CVw::FillBlack() {
    Services().screen.FillBlack();
}

int CVw::StartClock(double interval) {
    // A running clock keeps its interval: to change it, stop the clock first.
    if (m_clockRunning) return 0;
    m_clockRunning = 1;
    m_tickStart = Now();
    m_interval = interval;
    return 1;
}

int CVw::StopClock() {
    if (!m_clockRunning) return 0;
    m_clockRunning = 0;
    return 1;
}

// Resuming moves the grid by the length of the pause. With a tick start of 1000, a pause at 1030
// and a return at 5030, the new start is 5030 - 1030 + 1000 = 5000, so the 30 ms already used
// still count. A clock that was not running when the pause came is not started by the return.
void CVw::PauseClock(int pause) {
    if (pause) {
        if (!m_clockRunning) return;
        m_clockPaused = 1;
        m_pauseStart = Now();
        StopClock();
        return;
    }
    if (!m_clockPaused) return;
    m_clockPaused = 0;
    uint32_t now = Now();
    // Saved first because StartClock overwrites it with the current time.
    double oldStart = m_tickStart;
    StartClock(m_interval);
    // The time spent inactive does not count: the grid keeps its phase.
    m_tickStart = static_cast<double>(now) - m_pauseStart + oldStart;
}

void CVw::OnTimer(uintptr_t id) {
    if (id != static_cast<uintptr_t>(m_clockRunning)) return;  // queued before the clock stopped
    uint32_t now = Now();
    CGameApp* app = GameApp();
    if (app->m_pScene == nullptr || !app->m_ticking) return;
    // The same value the idle loop waits for: computed another way, the two could round apart
    // and the loop would post messages that never tick.
    if (static_cast<double>(now) < NextTickDue()) return;
    // With a start of 1000, an interval of 67 and a message at 1080, the difference is 13 and the
    // new start 1067, not 1080.
    double difference = static_cast<double>(now) - m_tickStart - m_interval;
    // Late ticks do not shift the grid; after a stall every message catches up one tick.
    m_tickStart = static_cast<double>(now) - difference;
    // Runs last because the scene may restart the clock here, and a later change to m_tickStart
    // would spoil the new grid.
    app->m_pScene->OnTick();
}

void CVw::DeliverHeldMovieDone() {
    CScene* scene = m_heldMovieDone;
    m_heldMovieDone = nullptr;
    // The held pointer is compared before it is used, so a scene replaced in the meantime is not
    // called.
    if (scene != nullptr && scene == CurrentScene()) scene->OnMovieDone();
}

// Shift, Tab and F12 held together: function key codes follow one another, so F1 + 11 is F12.
bool CVw::IsUnlockChordHeld() {
    platform::Input& input = Services().input;
    return input.IsKeyDown(platform::VK_SHIFT) && input.IsKeyDown(platform::VK_TAB) &&
           input.IsKeyDown(platform::VK_F1 + 11);
}

void CVw::SetFocus() {
    if (m_pEdit != nullptr) m_pEdit->KillFocus();
}

void CVw::OnKeyDown(int key, intptr_t flags) {
    if (IsUnlockChordHeld()) GameApp()->m_unlockAll = 1;
    // A focused name field takes every key-down, repeats too, before Control is turned into
    // the arrows; what it leaves (Escape) goes on to the scene.
    if (m_pEdit != nullptr && m_pEdit->HasFocus() && m_pEdit->OnKeyDown(key, flags)) return;
    if (key == platform::VK_CONTROL) {
        // The right Control key is the extended one, so it becomes the right arrow and the left
        // one the left.
        key = (flags & platform::KEY_EXTENDED) ? platform::VK_RIGHT : platform::VK_LEFT;
    }
    if ((flags & platform::KEY_WAS_DOWN) == 0) {
        if (CScene* scene = CurrentScene()) scene->OnKeyDown(key);
    }
}

void CVw::OnLButtonDown(int x, int y) {
    if (!m_exists) return;
    if (m_pEdit != nullptr && m_pEdit->Contains(x, y)) m_pEdit->SetFocus();
    if (CScene* scene = CurrentScene()) scene->OnLButtonDown(x, y);
    // The scene may have closed the program from inside the press.
    if (!m_exists) return;
    m_hasCapture = true;
    Services().input.SetMouseCapture(true);
}

void CVw::OnLButtonUp(int x, int y) {
    // A release without a press taken here does not reach the scene.
    if (!m_hasCapture) return;
    m_hasCapture = false;
    Services().input.SetMouseCapture(false);
    if (CScene* scene = CurrentScene()) scene->OnLButtonUp(x, y);
}

void CVw::OnMouseMove(int x, int y) {
    if (CScene* scene = CurrentScene()) scene->OnMouseMove(x, y, m_hasCapture ? 1 : 0);
}

intptr_t CVw::WindowProc(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    using namespace platform;
    bool isInput = msg == WM_KEYDOWN || msg == WM_TEXT_INPUT || msg == WM_TEXT_EDITING ||
                   msg == WM_TYPING_MODE || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
                   msg == WM_LBUTTONUP || msg == WM_MOUSEMOVE;
    // A disabled view (during a scene switch) takes no input.
    if (isInput && !m_enabled) return 0;
    switch (msg) {
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_PAINT:
            Present(nullptr);
            return 0;
        case WM_LBUTTONDOWN:
        // A quick second click arrives as a double click and has to count as a press.
        case WM_LBUTTONDBLCLK:
            OnLButtonDown(PointParamX(lParam), PointParamY(lParam));
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(PointParamX(lParam), PointParamY(lParam));
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(PointParamX(lParam), PointParamY(lParam));
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(static_cast<int>(wParam), lParam);
            return 0;
        case WM_TEXT_INPUT:
        case WM_TEXT_EDITING: {
            // The queue hands over its own copy of the text for the call.
            const std::string& text = *reinterpret_cast<const std::string*>(lParam);
            if (m_pEdit == nullptr || !m_pEdit->HasFocus()) return 0;
            if (msg == WM_TEXT_INPUT) {
                m_pEdit->OnTextInput(text);
            } else {
                m_pEdit->OnTextEditing(text);
            }
            return 0;
        }
        case WM_TYPING_MODE:
            if (m_pEdit != nullptr) m_pEdit->SetTypingMode(wParam != 0);
            return 0;
        case MM_MCINOTIFY:
            // A notice that comes while ticking is off is dropped, unlike the movie's end below,
            // which is held for DeliverHeldMovieDone.
            if (CurrentScene() != nullptr && GameApp()->m_ticking) CurrentScene()->OnMciNotify();
            return 0;
        case WM_MOVIE_DONE:
            if (CurrentScene() == nullptr) return 0;
            if (!GameApp()->m_ticking) {
                m_heldMovieDone = CurrentScene();
                return 0;
            }
            CurrentScene()->OnMovieDone();
            return 0;
        case WM_DESTROY:
            StopClock();
            return 0;
        default:
            return 0;
    }
}
