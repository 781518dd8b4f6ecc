/*
 * Puts a yes-or-no question about one user record and carries out the answer. Enter keeps the
 * slot, builds the two buttons and the name label, and starts the music. A click on yes empties
 * the record in that slot; yes, no and Escape then share one way back to the user select.
 */
#include "front/users/delete_scene.h"

#include "app/frm.h"
#include "app/game_app.h"
#include "front/users/slot.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "profile/profile_store.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

int CUserDeleteScene::Enter(int slot) {
    CMenuScene::Enter(slot);
    CGameApp* app = GameApp();
    m_slot = slot;
    // The scene counts as entered here, but has no buttons, music or label yet.
    if (SentBackForNoSuchSlot(slot)) return 1;
    app->m_pView->FillBlack();
    if (!LoadBackground("Data\\UserDelete\\Bkgnd.bmp")) return 0;
    RedrawAll();
    m_yesButton = AddSprite("Data\\UserDelete\\MB_YesBtn.bmp", 1, {233, 281}, 1, 2, 0);
    m_noButton = AddSprite("Data\\UserDelete\\MB_NoBtn.bmp", 1, {320, 281}, 1, 2, 0);
    if (m_yesButton == nullptr || m_noButton == nullptr) return 0;
    m_yesButton->SetVisible(1);
    m_noButton->SetVisible(1);
    MakeButton(m_yesButton);
    MakeButton(m_noButton);
    if (!SetBgm("Data\\UserDelete\\Bgm.wav")) return 0;
    PlayBgmLoop();
    RedrawAll();
    // The label is given the platform's screen and is not added as a sprite, so Leave has to let
    // it go itself.
    m_label = std::make_unique<CNameLabel>();
    m_label->Create(app->m_users[slot].m_name, {222, 234, 417, 252}, app->Platform().screen,
                    kLabelLeft, 16, 0);
    return 1;
}

int CUserDeleteScene::Leave() {
    StopBgm();
    m_label.reset();
    GameApp()->m_pView->FillBlack();
    m_yesButton = m_noButton = nullptr;
    return CMenuScene::Leave();
}

int CUserDeleteScene::OnHover(CSprite* sprite, int over) {
    // Null is ruled out first, since the buttons are null too until Enter has loaded them.
    if (sprite == nullptr || (sprite != m_yesButton && sprite != m_noButton)) return 0;
    auto* button = static_cast<CPhasedSprite*>(sprite);
    const int wanted = over ? 1 : 0;
    if (button->GetPhase() != wanted) {
        button->SetPhase(wanted);
        Flush();
    }
    return 1;
}

int CUserDeleteScene::BackToUserSelect() {
    StopClock();
    SendScene(ID_USER_SELECT);
    return 1;
}

int CUserDeleteScene::OnClick(CSprite* sprite) {
    if (sprite == m_yesButton) {
        CGameApp* app = GameApp();
        // No child stays chosen after a deletion, whichever one was current; the dirty mark
        // records that the user data changed.
        app->m_currentUser = -1;
        app->m_users[m_slot].Clear();
        app->m_usersDirty = 1;
        return BackToUserSelect();
    }
    if (sprite == m_noButton) return BackToUserSelect();
    return 0;
}

int CUserDeleteScene::OnKeyDown(int key) {
    if (key == platform::VK_ESCAPE) return BackToUserSelect();
    return CMenuScene::OnKeyDown(key);
}
