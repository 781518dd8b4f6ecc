/*
 * Runs a screen's life. Enter resets its state, the loaders supply pictures and sounds, mouse and
 * tick events change the sprites, and Leave frees what was loaded. Sprites report changed areas
 * through ViewDirtyRects to the current view, and Flush then asks that view to bring the screen up
 * to date. The scene owns its background and its sprite list, while the pressed, hovered and
 * button pointers only borrow from that list and must be dropped before it is emptied.
 */
#include "scene/scene.h"

#include <algorithm>
#include <string>

#include "app/data_files.h"
#include "app/frm.h"
#include "app/game_app.h"
#include "app/message_box.h"
#include "app/string_table.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "view/vw.h"

namespace {

CVw* View() {
    return GameApp()->m_pView;
}

}  // namespace

// Only an 8-bit picture can be remapped and presented; anything else would be read past its
// pixel buffer, so it is refused with the string-3 message.
int CScene::LoadScenePicture(CDIB* image, const char* name) {
    if (!LoadDataPicture(*image, name)) return 0;
    if (image->HasUsablePixels()) return 1;
    ShowMessage(strings::kNotEightBit);
    return 0;
}

// The handles must start at -1, the one value the sound methods take as "no sound"; 0 would be
// passed on to the sound manager.
CScene::CScene() {
    for (int& handle : m_sounds) handle = -1;
    m_sprites.SetDirtySink(&m_viewDirtyRects);
}

// The view is looked up at each change, and a change made while there is no application or view is
// dropped.
void CScene::ViewDirtyRects::AddDirtyRect(const platform::Rect& rect) {
    CGameApp* app = GameApp();
    if (app && app->m_pView) app->m_pView->AddDirtyRect(rect);
}

// Members are destroyed in reverse order of declaration, so the sink goes before m_sprites.
// Emptying the list in the body deletes the sprites while their sink still exists.
CScene::~CScene() {
    delete m_pBackground;
    m_sprites.DeleteAll();
}

void CScene::Draw(const platform::Rect* area) {
    DrawBackground(area);
    DrawSprites(area);
}

void CScene::DrawBackground(const platform::Rect* area) {
    CVw* view = View();
    if (m_pBackground == nullptr || view == nullptr || view->GetOffscreen() == nullptr) return;
    platform::Rect r = m_pBackground->Bounds();
    if (area != nullptr) r = r.Intersection(*area);
    if (r.IsEmpty()) return;
    // The picture lies at the view's origin, so source and target corners are the same. A 640x480
    // picture with an area from (600,400) to (700,500) copies 40x80 pixels at (600,400).
    m_pBackground->BlitTo(view->GetOffscreen(), r.left, r.top, r.Width(), r.Height(), r.left, r.top,
                          kNoTransparency, 0);
}

void CScene::DrawSprites(const platform::Rect* area) {
    CVw* view = View();
    if (view == nullptr || view->GetOffscreen() == nullptr) return;
    platform::Rect r;
    if (area != nullptr) {
        r = *area;
    } else if (m_pBackground != nullptr) {
        r = m_pBackground->Bounds();
    } else {
        r = view->GetOffscreen()->Bounds();
    }
    // Drawn from the back of the list, so the sprite at the front of the list ends on top.
    for (auto it = m_sprites.rbegin(); it != m_sprites.rend(); ++it) {
        if ((*it)->IsVisible()) (*it)->Render(view->GetOffscreen(), &r);
    }
}

// The background pointer is dropped, not deleted: a scene entered again must have gone through
// Leave first. Overrides must call this before they load anything, or their pictures and handles
// are lost.
int CScene::Enter(int) {
    m_pBackground = nullptr;
    m_pPressed = nullptr;
    m_pHovered = nullptr;
    for (int& handle : m_sounds) handle = -1;
    DiscardKeyMessages();
    return 1;
}

int CScene::Leave() {
    // Both point into m_sprites, so they are cleared before DeleteAll.
    m_pPressed = nullptr;
    m_pHovered = nullptr;
    StopBgm();
    SetBgm(nullptr);
    GameApp()->m_sound.FreeAll();
    m_sprites.DeleteAll();
    delete m_pBackground;
    m_pBackground = nullptr;
    return 1;
}

void CScene::OnLButtonDown(int x, int y) {
    CSprite* hit = m_sprites.HitTest(x, y);
    if (m_pPressed != nullptr && hit != m_pPressed) {
        if (m_pPressed->SetPressed(0)) Flush();
    }
    m_pPressed = hit;
    if (m_pPressed != nullptr && m_pPressed->SetPressed(1)) Flush();
}

void CScene::OnLButtonUp(int x, int y) {
    if (m_pPressed == nullptr) return;
    CSprite* hit = m_sprites.HitTest(x, y);
    // OnClick may switch scenes through SendScene, and Leave then deletes this sprite. A handler
    // that does so must return nonzero, since the lines below use m_pPressed again.
    if (hit == m_pPressed && OnClick(hit)) return;
    CSprite* pressed = m_pPressed;
    m_pPressed = nullptr;
    if (pressed->SetPressed(0)) Flush();
}

void CScene::OnMouseMove(int x, int y, int captured) {
    CSprite* hit = m_sprites.HitTest(x, y);
    if (captured && m_pPressed != nullptr) {
        // Dragging off the held sprite raises it and dragging back lowers it; m_pPressed stays, so
        // a release on it still clicks.
        if (m_pPressed->SetPressed(hit == m_pPressed ? 1 : 0)) Flush();
    }
    if (m_pHovered != nullptr && hit != m_pHovered) {
        CSprite* left = m_pHovered;
        m_pHovered = nullptr;
        OnHover(left, 0);
    }
    // This runs on every move over the sprite, not only on entry, so OnHover must bear repeated
    // calls with 1.
    if (hit != nullptr) {
        m_pHovered = hit;
        OnHover(hit, 1);
    }
}

int CScene::OnKeyDown(int) {
    return 0;
}
int CScene::OnClick(CSprite*) {
    return 0;
}
int CScene::OnHover(CSprite*, int) {
    return 0;
}

int CScene::LoadBackground(const char* name) {
    delete m_pBackground;
    // Cleared before loading, so a failed load leaves no background instead of a dangling pointer.
    m_pBackground = nullptr;
    auto* image = new CDIB;
    if (!LoadScenePicture(image, name)) {
        delete image;
        return 0;
    }
    m_pBackground = image;
    CVw* view = View();
    // On failure here the new picture stays in m_pBackground, and Leave or the destructor frees
    // it.
    if (view == nullptr || !view->SetBackground(m_pBackground)) return 0;
    m_pBackground->MapToPalette(view->GetPalette());
    // Sprites added before the background are remapped too, so the two may be loaded in either
    // order.
    for (CSprite* sprite : m_sprites) sprite->MapToPalette(view->GetPalette());
    return 1;
}

CPhasedSprite* CScene::AddSprite(const char* name, int enabled, platform::Point position,
                                 int columns, int rows, int phases) {
    auto* sprite = new CPhasedSprite;
    if (!LoadScenePicture(sprite, name)) {
        delete sprite;
        return nullptr;
    }
    if (CVw* view = View()) sprite->MapToPalette(view->GetPalette());
    // From here the list owns the sprite; the returned pointer is good only until the list is
    // emptied.
    m_sprites.Insert(sprite);
    sprite->SetColumnCount(columns);
    sprite->SetRowCount(rows);
    // Zero phases means the whole grid: 4 columns and 2 rows give 8.
    sprite->SetPhaseCount(phases != 0 ? phases : columns * rows);
    sprite->SetPosition(position);
    sprite->SetEnabled(enabled);
    return sprite;
}

void CScene::RedrawAll() {
    Draw(nullptr);
    if (CVw* view = View()) view->Present(nullptr);
}

void CScene::Flush() {
    if (CVw* view = View()) view->Flush();
}

int CScene::StartClock(double interval) {
    CVw* view = View();
    return view != nullptr ? view->StartClock(interval) : 0;
}

int CScene::StopClock() {
    CVw* view = View();
    return view != nullptr ? view->StopClock() : 0;
}

// The old sound is freed before the new one is loaded, so a failed load leaves the handle at -1. A
// null name only unloads and counts as success.
int CScene::SetSound(int& handle, const char* name) {
    CSoundManager& sound = GameApp()->m_sound;
    if (handle != -1) {
        sound.Free(handle);
        handle = -1;
    }
    if (name == nullptr) return 1;
    handle = LoadDataSound(sound, name);
    return handle != -1;
}

int CScene::PlaySound(int handle) {
    return handle != -1 && GameApp()->m_sound.Play(handle, false);
}

int CScene::PlaySoundLoop(int handle) {
    return handle != -1 && GameApp()->m_sound.Play(handle, true);
}

int CScene::StopSound(int handle) {
    return handle != -1 && GameApp()->m_sound.Stop(handle);
}

int CScene::IsSoundPlaying(int handle) {
    return handle != -1 && GameApp()->m_sound.IsPlaying(handle);
}

int CScene::IsSoundValid(int handle) {
    return handle != -1 && GameApp()->m_sound.IsValid(handle);
}

int CScene::PlayBgmLoop() {
    GameApp()->ApplyVolume();
    return PlaySoundLoop(m_sounds[0]);
}

int CScene::PlayBgmOnce() {
    GameApp()->ApplyVolume();
    return PlaySound(m_sounds[0]);
}

void CScene::DiscardKeyMessages() {
    platform::MessageQueue& queue = platform::Queue();
    while (queue.Peek(nullptr, platform::WM_KEYDOWN, platform::WM_KEYLAST,
                      platform::MessageQueue::PeekMode::kRemove)) {
    }
}

void CScene::TracePanel(const char* name, int show) {
    GameApp()->TraceEvent(std::string("panel ") + name + (show ? " 1" : " 0"));
}

void CScene::SendScene(uint32_t id, int param) {
    platform::Queue().Send(GameApp()->MainWindow(), platform::WM_COMMAND, id, param);
}

int CMenuScene::Enter(int param) {
    m_buttons.clear();
    return CScene::Enter(param);
}

int CMenuScene::Leave() {
    // Cleared while the sprites still exist, as the base Leave deletes them.
    m_buttons.clear();
    return CScene::Leave();
}

void CMenuScene::MakeButton(CSprite* sprite, bool drop) {
    // Null is accepted, so the result of AddSprite can be passed on unchecked.
    if (sprite == nullptr) return;
    if (drop) sprite->SetPressedLook(1);
    m_buttons.push_back(sprite);
}

bool CMenuScene::IsButton(const CSprite* sprite) const {
    return sprite != nullptr &&
           std::find(m_buttons.begin(), m_buttons.end(), sprite) != m_buttons.end();
}

// The click sounds before the button acts, so that one switching screens is heard at once.
void CMenuScene::OnLButtonUp(int x, int y) {
    // The same test as in the base method, made beforehand because the base call may delete the
    // sprite. ClickActs is asked last, only for a button that is about to be clicked.
    if (IsButton(m_pPressed) && m_sprites.HitTest(x, y) == m_pPressed && ClickActs(m_pPressed))
        GameApp()->PlayButtonClick();
    CScene::OnLButtonUp(x, y);
}

void CMenuScene::OnTick() {
    bool changed = false;
    for (CSprite* sprite : m_sprites) {
        // The list holds plain sprites as well; those without phases are skipped.
        if (auto* phased = dynamic_cast<CPhasedSprite*>(sprite)) {
            if (phased->NextPhase()) changed = true;
        }
    }
    if (changed) Flush();
}
