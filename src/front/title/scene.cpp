/*
 * Runs a four-step title sequence through a single click handler. Enter loads the background and
 * three hidden overlays, and m_step counts those already shown. OnLButtonDown reads m_step to
 * reveal the next overlay or, after the last, to pick the next scene from the number of used
 * records. The clock and three keys feed the same handler, and showing an overlay restarts the
 * clock with that step's own wait.
 */
#include "front/title/scene.h"

#include "app/game_app.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

constexpr const char* kTitleBackground = "Data\\AppAccount\\Bkgnd.bmp";
constexpr const char* kPicture2 = "Data\\AppAccount\\Bkgnd2.bmp";
constexpr const char* kPicture3 = "Data\\AppAccount\\Bkgnd3.bmp";
constexpr const char* kTitlePicture = "Data\\AppAccount\\AppTitle.bmp";
constexpr const char* kTitleMusic = "Data\\AppAccount\\Bgm.wav";
constexpr const char* kTitleSound = "Data\\AppAccount\\AppTitle.wav";
constexpr const char* kHint = "Data\\AppAccount\\TapHint.bmp";
constexpr platform::Point kHintAt{220, 428};

// How long each step waits before it acts as a click.
constexpr double kStepMs[4] = {25000, 25000, 14000, 12000};
// Under the title picture the clock beats the hint's blink; the step's time is counted in beats.
constexpr double kBlinkMs = 500;
// 12000 ms in beats of 500 ms gives 24: ticks 1 to 23 toggle the hint, and the 24th acts as the
// click.
constexpr int kTitleBlinks = static_cast<int>(kStepMs[3] / kBlinkMs);

}  // namespace

int CTitleScene::Enter(int param) {
    CScene::Enter(param);
    GameApp()->m_pView->FillBlack();
    m_step = 0;
    if (!LoadBackground(kTitleBackground)) return 0;
    // Addresses of the members, paired by index with the names below, so one loop can fill all
    // three.
    CPhasedSprite** overlays[3] = {&m_pPicture2, &m_pPicture3, &m_pTitlePicture};
    const char* names[3] = {kPicture2, kPicture3, kTitlePicture};
    for (int i = 0; i < 3; ++i) {
        CPhasedSprite* overlay = AddSprite(names[i], 0, {0, 0}, 1, 1, 0);
        if (overlay == nullptr) return 0;
        // Index 255 marks what stays visible of the pictures beneath.
        overlay->UseFixedTransparency();
        overlay->SetVisible(0);
        *overlays[i] = overlay;
    }
    m_pHint = AddSprite(kHint, 0, kHintAt, 1, 1, 0);
    if (m_pHint == nullptr) return 0;
    m_pHint->SetVisible(0);
    m_blinks = 0;
    m_titleSound = -1;
    RedrawAll();
    if (!SetBgm(kTitleMusic)) return 0;
    PlayBgmLoop();
    StartClock(kStepMs[0]);
    return 1;
}

// Serves the first two overlays. The old clock is stopped before the new one starts, so a click
// early in a wait still gives the next picture its full time.
void CTitleScene::ShowStep(CPhasedSprite* picture, double nextInterval) {
    picture->SetVisible(1);
    ++m_step;
    RedrawAll();
    StopClock();
    StartClock(nextInterval);
}

void CTitleScene::OnLButtonDown(int x, int y) {
    CMenuScene::OnLButtonDown(x, y);
    switch (m_step) {
        case 0:
            ShowStep(m_pPicture2, kStepMs[1]);
            break;
        case 1:
            ShowStep(m_pPicture3, kStepMs[2]);
            break;
        case 2: {
            m_pTitlePicture->SetVisible(1);
            m_step = 3;
            RedrawAll();
            StopBgm();
            CGameApp* app = GameApp();
            if (!SetSound(m_titleSound, kTitleSound)) {
                app->ReportDataError(0, 1);  // no message: the game simply ends
                return;
            }
            app->ApplyVolume();
            PlaySoundLoop(m_titleSound);
            m_pHint->SetVisible(1);
            Flush();
            // The hint has just been made visible, so the first beat hides it.
            m_blinks = 0;
            StopClock();
            StartClock(kBlinkMs);
            break;
        }
        default:
            LeaveForFirstScreen();
            break;
    }
}

// The index in first matters only when exactly one record is used; with several, m_currentUser
// stays as it is and the user select follows.
void CTitleScene::LeaveForFirstScreen() {
    CGameApp* app = GameApp();
    int first = -1;
    const int used = profile::CountUsedRecords(app->m_users, &first);
    if (used == 0) {
        app->m_currentUser = -1;
        SendScene(ID_USER_ENTRY);
    } else if (used == 1) {
        app->m_currentUser = first;
        SendScene(ID_SCENE_SELECT);
    } else {
        SendScene(ID_USER_SELECT);
    }
}

// A step's time running out acts as a click.
void CTitleScene::OnTick() {
    // The step is tested first, so beats are counted only under the title picture; in earlier
    // steps one tick goes straight on to the click.
    if (m_step == 3 && ++m_blinks < kTitleBlinks) {
        m_pHint->SetVisible(m_pHint->IsVisible() ? 0 : 1);
        Flush();
        return;
    }
    // Leaving the last step starts no new clock, so without this a further tick could ask for the
    // next scene again.
    StopClock();
    OnLButtonDown(0, 0);
}

// The keys a child reaches for first do what a click does.
int CTitleScene::OnKeyDown(int key) {
    if (key != platform::VK_RETURN && key != platform::VK_SPACE && key != platform::VK_ESCAPE)
        return CMenuScene::OnKeyDown(key);
    OnLButtonDown(0, 0);
    return 1;
}

int CTitleScene::Leave() {
    StopClock();
    StopBgm();
    SetBgm(nullptr);
    StopSound(m_titleSound);
    SetSound(m_titleSound, nullptr);
    GameApp()->m_pView->FillBlack();
    return CMenuScene::Leave();
}
