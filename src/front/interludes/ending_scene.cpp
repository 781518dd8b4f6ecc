/*
 * Shows a still picture with looping music until a click, which stops the music and posts the
 * command for the ending movie to the main window. Entry fails at the first picture or music that
 * does not load.
 */
#include "front/interludes/ending_scene.h"

#include "app/frm.h"
#include "app/game_app.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

constexpr const char* kEndingPicture = "Data\\Binary\\t3.bmp";
constexpr const char* kEndingMusic = "Data\\Binary\\Bgm.wav";

}  // namespace

int CEndingScene::Enter(int param) {
    if (!CMenuScene::Enter(param)) return 0;
    GameApp()->m_pView->FillBlack();
    if (!LoadBackground(kEndingPicture)) return 0;
    RedrawAll();
    if (!SetBgm(kEndingMusic)) return 0;
    PlayBgmLoop();
    return 1;
}

void CEndingScene::OnLButtonDown(int, int) {
    StopBgm();
    platform::Queue().Post(GameApp()->MainWindow(), platform::WM_COMMAND, ID_MOVIE5, 0);
}

// The music is stopped before its sound is given up with a null name.
int CEndingScene::Leave() {
    StopBgm();
    SetBgm(nullptr);
    GameApp()->m_pView->FillBlack();
    return CMenuScene::Leave();
}
