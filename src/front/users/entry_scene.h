#pragma once

#include <memory>

#include "app/edit.h"
#include "scene/scene.h"

// A new child types a name into a free slot; OK stores it and goes on (the first child straight
// to stage 1), Escape goes back to the user select with nothing stored.
class CUserEntryScene : public CMenuScene {
  public:
    static constexpr size_t kNameLimit = 24;

    int Enter(int slot) override;
    int Leave() override;
    void OnTick() override;
    int OnKeyDown(int key) override;
    int OnClick(CSprite* sprite) override;
    int OnHover(CSprite* sprite, int over) override;

    CPhasedSprite* m_okButton = nullptr;
    std::unique_ptr<CEdit> m_edit;
    int m_slot = -1;
    int m_tickCount = 0;

  private:
    int SwitchTo(uint32_t id);
};
