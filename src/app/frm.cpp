#include "app/frm.h"

#include "app/game_app.h"
#include "app/leave_questions.h"
#include "media/movie_wnd.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

CFrm::~CFrm() {
    platform::Queue().Forget(this);
    GameApp()->OnMainWindowDestroyed();
}

int CFrm::Create() {
    platform::Queue().SetMainWindow(this);
    auto* view = new CVw;
    if (!view->Create(this)) {
        delete view;
        return 0;
    }
    GameApp()->SetView(view);
    return 1;
}

void CFrm::DestroyWindow() {
    if (m_destroying) return;
    m_destroying = true;
    if (CVw* view = GameApp()->m_pView) view->DestroyWindow();
    WindowProc(platform::WM_DESTROY, 0, 0);
    WindowProc(platform::WM_NCDESTROY, 0, 0);
    delete this;
}

void CFrm::OnActivateApp(int active) {
    CGameApp* app = GameApp();
    if (active == app->m_ticking) return;
    app->m_ticking = active;
    if (app->m_pView != nullptr) app->m_pView->PauseClock(!active);
    // A movie asked to play meanwhile starts now, then an end that came meanwhile is delivered.
    CMovieWnd::OnActivateApp(active != 0);
    if (active && app->m_pView != nullptr) app->m_pView->DeliverHeldMovieDone();
}

void CFrm::OnCloseRequest() {
    CGameApp* app = GameApp();
    app->TraceEvent("close-request");
    const int wasActive = app->m_ticking;
    // While the questions are up nothing moves on: the clock and a movie wait as when the game
    // is in the background.
    OnActivateApp(0);
    if (AskToLeave(*app)) {
        // The window goes away inside this send: nothing of it may be touched afterwards.
        platform::Queue().Send(this, platform::WM_COMMAND, ID_QUIT, 0);
        return;
    }
    if (wasActive) OnActivateApp(1);
}

intptr_t CFrm::WindowProc(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    using namespace platform;
    CGameApp* app = GameApp();
    switch (msg) {
        case WM_COMMAND: {
            uint32_t id = static_cast<uint32_t>(wParam & 0xFFFF);
            if (id < kFirstSceneCommand) return 0;
            app->TraceEvent("command " + SceneIdName(id) + " " + std::to_string(lParam));
            app->OnSceneCommand(id, static_cast<int>(lParam));
            return 1;
        }
        case WM_CLOSE:
            if (app->m_pScene != nullptr) app->SwitchScene(nullptr, 0);
            DestroyWindow();
            return 0;
        case WM_NCDESTROY:
            Queue().PostQuit(0);
            return 0;
        case WM_ACTIVATEAPP:
            OnActivateApp(wParam != 0 ? 1 : 0);
            return 0;
        case WM_CLOSE_REQUEST:
            OnCloseRequest();
            return 0;
        default:
            // System commands and the rest: nothing.
            return 0;
    }
}
