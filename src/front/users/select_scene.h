#pragma once

#include <array>
#include <memory>

#include "front/users/grownups_page.h"
#include "image/name_label.h"
#include "profile/profile_store.h"
#include "scene/scene.h"

// The user select: ten stepping stones with the children's names, points and stage marks on the
// planks beside them; load, make or delete the selected child, save the records, help, and leave
// through the save and end questions. A small corner button, held down, opens the grown-ups'
// page.
class CUserSelectScene : public CMenuScene {
  public:
    static constexpr int kSlots = profile::kUserCount;

    int Enter(int param) override;
    int Leave() override;
    // Nothing here steps; the clock tells how long the grown-ups' button has been held.
    void OnTick() override;
    void OnLButtonDown(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    int OnKeyDown(int key) override;
    int OnClick(CSprite* sprite) override;
    int OnHover(CSprite* sprite, int over) override;

    void SelectStone(int slot);
    void Refuse();
    void SetMainEnabled(int enabled);
    void ShowSavePanel(int show);
    void ShowSave2Panel(int show);
    void ShowEndPanel(int show);
    void ShowHelp(int show);
    void ShowGrownUps(int show);

    CPhasedSprite* m_loadButton = nullptr;
    CPhasedSprite* m_entryButton = nullptr;
    CPhasedSprite* m_deleteButton = nullptr;
    CPhasedSprite* m_saveButton = nullptr;
    CPhasedSprite* m_helpButton = nullptr;
    CPhasedSprite* m_exitButton = nullptr;
    std::array<CPhasedSprite*, kSlots> m_stones{};
    std::array<std::unique_ptr<CNameLabel>, kSlots> m_nameLabels;
    std::array<std::unique_ptr<CNameLabel>, kSlots> m_pointLabels;
    // Five marks on each used plank, lit for the stages the child has passed (phase = progress).
    std::array<CPhasedSprite*, kSlots> m_stageMarks{};
    int m_selected = -1;
    CPhasedSprite* m_savePanel = nullptr;
    CPhasedSprite* m_saveYes = nullptr;
    CPhasedSprite* m_saveNo = nullptr;
    CPhasedSprite* m_save2Panel = nullptr;
    CPhasedSprite* m_save2Yes = nullptr;
    CPhasedSprite* m_save2No = nullptr;
    CPhasedSprite* m_endPanel = nullptr;
    CPhasedSprite* m_endYes = nullptr;
    CPhasedSprite* m_endNo = nullptr;
    CPhasedSprite* m_helpPanel = nullptr;
    CPhasedSprite* m_helpReturn = nullptr;
    int m_beep = -1;
    // Opens the grown-ups' page only when held for kGrownUpsHoldMs: a child's quick click on it
    // does nothing.
    CPhasedSprite* m_grownUpsButton = nullptr;
    CGrownUpsPage m_grownUps;
    static constexpr uint32_t kGrownUpsHoldMs = 2000;

    // The slot whose name plank holds (x, y), or -1.
    static int PlankAt(int x, int y);

  protected:
    bool ClickActs(CSprite* sprite) override;

  private:
    // Whether the button would be refused now: load, entry or delete without a fitting
    // selection, save with nothing to save.
    bool Refuses(const CSprite* sprite) const;
    int StoneIndex(const CSprite* sprite) const;
    bool IsMainButton(const CSprite* sprite) const;
    bool IsPanelButton(const CSprite* sprite) const;
    bool SelectedSlotEmpty() const;
    int SwitchTo(uint32_t id, int param);
    void DestroyLabels();

    int m_pressedPlank = -1;
    int m_pressedRow = -1;  // of the grown-ups' page
    uint32_t m_holdStart = 0;
    // The selection when the screen was last left: with no child current it is shown again, so
    // a delete answered no comes back to the stone it left.
    int m_keptSelection = -1;
};
