/*
 * Runs a still page with one button between the hub and the listening pages. Enter picks the
 * picture by its parameter, and the stored stage later decides where the button leads; Escape goes
 * back to the hub.
 */
#include "front/accounts/score_account_scene.h"

#include "app/game_app.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

constexpr const char* kAccountMusic = "Data\\SceneAccount\\Bgm.wav";

}  // namespace

int CScoreAccountScene::Enter(int param) {
    if (!CMenuScene::Enter(param)) return 0;
    accountStage = param;
    // Cleared before anything can fail, so no pointer from an earlier visit remains.
    okButton = nullptr;
    GameApp()->m_pView->FillBlack();
    const bool four = param == 4;
    if (!LoadBackground(four ? "Data\\SceneAccount\\Bkgnd4.bmp" : "Data\\SceneAccount\\Bkgnd5.bmp"))
        return 0;
    okButton = AddSprite("Data\\SceneAccount\\OKBtn.bmp", 1, {285, 433}, 1, 2, 0);
    if (okButton == nullptr) return 0;
    okButton->SetVisible(1);
    MakeButton(okButton);
    RedrawAll();
    if (!SetBgm(kAccountMusic)) return 0;
    PlayBgmLoop();
    return 1;
}

int CScoreAccountScene::Leave() {
    SetBgm(nullptr);
    GameApp()->m_pView->FillBlack();
    okButton = nullptr;
    return CMenuScene::Leave();
}

int CScoreAccountScene::OnKeyDown(int key) {
    if (key != platform::VK_ESCAPE) return CMenuScene::OnKeyDown(key);
    SendScene(ID_SCENE_SELECT);
    return 1;
}

int CScoreAccountScene::OnClick(CSprite* sprite) {
    if (sprite == nullptr || sprite != okButton) return 0;
    if (accountStage == 4) {
        // The second argument is the course the listening page opens with: 3 is the first of stage
        // 4, 7 the first of stage 5.
        SendScene(ID_SESSION_ACCOUNT4, 3);
    } else {
        SendScene(ID_SESSION_ACCOUNT5, 7);
    }
    return 1;
}

int CScoreAccountScene::OnHover(CSprite* sprite, int over) {
    if (sprite == nullptr || sprite != okButton) return 0;
    // Redraws only when the look really changes, not on each hover call.
    if (okButton->GetPhase() != (over ? 1 : 0)) {
        okButton->SetPhase(over ? 1 : 0);
        Flush();
    }
    return 1;
}
