/*
 * Takes a child's name for one user slot and stores it. Physical keys and the on-screen keys both
 * end in one NameInput, which edits the text held by the CEdit field and reports back through
 * hooks for changes, refusals and mode switches. The clock serves the field and ends the OK
 * button's blink. Confirm is the only way to a stored name: it finishes the syllable being
 * composed, checks the text, rewrites the record and picks the next scene. The field has to exist
 * before the input is made, and is destroyed before it.
 */
#include "front/users/entry_scene.h"

#include <cctype>

#include "app/frm.h"
#include "app/game_app.h"
#include "front/users/slot.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/text_renderer.h"
#include "profile/profile_store.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

constexpr int kKeyQ = 81;
constexpr platform::Rect kField{222, 234, 417, 252};
constexpr platform::Point kModeMarkAt{428, 231};
constexpr int kBeep = 1;  // m_sounds slots
constexpr int kTick = 2;

bool IsHangul(NameInput::Mode mode) {
    return mode == NameInput::Mode::kHangul;
}

}  // namespace

int CUserEntryScene::Enter(int slot) {
    CMenuScene::Enter(slot);
    CGameApp* app = GameApp();
    m_slot = slot;
    // m_mode is not reset along with these: the mark, the big keys and the new input all take the
    // mode the last entry ended with.
    m_doubleNext = false;
    m_okHiddenUntil = -1;
    // Returns as entered, but without field, input or clock; this is one reason the handlers below
    // test m_edit and m_input before using them.
    if (SentBackForNoSuchSlot(slot)) return 1;
    app->m_pView->FillBlack();
    if (!LoadBackground("Data\\UserEntry\\Bkgnd.bmp")) return 0;
    RedrawAll();
    m_okButton = AddSprite("Data\\UserEntry\\OKBtn.bmp", 1, {259, 282}, 1, 2, 0);
    if (m_okButton == nullptr) return 0;
    m_okButton->SetVisible(1);
    MakeButton(m_okButton);
    m_modeMark = AddSprite("Data\\UserEntry\\ModeMark.bmp", 1, kModeMarkAt, 1, 2, 0);
    if (m_modeMark == nullptr || !m_keyboard.Create(*this)) return 0;
    m_modeMark->SetVisible(1);
    m_modeMark->SetPhase(IsHangul(m_mode) ? 0 : 1);
    m_keyboard.ShowMode(IsHangul(m_mode));
    if (!SetBgm("Data\\UserEntry\\Bgm.wav")) return 0;
    if (!SetSound(m_sounds[kBeep], "Data\\Common\\Beep.wav")) return 0;
    if (!SetSound(m_sounds[kTick], "Data\\UserEntry\\Key.wav")) return 0;
    PlayBgmLoop();
    RedrawAll();
    m_edit = std::make_unique<CEdit>();
    if (!m_edit->Create(kField, app->Platform().screen)) return 0;
    m_edit->LimitText(kNameLimit);
    m_edit->SetWindowText(app->m_users[slot].m_name);
    // The hooks capture this, which holds because the scene owns the input that keeps them. The
    // changed hook tests m_edit, since Leave destroys the field while the input still exists.
    NameInput::Hooks hooks;
    hooks.changed = [this] {
        if (m_edit) m_edit->Changed();
    };
    hooks.refused = [this] { Refuse(); };
    hooks.modeChanged = [this](NameInput::Mode mode) { ModeChanged(mode); };
    hooks.canDraw = [](uint32_t code) { return platform::TextRenderer::Default().Covers(code); };
    // The input works on the field's own text, so the field comes first and already holds the
    // slot's name here.
    m_input = std::make_unique<NameInput>(m_edit->MutableText(), std::move(hooks), m_mode);
    m_edit->SetInput(m_input.get());
    m_edit->SetFocus();
    m_tickCount = 0;
    StartClock(300);
    return 1;
}

void CUserEntryScene::OnTick() {
    // The scene switch gave the focus to the view: the first tick gives it back.
    if (m_tickCount == 0 && m_edit) m_edit->SetFocus();
    if (m_edit) m_edit->OnTick();
    // The count is compared before it is raised. If OK is refused at count 5, the limit is 6: the
    // next tick still sees 5 and the one after sees 6, so the button is off for between one and
    // two periods of 300 ms.
    if (m_okHiddenUntil >= 0 && m_tickCount >= m_okHiddenUntil) {
        m_okHiddenUntil = -1;
        m_okButton->SetVisible(1);
        Flush();
    }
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

// Stopping first makes quick repeats heard from their beginning each time.
void CUserEntryScene::PlayFromStart(int slot) {
    StopSound(m_sounds[slot]);
    PlaySound(m_sounds[slot]);
}

// "Not possible": the refusal sound.
void CUserEntryScene::Refuse() {
    PlayFromStart(kBeep);
}

// Hooked to the input, so the mark and the big keys follow a mode switch wherever it was made. An
// armed doubling is dropped, as it was meant for a letter of the old mode.
void CUserEntryScene::ModeChanged(NameInput::Mode mode) {
    m_mode = mode;
    m_doubleNext = false;
    bool changed = m_keyboard.ShowDoubleArmed(false);
    // The call stands before the ||, so it runs even when changed is already true; the other way
    // round the keys could keep the old letters.
    changed = m_keyboard.ShowMode(IsHangul(mode)) || changed;
    if (m_modeMark != nullptr) changed = m_modeMark->SetPhase(IsHangul(mode) ? 0 : 1) || changed;
    if (m_edit) m_edit->Changed();
    GameApp()->TraceEvent(IsHangul(mode) ? "ime-mode hangul" : "ime-mode latin");
    if (changed) Flush();
}

// What OK and Return do: an empty name (or one of spaces) is refused with a beep and the OK
// button blinking off once.
int CUserEntryScene::Confirm() {
    if (!m_edit || !m_input) return 0;
    // Done before the text is read, so that a syllable still being composed is part of the name.
    m_input->FinishComposing();
    const std::string name = m_edit->GetWindowText();
    if (name.empty()) {
        Refuse();
        m_okButton->SetVisible(0);
        m_okHiddenUntil = m_tickCount + 1;
        Flush();
        return 0;  // the field keeps the focus
    }
    m_edit->KillFocus();
    CGameApp* app = GameApp();
    app->m_currentUser = -1;
    app->m_usersDirty = 1;
    StopClock();
    // The slot is emptied before the name goes in, so nothing of its former content that Clear
    // removes passes to the new child.
    app->m_users[m_slot].Clear();
    app->m_users[m_slot].m_name = name;
    ++app->m_users[m_slot].m_record;
    int only = -1;
    // Counted after the record is filled in, so the new child is included: a count of 1 means
    // there is no other, and only is this slot.
    if (profile::CountUsedRecords(app->m_users, &only) == 1) {
        // A first child starts the course at once.
        app->m_currentUser = only;
        return SwitchTo(app->m_movieOn ? ID_MOVIE1 : ID_STAGE1);
    }
    return SwitchTo(ID_USER_SELECT);
}

void CUserEntryScene::PressKey(const NameKeyboard::Key& key) {
    using Action = NameKeyboard::Action;
    // The armed state is copied before it is dropped: any key but the doubling key uses it up,
    // even erase, space or mode, while the doubling key itself toggles it.
    const bool doubled = m_doubleNext;
    if (key.action != Action::kDouble) m_doubleNext = false;
    switch (key.action) {
        case Action::kLetter:
            if (IsHangul(m_mode)) {
                // In Hangul mode the input gets the key's place as a letter, with upper case
                // standing for the doubled one: place 'r' goes in as 'R'.
                m_input->Type(doubled ? static_cast<char>(std::toupper(key.place)) : key.place);
            } else {
                m_input->OnTextInput(NameKeyboard::LatinLetter(key, doubled));
            }
            break;
        case Action::kDouble:
            m_doubleNext = !m_doubleNext;
            break;
        case Action::kErase:
            m_input->OnKeyDown(platform::VK_BACK, 0, false, false);
            break;
        case Action::kSpace:
            m_input->OnTextInput(" ");
            break;
        case Action::kMode:
            m_input->SetMode(IsHangul(m_mode) ? NameInput::Mode::kLatin : NameInput::Mode::kHangul);
            break;
    }
    if (m_keyboard.ShowDoubleArmed(m_doubleNext)) Flush();
}

void CUserEntryScene::OnLButtonDown(int x, int y) {
    CMenuScene::OnLButtonDown(x, y);
    if (m_edit && m_edit->Contains(x, y)) m_edit->PlaceCaretAt(x);
    // Light's result tells whether a key's look changed, so a press beside the keys gives no sound
    // and no redraw.
    if (m_keyboard.Light(m_pPressed)) {
        PlayFromStart(kTick);
        Flush();
    }
}

void CUserEntryScene::OnMouseMove(int x, int y, int captured) {
    CMenuScene::OnMouseMove(x, y, captured);
    if (!captured) return;
    // A key stays lit while the pointer that pressed it is on it.
    const bool onPressed = m_pPressed != nullptr && m_sprites.HitTest(x, y) == m_pPressed;
    if (m_keyboard.Light(onPressed ? m_pPressed : nullptr)) Flush();
}

void CUserEntryScene::OnLButtonUp(int x, int y) {
    CMenuScene::OnLButtonUp(x, y);
    if (m_keyboard.Light(nullptr)) Flush();
}

// OK with no name is refused with the beep, not clicked.
bool CUserEntryScene::ClickActs(CSprite* sprite) {
    // Only the OK button is ever held back; other sprites act as usual.
    return sprite != m_okButton || (m_edit && !m_edit->GetWindowText().empty());
}

int CUserEntryScene::OnClick(CSprite* sprite) {
    if (!m_edit || !m_input) return 0;
    if (sprite == m_okButton) return Confirm();
    if (sprite == m_modeMark) {
        m_input->SetMode(IsHangul(m_mode) ? NameInput::Mode::kLatin : NameInput::Mode::kHangul);
        return 0;
    }
    if (const NameKeyboard::Key* key = m_keyboard.KeyOf(sprite)) PressKey(*key);
    return 0;  // the press ends as usual
}

// Escape and Q leave without touching the record, as only Confirm writes to it.
int CUserEntryScene::OnKeyDown(int key) {
    // Escape comes from the field too (it passes Escape on); Q only while the view has the
    // focus, for in the field it is a letter.
    if (key == platform::VK_ESCAPE || key == kKeyQ) return SwitchTo(ID_USER_SELECT);
    if (key == platform::VK_RETURN) return Confirm();
    return CMenuScene::OnKeyDown(key);
}

int CUserEntryScene::Leave() {
    if (m_edit) m_edit->KillFocus();
    StopClock();
    StopBgm();
    // The field holds a pointer to the input, so it goes first.
    m_edit.reset();
    m_input.reset();
    m_keyboard.Destroy();
    GameApp()->m_pView->FillBlack();
    m_okButton = nullptr;
    m_modeMark = nullptr;
    return CMenuScene::Leave();
}
