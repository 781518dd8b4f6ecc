#pragma once

#include <memory>

#include "app/edit.h"
#include "front/users/name_input.h"
#include "front/users/name_keyboard.h"
#include "scene/scene.h"

// A new child types a name into a free slot, on the keyboard or on the big keys under the
// field; OK (or Return) stores it and goes on (the first child straight to stage 1), Escape
// goes back to the user select with nothing stored.
class CUserEntryScene : public CMenuScene {
  public:
    static constexpr size_t kNameLimit = 24;

    // The field goes before the input it holds.
    ~CUserEntryScene() override { m_edit.reset(); }

    int Enter(int slot) override;
    int Leave() override;
    void OnTick() override;
    int OnKeyDown(int key) override;
    void OnLButtonDown(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    void OnMouseMove(int x, int y, int captured) override;
    int OnClick(CSprite* sprite) override;
    bool ClickActs(CSprite* sprite) override;
    int OnHover(CSprite* sprite, int over) override;

    CPhasedSprite* m_okButton = nullptr;
    std::unique_ptr<CEdit> m_edit;
    int m_slot = -1;
    int m_tickCount = 0;

    // The typing mode lasts for the run.
    NameInput::Mode m_mode = NameInput::Mode::kHangul;
    std::unique_ptr<NameInput> m_input;
    NameKeyboard m_keyboard;
    CPhasedSprite* m_modeMark = nullptr;  // 한 or 영 beside the field
    bool m_doubleNext = false;            // 쌍 was pressed: the next letter is doubled
    int m_okHiddenUntil = -1;             // the OK button blinks off after an empty name

  private:
    int SwitchTo(uint32_t id);
    int Confirm();
    void PlayFromStart(int slot);  // a sound of m_sounds, restarted when it sounds still
    void Refuse();
    void ModeChanged(NameInput::Mode mode);
    void PressKey(const NameKeyboard::Key& key);
};
