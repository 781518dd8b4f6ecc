#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "profile/child_history.h"
#include "profile/profile_store.h"
#include "profile/user_info.h"

class CDibPainter;
class CPhasedSprite;
class CScene;

// The user select's page for parents and teachers: the ten children with their stage marks and
// best points per stage, and the chosen child's plays charted per stage with the plays and the
// last play. Its pictures are sprites of the scene, over everything else while it is open; what
// it shows is drawn into the page's own picture.
class CGrownUpsPage {
  public:
    static constexpr int kSlots = profile::kUserCount;

    // Adds the page's sprites to the scene, hidden; false when a picture cannot be loaded.
    bool Create(CScene& scene);
    // The scene is being left and its sprites go with it.
    void Forget();

    // Reads the play history and opens the page on child (a slot holding a child; otherwise the
    // first child there is).
    void Show(const CUserInfo* users, int child);
    void Hide();
    bool IsVisible() const;
    // The slot whose row of the list holds (x, y) while the page is open, or -1.
    int RowAt(int x, int y) const;
    // Draws the child of slot; false for an empty slot (nothing changes).
    bool Choose(int slot);

    CPhasedSprite* m_page = nullptr;
    CPhasedSprite* m_close = nullptr;
    std::array<CPhasedSprite*, kSlots> m_marks{};
    int m_chosen = -1;

  private:
    void Redraw();
    void DrawList(CDibPainter& painter);
    void DrawChosen(CDibPainter& painter);

    const CUserInfo* m_users = nullptr;
    std::vector<uint8_t> m_frame;  // the page's picture as loaded, under what is drawn on it
    // Each slot's child's plays, picked out of the history once when the page opens.
    std::array<profile::ChildHistory, kSlots> m_children;
    bool m_historyRead = false;  // false: the file is there but not a history to read
};
