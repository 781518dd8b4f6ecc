#include "app/game_app.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/data_paths.h"
#include "app/frm.h"
#include "app/message_box.h"
#include "app/scene_table.h"
#include "app/string_table.h"
#include "media/movie_wnd.h"
#include "platform/platform.h"
#include "platform/stop_signals.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "scene/scene.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

CGameApp* theApp = nullptr;

// The game's own master volume at start, both channels full.
constexpr uint32_t kFullVolume = 0xFFFFFFFFu;

}  // namespace

CGameApp* GameApp() {
    return theApp;
}

CGameApp::CGameApp(platform::Platform& platform, LaunchOptions options)
    : m_scenes(std::make_unique<SceneTable>()),
      m_platform(platform),
      m_options(options),
      m_waveVolume(kFullVolume) {
    theApp = this;
}

CGameApp::~CGameApp() {
    if (m_pMainWnd != nullptr) m_pMainWnd->DestroyWindow();
    delete m_pView;
    m_pView = nullptr;
    delete m_instanceLock;
    if (theApp == this) theApp = nullptr;
}

int CGameApp::InitInstance() {
    // A second copy ends at once, before it touches the display, the profile or the sound.
    m_instanceLock = new platform::SingleInstanceLock;
    if (!m_instanceLock->Acquire()) return 0;

    m_cdDrive = FindCdDrive();

    m_pMainWnd = new CFrm;
    if (!m_pMainWnd->Create()) {
        delete m_pMainWnd;
        return 0;
    }

    if (!m_sound.Initialize(m_platform.sound, m_platform.trace)) {
        ShowMessage(strings::kSoundInitFailed);
        return 0;
    }

    LoadButtonClick();

    // Letter keys reach the game as keys; only a name field turns text input on.
    m_platform.input.SetTextInput(false);

    LoadProfile();
    if (m_options.user >= 0 && m_options.user < 10) m_currentUser = m_options.user;

    SaveWaveVolume();
    ApplyVolume();

    uint32_t first = m_options.firstScene != 0 ? m_options.firstScene : ID_OPENING;
    platform::Queue().Post(m_pMainWnd, platform::WM_COMMAND, first,
                           m_options.firstScene != 0 ? m_options.firstSceneParam : 0);
    return 1;
}

int CGameApp::Run() {
    platform::MessageQueue& queue = platform::Queue();
    if (m_pMainWnd == nullptr) queue.PostQuit(0);
    constexpr double kNever = std::numeric_limits<double>::infinity();
    for (;;) {
        // One clock message per idle pass while the clock runs, and one frame message when a
        // movie's next picture or end is due (active or not); instead of spinning, the pump
        // sleeps until the first of them or until an event arrives.
        while (queue.Empty()) {
            // Without a current scene no tick can be delivered, so there is nothing to wake for.
            bool clockOn =
                m_ticking && m_pView != nullptr && m_pView->IsClockRunning() && m_pScene != nullptr;
            const double tickDue = clockOn ? m_pView->NextTickDue() : kNever;
            double movieDue = kNever;
            CMovieWnd* movie = CMovieWnd::FirstDue(&movieDue);
            const double due = std::min(tickDue, movieDue);
            if (due == kNever) {
                m_platform.events.WaitForEvents(-1);
                continue;
            }
            if (m_platform.clock.Milliseconds() < due) {
                m_platform.events.WaitForEvents(due);
                if (!queue.Empty()) break;
            }
            const double now = m_platform.clock.Milliseconds();
            if (movie != nullptr && now >= std::ceil(movieDue))
                queue.Post(movie, platform::WM_MOVIE_FRAME);
            if (clockOn && now >= tickDue)
                queue.Post(m_pView, platform::WM_TIMER, CVw::kClockTimer, 0);
        }
        platform::Message message;
        queue.Take(&message);
        if (message.target == nullptr && message.msg == platform::WM_QUIT) break;
        queue.Dispatch(message);
    }
    return ExitInstance();
}

int CGameApp::ExitInstance() {
    // The lock is held until the settings are saved: a copy started meanwhile must not run.
    SaveSettings();
    if (m_instanceLock != nullptr) m_instanceLock->Release();
    RestoreWaveVolume();
    m_sound.Shutdown();
    return m_exitCode;
}

void CGameApp::SetView(CVw* view) {
    delete m_pView;
    m_pView = view;
}

CScene* CGameApp::SceneFor(uint32_t id) {
    auto replaced = m_sceneOverrides.find(id);
    if (replaced != m_sceneOverrides.end()) return replaced->second;
    return m_scenes->SceneFor(id);
}

void CGameApp::SwitchScene(CScene* next, int param) {
    if (m_pView != nullptr && m_pView->IsWindow()) m_pView->EnableWindow(false);
    if (m_pView != nullptr) m_pView->ForgetHeldMovieDone();
    if (m_pScene != nullptr) m_pScene->Leave();
    if (m_history != nullptr) m_history->Finish();  // a scene's history lines reach the disc
    m_pScene = next;
    // The old scene's sounds are gone: the device changes its pace unheard.
    if (next != nullptr) m_platform.sound.SetPrompt(next->AnswersKeysWithSound());
    if (next != nullptr && !next->Enter(param)) {
        if (m_pMainWnd != nullptr) m_pMainWnd->DestroyWindow();
        return;
    }
    if (m_pView != nullptr && m_pView->IsWindow()) {
        m_pView->EnableWindow(true);
        m_pView->SetFocus();
    }
}

void CGameApp::OnSceneCommand(uint32_t id, int param) {
    if (id == ID_QUIT) {
        if (m_pMainWnd != nullptr) platform::Queue().Send(m_pMainWnd, platform::WM_CLOSE);
        return;
    }
    CScene* scene = SceneFor(id);
    if (scene == nullptr) return;  // an identifier outside the table
    int enterParam = EnterParameter(id, param);
    SwitchScene(scene, enterParam);
    bool entered = m_pScene == scene && m_pMainWnd != nullptr;
    // The game ends without having started, unless it was asked to stop meanwhile.
    if (!entered && !platform::StopRequested()) m_exitCode = 1;
    TraceEvent(std::string(entered ? "scene " : "enter-failed ") + SceneIdName(id) + " " +
               std::to_string(enterParam));
}

uint32_t CGameApp::VolumeForLevel(int level) {
    return level == 7 ? 0xD000u : static_cast<uint32_t>(level) * 0x1000u + 0x4000u;
}

void CGameApp::ApplyVolume() {
    uint32_t channel = VolumeForLevel(m_volume) & 0xFFFFu;
    m_waveVolume = (channel << 16) | channel;
    m_platform.sound.SetMasterVolume(channel / 65535.0);
}

void CGameApp::SaveWaveVolume() {
    m_savedWaveVolume = m_waveVolume;
}

void CGameApp::RestoreWaveVolume() {
    m_waveVolume = m_savedWaveVolume;
    m_platform.sound.SetMasterVolume((m_waveVolume & 0xFFFFu) / 65535.0);
}

void CGameApp::ShowPointer(int show) {
    m_platform.input.ShowPointer(show != 0);
}

void CGameApp::ReportDataError(int stringId, int closeMain) {
    if (stringId != 0 && *strings::Load(stringId) != '\0') ShowMessage(stringId);
    if (m_pView != nullptr) m_pView->StopClock();
    if (closeMain && m_pMainWnd != nullptr) {
        if (!platform::StopRequested()) m_exitCode = 1;  // the game cannot go on without the file
        platform::Queue().Send(m_pMainWnd, platform::WM_CLOSE);
    }
}

void CGameApp::TraceEvent(const std::string& event) {
    if (m_platform.trace != nullptr) m_platform.trace->Event(event);
}

std::string CGameApp::GetCDRoot() const {
    return m_cdDrive;
}
