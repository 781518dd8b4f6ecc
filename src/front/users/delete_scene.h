#pragma once

#include <memory>

#include "image/name_label.h"
#include "scene/scene.h"

// Asks whether a child's record goes, the name between yes and no; always back to the user
// select.
class CUserDeleteScene : public CMenuScene {
  public:
    int Enter(int slot) override;
    int Leave() override;
    int OnKeyDown(int key) override;
    int OnClick(CSprite* sprite) override;
    int OnHover(CSprite* sprite, int over) override;

    CPhasedSprite* m_yesButton = nullptr;
    CPhasedSprite* m_noButton = nullptr;
    std::unique_ptr<CNameLabel> m_label;
    int m_slot = -1;

  private:
    int BackToUserSelect();
};
