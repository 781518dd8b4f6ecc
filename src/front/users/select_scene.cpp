/*
 * Runs the screen where a child's slot is chosen and then loaded, filled, deleted or saved. Enter
 * builds the sprites and labels, and Leave lets go of them but remembers the selection. Clicks end
 * in OnClick, which first looks at which panel is visible, since that visibility is the only
 * record of the question being asked. Opening a panel goes with SetMainEnabled(0) and returning
 * from it with SetMainEnabled(1), so the screen beneath stays locked meanwhile. The name planks
 * and the page's rows are not buttons, so the mouse handlers follow their presses themselves.
 */
#include "front/users/select_scene.h"

#include <algorithm>
#include <string>

#include "app/game_app.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

constexpr const char* kBackground = "Data\\UserSel\\Bkgnd.bmp";
constexpr const char* kMusic = "Data\\UserSel\\Bgm.wav";
constexpr const char* kBeepSound = "Data\\Common\\Beep.wav";
constexpr const char* kYes = "Data\\Common\\MB_YesBtn.bmp";
constexpr const char* kNo = "Data\\Common\\MB_NoBtn.bmp";
constexpr const char* kPlankMarks = "Data\\UserSel\\StageMarks.bmp";
constexpr const char* kGrownUpsButton = "Data\\UserSel\\GrownUpsBtn.bmp";
constexpr int kQuitKey = 81;

// Stone phases.
constexpr int kStoneNormal = 0;
constexpr int kStoneSelected = 1;
constexpr int kStonePointed = 2;

// The name planks of the background, one under each name, 40 pixels apart; the stage marks sit
// on them between the name and the points.
constexpr int kPlankLeft = 300;
constexpr int kPlankRight = 608;
constexpr int kPlankTop = 50;
// With 40 pixels from plank to plank, the 14 between two of them belong to neither.
constexpr int kPlankHeight = 26;
constexpr int kSlotPitch = 40;
constexpr platform::Point kFirstMarks{502, 59};
// The marks' picture has one cell more than this, for phases 0 to 5.
constexpr int kMarkedStages = 5;

}  // namespace

// Returns 0 at the first picture or sound that cannot be loaded and leaves the rest unbuilt, 1
// when the scene is ready.
int CUserSelectScene::Enter(int param) {
    CMenuScene::Enter(param);
    CGameApp* app = GameApp();
    app->m_pView->FillBlack();
    if (!LoadBackground(kBackground)) return 0;
    RedrawAll();
    struct Button {
        CPhasedSprite** into;
        const char* picture;
        platform::Point at;
    };
    // Each sprite is stored through its member's address, so a new button needs a member and a row
    // here, and also an entry in SetMainEnabled and IsMainButton.
    const Button mains[] = {{&m_loadButton, "Data\\UserSel\\LoadBtn.bmp", {93, 141}},
                            {&m_entryButton, "Data\\UserSel\\EntryBtn.bmp", {165, 187}},
                            {&m_deleteButton, "Data\\UserSel\\DeleteBtn.bmp", {165, 248}},
                            {&m_saveButton, "Data\\UserSel\\SaveBtn.bmp", {11, 432}},
                            {&m_helpButton, "Data\\UserSel\\HelpBtn.bmp", {62, 432}},
                            {&m_exitButton, "Data\\UserSel\\ExitBtn.bmp", {118, 435}}};
    for (const Button& b : mains) {
        *b.into = AddSprite(b.picture, 1, b.at, 1, 2, 0);
        if (*b.into == nullptr) return 0;
        (*b.into)->SetVisible(1);
        MakeButton(*b.into);
    }
    // In the corner above the pond, out of the children's way.
    m_grownUpsButton = AddSprite(kGrownUpsButton, 1, {562, 0}, 1, 2, 0);
    if (m_grownUpsButton == nullptr) return 0;
    MakeButton(m_grownUpsButton);
    if (!SetBgm(kMusic)) return 0;
    PlayBgmLoop();
    if (!SetSound(m_beep, kBeepSound)) return 0;
    RedrawAll();
    DestroyLabels();

    platform::Screen& screen = app->Platform().screen;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CUserInfo& user = app->m_users[slot];
        m_nameLabels[slot] = std::make_unique<CNameLabel>();
        m_nameLabels[slot]->Create(user.m_name,
                                   {305, 55 + 40 * slot, 305 + 195, 55 + 40 * slot + 18}, screen,
                                   kLabelLeft, 16, 0);
        // A slot without a name shows no points, not even a 0.
        const std::string points = user.m_name.empty() ? "" : std::to_string(user.TotalPoints());
        m_pointLabels[slot] = std::make_unique<CNameLabel>();
        // Points too long for the plank's field (no play earns them, a hand-edited file may hold
        // them) widen it towards the name, so that every figure shows whole.
        const int pointsLeft = std::min(550, 600 - LabelTextWidth(points, 16));
        // A text 60 pixels wide starts at 540; anything up to 50 wide keeps the usual 550.
        m_pointLabels[slot]->Create(points, {pointsLeft, 56 + 40 * slot, 600, 56 + 40 * slot + 16},
                                    screen, kLabelRight, 16, 0);
        m_stones[slot] =
            AddSprite("Data\\UserSel\\StoneBtn.bmp", 1, {252, 48 + 40 * slot}, 1, 3, 0);
        if (m_stones[slot] == nullptr) return 0;
        m_stones[slot]->SetVisible(1);
        MakeButton(m_stones[slot]);
        // Added as not enabled, like the panels' backgrounds below. The phase comes straight from
        // the user's GetScene, so that has to stay within the picture's cells.
        m_stageMarks[slot] =
            AddSprite(kPlankMarks, 0, {kFirstMarks.x, kFirstMarks.y + kSlotPitch * slot}, 1,
                      kMarkedStages + 1, 0);
        if (m_stageMarks[slot] == nullptr) return 0;
        m_stageMarks[slot]->SetPhase(user.GetScene());
        m_stageMarks[slot]->SetVisible(user.IsEmpty() ? 0 : 1);
    }

    struct Panel {
        CPhasedSprite** into;
        const char* picture;
        platform::Point at;
        int cells;
        int enabled;
    };
    // A background stands before its own buttons because sprites added later lie on top. Only the
    // buttons are enabled, and their second cell is the look under the pointer.
    const Panel panels[] = {
        {&m_savePanel, "Data\\Common\\MB_Save.bmp", {140, 140}, 1, 0},
        {&m_saveYes, kYes, {222, 251}, 2, 1},
        {&m_saveNo, kNo, {310, 251}, 2, 1},
        {&m_save2Panel, "Data\\UserSel\\MB_Save2.bmp", {140, 135}, 1, 0},
        {&m_save2Yes, kYes, {222, 251}, 2, 1},
        {&m_save2No, kNo, {310, 251}, 2, 1},
        {&m_endPanel, "Data\\Common\\MB_END.bmp", {140, 135}, 1, 0},
        {&m_endYes, kYes, {222, 251}, 2, 1},
        {&m_endNo, kNo, {310, 251}, 2, 1},
        {&m_helpPanel, "Data\\UserSel\\Help.bmp", {0, 0}, 1, 0},
        {&m_helpReturn, "Data\\UserSel\\HelpReturn.bmp", {580, 420}, 2, 1},
    };
    for (const Panel& p : panels) {
        *p.into = AddSprite(p.picture, p.enabled, p.at, 1, p.cells, 0);
        if (*p.into == nullptr) return 0;
        (*p.into)->SetVisible(0);
        if (p.enabled) MakeButton(*p.into);
    }
    m_helpPanel->UseFixedTransparency();
    m_helpReturn->UseFixedTransparency();
    // Last, so that the page lies over everything else.
    if (!m_grownUps.Create(*this)) return 0;
    MakeButton(m_grownUps.m_close);

    // Cleared before a stone is selected, because SelectStone resets the phase of the stone
    // m_selected names.
    m_selected = -1;
    m_pressedPlank = -1;
    m_pressedRow = -1;
    // The loaded user comes before the selection kept from the last visit; with neither in range
    // no stone is selected.
    if (app->m_currentUser >= 0 && app->m_currentUser < kSlots) {
        SelectStone(app->m_currentUser);
    } else if (m_keptSelection >= 0 && m_keptSelection < kSlots) {
        SelectStone(m_keptSelection);
    }
    RedrawAll();
    DiscardKeyMessages();
    // OnTick needs this clock to notice that the grown-ups' button is being held.
    StartClock(300);
    return 1;
}

void CUserSelectScene::DestroyLabels() {
    for (auto& label : m_nameLabels) label.reset();
    for (auto& label : m_pointLabels) label.reset();
}

int CUserSelectScene::Leave() {
    // Enter falls back on this when no user is loaded.
    m_keptSelection = m_selected;
    m_stageMarks.fill(nullptr);
    m_grownUps.Forget();
    StopClock();
    StopBgm();
    SetSound(m_beep, nullptr);
    DestroyLabels();
    GameApp()->m_pView->FillBlack();
    return CMenuScene::Leave();
}

// Expects a slot from 0 to kSlots - 1. The old stone is reset first, so choosing the same one
// again still leaves it selected. Drawing is left to the caller.
void CUserSelectScene::SelectStone(int slot) {
    if (m_selected >= 0) m_stones[m_selected]->SetPhase(kStoneNormal);
    m_selected = slot;
    m_stones[slot]->SetPhase(kStoneSelected);
}

void CUserSelectScene::Refuse() {
    // Stopped first, so that quick refusals each start the sound anew.
    StopSound(m_beep);
    PlaySound(m_beep);
}

// Locks (0) or frees (1) everything beneath a panel. Disabling the stones also stops the planks,
// since OnLButtonUp asks the stone whether its plank may be used.
void CUserSelectScene::SetMainEnabled(int enabled) {
    for (CPhasedSprite* b : {m_loadButton, m_entryButton, m_deleteButton, m_saveButton,
                             m_helpButton, m_exitButton, m_grownUpsButton})
        b->SetEnabled(enabled);
    Flush();
    // The labels lie above the view: hidden, they do not cover a panel drawn beneath them.
    for (int slot = 0; slot < kSlots; ++slot) {
        m_nameLabels[slot]->ShowWindow(enabled);
        m_pointLabels[slot]->ShowWindow(enabled);
        m_stones[slot]->SetEnabled(enabled);
    }
}

// Only switches the sprites. Callers lock or free the main buttons themselves, because this panel
// gives way to the end panel without freeing them in between.
void CUserSelectScene::ShowSavePanel(int show) {
    for (CPhasedSprite* s : {m_savePanel, m_saveYes, m_saveNo}) s->SetVisible(show);
    TracePanel("save", show);
    Flush();
}

void CUserSelectScene::ShowSave2Panel(int show) {
    for (CPhasedSprite* s : {m_save2Panel, m_save2Yes, m_save2No}) s->SetVisible(show);
    TracePanel("save2", show);
    Flush();
}

void CUserSelectScene::ShowEndPanel(int show) {
    for (CPhasedSprite* s : {m_endPanel, m_endYes, m_endNo}) s->SetVisible(show);
    TracePanel("end", show);
    Flush();
}

void CUserSelectScene::ShowHelp(int show) {
    for (CPhasedSprite* s : {m_helpPanel, m_helpReturn}) s->SetVisible(show);
    TracePanel("help", show);
    Flush();
}

// The page reads the play history afresh each time it opens, so it shows today's plays.
void CUserSelectScene::ShowGrownUps(int show) {
    if (show) {
        // The selected slot goes along and may be -1 when no stone has been chosen.
        m_grownUps.Show(GameApp()->m_users, m_selected);
    } else {
        m_grownUps.Hide();
    }
    TracePanel("grownups", show);
    Flush();
}

void CUserSelectScene::OnTick() {
    // Counts only while the grown-ups' button is the pressed sprite and still shows itself
    // pressed.
    if (m_pPressed != m_grownUpsButton || !m_grownUpsButton->IsPressed()) return;
    if (GameApp()->Platform().clock.Milliseconds() - m_holdStart < kGrownUpsHoldMs) return;
    // Held long enough: the page opens now, and the button's release later does nothing.
    m_grownUpsButton->SetPressed(0);
    m_grownUpsButton->SetPhase(0);
    // With no pressed sprite left, the coming release has no button to click.
    m_pPressed = nullptr;
    GameApp()->PlayButtonClick();
    SetMainEnabled(0);
    ShowGrownUps(1);
}

int CUserSelectScene::StoneIndex(const CSprite* sprite) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (m_stones[slot] == sprite) return slot;
    }
    return -1;
}

bool CUserSelectScene::IsMainButton(const CSprite* sprite) const {
    for (const CSprite* b : {m_loadButton, m_entryButton, m_deleteButton, m_saveButton,
                             m_helpButton, m_exitButton, m_grownUpsButton}) {
        if (b == sprite) return true;
    }
    return false;
}

bool CUserSelectScene::IsPanelButton(const CSprite* sprite) const {
    for (const CSprite* b : {m_saveYes, m_saveNo, m_save2Yes, m_save2No, m_endYes, m_endNo,
                             m_helpReturn, m_grownUps.m_close}) {
        if (b == sprite) return true;
    }
    return false;
}

// Returns 1 when the sprite's look is handled here and 0 otherwise. Stones use phase 2 for the
// pointer because 1 marks the selected one; buttons have just two phases.
int CUserSelectScene::OnHover(CSprite* sprite, int over) {
    auto* phased = dynamic_cast<CPhasedSprite*>(sprite);
    if (phased == nullptr) return 0;
    const int stone = StoneIndex(sprite);
    int wanted = -1;
    if (stone >= 0) {
        if (stone == m_selected) return 0;  // the selected stone keeps its look
        wanted = over ? kStonePointed : kStoneNormal;
    } else if (IsMainButton(sprite) || IsPanelButton(sprite)) {
        wanted = over ? 1 : 0;
    } else {
        return 0;
    }
    // Redraws only on a real change, as the same state may be reported again.
    if (phased->GetPhase() != wanted) {
        phased->SetPhase(wanted);
        Flush();
    }
    return 1;
}

int CUserSelectScene::OnKeyDown(int key) {
    // The page answers to Escape alone, and through OnClick, so that it closes just as it does by
    // mouse.
    if (m_grownUps.IsVisible()) return key == platform::VK_ESCAPE ? OnClick(m_grownUps.m_close) : 0;
    // While a question or the help is up, keys do nothing here, the quit keys included.
    for (const CSprite* panel : {m_savePanel, m_save2Panel, m_endPanel, m_helpPanel}) {
        if (panel != nullptr && panel->IsVisible()) return 0;
    }
    if (key == platform::VK_ESCAPE || key == kQuitKey) return OnClick(m_exitButton);
    return CMenuScene::OnKeyDown(key);
}

bool CUserSelectScene::Refuses(const CSprite* sprite) const {
    // Tested before SelectedSlotEmpty in both lines below, since that indexes the users with
    // m_selected and -1 would reach outside them.
    const bool none = m_selected < 0;
    if (sprite == m_loadButton || sprite == m_deleteButton) return none || SelectedSlotEmpty();
    // A new entry needs an empty slot, where loading and deleting need a filled one.
    if (sprite == m_entryButton) return none || !SelectedSlotEmpty();
    if (sprite == m_saveButton) return GameApp()->m_usersDirty == 0;
    return false;
}

// A click on the grown-ups' button is no click at all: only holding it opens the page.
bool CUserSelectScene::ClickActs(CSprite* sprite) {
    return sprite != m_grownUpsButton && !Refuses(sprite);
}

// Upper edges count and lower ones do not: y = 95 is in slot 1, which covers 90 to 115, while y =
// 80 falls in the gap after slot 0 and gives -1.
int CUserSelectScene::PlankAt(int x, int y) {
    if (x < kPlankLeft || x >= kPlankRight) return -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int top = kPlankTop + kSlotPitch * slot;
        if (y >= top && y < top + kPlankHeight) return slot;
    }
    return -1;
}

// The planks belong to the background: a press there that no sprite takes is held here, and
// its release on the same plank selects as a click on the stone does (while the stones can be
// clicked, that is, with no panel up). The rows of the grown-ups' page are read the same way
// while it is open.
void CUserSelectScene::OnLButtonDown(int x, int y) {
    // Comes first because the lines below read the m_pPressed it leaves behind.
    CMenuScene::OnLButtonDown(x, y);
    // The null test keeps a press on no sprite from matching a button that has not been created.
    if (m_pPressed != nullptr && m_pPressed == m_grownUpsButton)
        m_holdStart = GameApp()->Platform().clock.Milliseconds();
    m_pressedPlank = m_pPressed == nullptr ? PlankAt(x, y) : -1;
    m_pressedRow = m_pPressed == nullptr ? m_grownUps.RowAt(x, y) : -1;
}

void CUserSelectScene::OnLButtonUp(int x, int y) {
    // Copied and cleared before the base class handles the release, so that no old press is left
    // over, whatever a click there sets off.
    const int plank = m_pressedPlank;
    const int row = m_pressedRow;
    m_pressedPlank = -1;
    m_pressedRow = -1;
    CMenuScene::OnLButtonUp(x, y);
    if (row >= 0 && m_grownUps.RowAt(x, y) == row) {
        // The row already shown needs neither a sound nor a redraw.
        if (row == m_grownUps.m_chosen) return;
        // A row the page will not choose gets the same beep as a refused button.
        if (!m_grownUps.Choose(row)) {
            Refuse();
            return;
        }
        GameApp()->PlayButtonClick();
        Flush();
        return;
    }
    // The release must be on the plank that was pressed, and its stone is disabled while a panel
    // is up.
    if (plank < 0 || PlankAt(x, y) != plank || !m_stones[plank]->IsEnabled()) return;
    GameApp()->PlayButtonClick();
    SelectStone(plank);
    Flush();
}

// Needs a selected slot; Refuses checks that before calling.
bool CUserSelectScene::SelectedSlotEmpty() const {
    return GameApp()->m_users[m_selected].IsEmpty() != 0;
}

int CUserSelectScene::SwitchTo(uint32_t id, int param) {
    // Stopped before the scene is sent, so that OnTick does not run for a scene on its way out.
    StopClock();
    SendScene(id, param);
    return 1;
}

// Takes one step of the dialogue per click. The open panel is dealt with first, then refusals,
// then the main buttons, and last the stones. Returns what SwitchTo gives when the scene changes,
// otherwise 0.
int CUserSelectScene::OnClick(CSprite* sprite) {
    CGameApp* app = GameApp();
    if (m_grownUps.IsVisible()) {
        if (sprite == m_grownUps.m_close) {
            ShowGrownUps(0);
            SetMainEnabled(1);
        }
        return 0;
    }
    if (m_savePanel->IsVisible()) {
        if (sprite == m_saveYes) {
            app->SaveUsers();
            if (app->m_usersDirty) return 0;  // not saved after all: the question stays
        }
        // No and a successful Yes both lead on to the end question; the main buttons stay locked
        // all the while.
        ShowSavePanel(0);
        ShowEndPanel(1);
        return 0;
    }
    if (m_endPanel->IsVisible()) {
        if (sprite == m_endYes) return SwitchTo(ID_QUIT, 0);
        if (sprite == m_endNo) {
            ShowEndPanel(0);
            SetMainEnabled(1);
            return 0;
        }
    } else if (m_save2Panel->IsVisible()) {
        if (sprite == m_save2Yes) {
            app->SaveUsers();
            // A save that left changes behind keeps this panel open, so the child can try again or
            // choose No.
            if (app->m_usersDirty) return 0;
        }
        ShowSave2Panel(0);
        SetMainEnabled(1);
        return 0;
    } else if (m_helpPanel->IsVisible()) {
        if (sprite == m_helpReturn) {
            ShowHelp(0);
            SetMainEnabled(1);
            return 0;
        }
    } else if (Refuses(sprite)) {
        Refuse();
        return 0;
    } else if (sprite == m_exitButton) {
        SetMainEnabled(0);
        // Unsaved changes put the save question ahead of the end question.
        if (app->m_usersDirty) {
            ShowSavePanel(1);
        } else {
            ShowEndPanel(1);
        }
        return 0;
    } else if (sprite == m_loadButton) {
        // Refuses has already made sure that this slot is selected and filled.
        app->m_currentUser = m_selected;
        return SwitchTo(ID_SCENE_SELECT, 0);
    } else if (sprite == m_entryButton) {
        // The slot travels as the next scene's parameter, and m_currentUser stays as it was.
        return SwitchTo(ID_USER_ENTRY, m_selected);
    } else if (sprite == m_deleteButton) {
        return SwitchTo(ID_USER_DELETE, m_selected);
    } else if (sprite == m_saveButton) {
        SetMainEnabled(0);
        ShowSave2Panel(1);
        return 0;
    } else if (sprite == m_helpButton) {
        SetMainEnabled(0);
        ShowHelp(1);
        return 0;
    }
    const int stone = StoneIndex(sprite);
    // Selecting a stone loads nothing; it only decides which slot the main buttons act on.
    if (stone >= 0) {
        SelectStone(stone);
        Flush();
    }
    return 0;
}
