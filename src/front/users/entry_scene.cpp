#include "front/users/entry_scene.h"

#include "app/frm.h"
#include "app/game_app.h"
#include "front/users/slot.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "profile/profile_store.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

constexpr int kKeyQ = 81;
constexpr platform::Rect kField{222, 234, 417, 252};

}  // namespace

int CUserEntryScene::Enter(int slot) {
    CMenuScene::Enter(slot);
    CGameApp* app = GameApp();
    m_slot = slot;
    if (SentBackForNoSuchSlot(slot)) return 1;
    app->m_pView->FillBlack();
    if (!LoadBackground("Data\\UserEntry\\Bkgnd.bmp")) return 0;
    RedrawAll();
    m_okButton = AddSprite("Data\\UserEntry\\OKBtn.bmp", 1, {259, 282}, 1, 2, 0);
    if (m_okButton == nullptr) return 0;
    m_okButton->SetVisible(1);
    if (!SetBgm("Data\\UserEntry\\Bgm.wav")) return 0;
    PlayBgmLoop();
    RedrawAll();
    m_edit = std::make_unique<CEdit>();
    if (!m_edit->Create(kField, app->Platform().screen)) return 0;
    m_edit->LimitText(kNameLimit);
    m_edit->SetWindowText(app->m_users[slot].m_name);
    m_edit->SetFocus();
    m_tickCount = 0;
    StartClock(300);
    return 1;
}

void CUserEntryScene::OnTick() {
    // The scene switch gave the focus to the view: the first tick gives it back.
    if (m_tickCount == 0 && m_edit) m_edit->SetFocus();
    if (m_edit) m_edit->OnTick();
    ++m_tickCount;
}

int CUserEntryScene::OnHover(CSprite* sprite, int over) {
    if (sprite == nullptr || sprite != m_okButton) return 0;
    const int wanted = over ? 1 : 0;
    if (m_okButton->GetPhase() != wanted) {
        m_okButton->SetPhase(wanted);
        Flush();
    }
    return 1;
}

int CUserEntryScene::SwitchTo(uint32_t id) {
    StopClock();
    SendScene(id);
    return 1;
}

int CUserEntryScene::OnClick(CSprite* sprite) {
    if (sprite != m_okButton || !m_edit) return 0;
    const std::string name = m_edit->GetWindowText();
    if (name.empty()) return 0;  // the field keeps the focus and its text input
    m_edit->KillFocus();
    CGameApp* app = GameApp();
    app->m_currentUser = -1;
    app->m_usersDirty = 1;
    StopClock();
    app->m_users[m_slot].Clear();
    app->m_users[m_slot].m_name = name;
    int only = -1;
    if (profile::CountUsedRecords(app->m_users, &only) == 1) {
        // A first child starts the course at once.
        app->m_currentUser = only;
        return SwitchTo(app->m_movieOn ? ID_MOVIE1 : ID_STAGE1);
    }
    return SwitchTo(ID_USER_SELECT);
}

int CUserEntryScene::OnKeyDown(int key) {
    // Escape comes from the field too (it passes Escape on); Q only while the view has the
    // focus, for in the field it is a letter.
    if (key == platform::VK_ESCAPE || key == kKeyQ) return SwitchTo(ID_USER_SELECT);
    return CMenuScene::OnKeyDown(key);
}

int CUserEntryScene::Leave() {
    if (m_edit) m_edit->KillFocus();
    StopClock();
    StopBgm();
    m_edit.reset();
    GameApp()->m_pView->FillBlack();
    m_okButton = nullptr;
    return CMenuScene::Leave();
}
