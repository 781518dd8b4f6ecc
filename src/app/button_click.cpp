// The soft click every menu button gives when a click on it acts.

#include <cstdio>

#include "app/data_paths.h"
#include "app/game_app.h"

namespace {

constexpr const char* kButtonClick = "Data\\Common\\Click.wav";

}  // namespace

// Held for the whole run, apart from the screens' sounds: a click that switches screens still
// sounds whole. A tree without it plays on silently: a click is no reason to stop a child.
void CGameApp::LoadButtonClick() {
    const std::string path = FindDataFile(DataFileCandidates(kButtonClick, GetCDRoot()));
    if (!path.empty()) m_buttonClick = m_sound.LoadResidentWav(path, kButtonClick);
    if (m_buttonClick == -1)
        std::fprintf(stderr, "dodoree: %s is missing; buttons click silently\n", kButtonClick);
}

void CGameApp::PlayButtonClick() {
    if (m_buttonClick == -1) return;
    m_sound.Stop(m_buttonClick);  // a quick second click starts it again
    ApplyVolume();
    m_sound.Play(m_buttonClick, false);
}
