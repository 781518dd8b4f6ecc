#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "media/sound_manager.h"
#include "profile/play_history.h"
#include "profile/profile_store.h"
#include "profile/user_info.h"

namespace platform {
struct Platform;
class SingleInstanceLock;
}  // namespace platform

class CFrm;
class CScene;
class CVw;
class SceneTable;

// Options of the launcher that the game itself honours.
struct LaunchOptions {
    uint32_t firstScene = 0;  // 0: ID_OPENING
    int firstSceneParam = 0;
    int user = -1;  // slot to make current once the profile is loaded; -1: none
};

// The application object: root of ownership, start-up, the message loop with the frame clock,
// shut-down. Every part of the game reaches it through GameApp().
class CGameApp {
  public:
    CGameApp(platform::Platform& platform, LaunchOptions options = {});
    virtual ~CGameApp();
    CGameApp(const CGameApp&) = delete;
    CGameApp& operator=(const CGameApp&) = delete;

    int InitInstance();
    int Run();
    int ExitInstance();

    void SetView(CVw* view);
    void SwitchScene(CScene* next, int param);
    void OnSceneCommand(uint32_t id, int param);
    // The scene an identifier enters (null for ID_QUIT and unknown identifiers).
    CScene* SceneFor(uint32_t id);
    // Puts a scene in place of the one an identifier enters (test builds use it).
    void ReplaceScene(uint32_t id, CScene* scene) { m_sceneOverrides[id] = scene; }
    // The main window tells the application it is gone.
    void OnMainWindowDestroyed() { m_pMainWnd = nullptr; }

    void ApplyVolume();
    void SaveWaveVolume();
    void RestoreWaveVolume();
    void ShowPointer(int show);
    // The menu buttons' click (button_click.cpp): loaded once at start, played on a click that
    // acts.
    void LoadButtonClick();
    void PlayButtonClick();
    void ReportDataError(int stringId, int closeMain);
    // Writes one event into the run's trace, when there is one.
    void TraceEvent(const std::string& event);
    std::string GetCDRoot() const;

    void LoadProfile();
    void SaveSettings();
    void SaveUsers();
    int RecordStageResult(int points, int stage);
    int RecordProgress(int stage);
    int GetCurrentProgress() const;
    // Appends the current child's evaluated stage or course to the play history (and traces
    // it); nothing without a current child.
    void AppendPlayHistory(int stage, int course, int percent, int points, int passed);

    platform::Platform& Platform() { return m_platform; }
    CFrm* MainWindow() { return m_pMainWnd; }

    // The per-channel wave volume of level v (0x4000 .. 0xD000).
    static uint32_t VolumeForLevel(int level);

    CVw* m_pView = nullptr;
    CScene* m_pScene = nullptr;
    CSoundManager m_sound;
    int m_movieOn = 1;
    int m_playEasy = 0;
    int m_replayOn = 1;
    int m_volume = 4;
    uint32_t m_savedWaveVolume = 0;
    int m_easyCourseDone = 0;
    int m_ticking = 1;
    int m_usersDirty = 0;
    CUserInfo m_users[profile::kUserCount];
    int m_currentUser = -1;
    std::string m_cdDrive;  // the disc root (Linux has no drive letters), "" when none
    int m_unlockAll = 0;
    int m_buttonClick = -1;  // sound handle of the button click, resident

    // One object of every scene class.
    std::unique_ptr<SceneTable> m_scenes;

  private:
    platform::Platform& m_platform;
    LaunchOptions m_options;
    CFrm* m_pMainWnd = nullptr;
    platform::SingleInstanceLock* m_instanceLock = nullptr;
    uint32_t m_waveVolume = 0;  // the game's own master volume, both channels
    int m_exitCode = 0;         // 1 once a scene could not be entered
    std::map<uint32_t, CScene*> m_sceneOverrides;
    std::unique_ptr<profile::HistoryWriter> m_history;  // opened by the first line it writes
};

// The one application object (the old framework's application accessor).
CGameApp* GameApp();
