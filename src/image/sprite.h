#pragma once

#include <cstdint>

#include "image/dib.h"
#include "platform/geometry.h"

class CSprite;

// Change bits a sprite sends its watcher.
constexpr unsigned kSpriteDepthChanged = 1;  // oldRect = the sprite's rectangle, newRect null
constexpr unsigned kSpriteMoved = 2;         // oldRect = before the move, newRect = after
constexpr unsigned kSpriteLookChanged = 4;   // shown, hidden or new phase; oldRect only

// Told of every sprite change that needs the screen repainted or the list re-sorted.
class CSpriteWatcher {
  public:
    virtual ~CSpriteWatcher() = default;
    virtual void OnSpriteChanged(CSprite* sprite, unsigned changes, const platform::Rect* oldRect,
                                 const platform::Rect* newRect) = 0;
};

// An image with a place on the off-screen picture, a depth (smaller is in front), a transparent
// colour index, and visible and enabled flags.
class CSprite : public CDIB {
  public:
    CSprite() = default;
    ~CSprite() override = default;

    void Serialize(CArchive& archive) override;
    int LoadFile(const char* path,
                 FileError* error = nullptr) override;  // image load, then ResetTransparency
    int LoadStream(std::istream& file) override;        // image load, then ResetTransparency
    int MapToPalette(CScenePalette* palette) override;  // remap, then the top-left rule again
    void GetRect(platform::Rect* out) const override;   // the screen rectangle

    virtual int GetX() const { return m_x; }
    virtual int GetY() const { return m_y; }
    virtual int GetDepth() const { return m_depth; }
    // Draws into target, clipped to clip when one is given.
    virtual void Render(CDIB* target, const platform::Rect* clip);
    // 1 when (x, y) lies strictly inside the rectangle on an opaque pixel of a visible, enabled
    // sprite.
    virtual int HitTest(int x, int y);
    virtual void SetPosition(platform::Point p) { SetPosition(p.x, p.y); }
    virtual void SetPosition(int x, int y);
    virtual void SetDepth(int depth);
    virtual void SetWatcher(CSpriteWatcher* watcher) { m_pWatcher = watcher; }
    virtual void SetEnabled(int enabled) { m_enabled = enabled; }
    virtual int IsActive() const { return m_visible && m_enabled; }
    // Held or let go by the pointer: with the pressed look, the sprite sits kPressedDrop pixels
    // lower while held and the result is 1 when that changed; without it, 0.
    virtual int SetPressed(int pressed);
    virtual int IsInverted() const { return m_inverted; }
    virtual void SetVisible(int visible);
    virtual int IsVisible() const { return m_visible; }
    virtual void SetUserFlag(int flag) { m_userFlag = flag; }
    virtual int GetUserFlag() const { return m_userFlag; }
    virtual void SetTransparencyMode(int mode);  // 2: index 255; anything else: top-left rule
    virtual void UseFixedTransparency() { SetTransparencyMode(2); }
    virtual void ResetTransparency();  // index = the pixel at (0, 0)

    // Ours, for callers and tests.
    static constexpr int kPressedDrop = 2;
    void SetPressedLook(int on) { m_pressedLook = on; }
    int HasPressedLook() const { return m_pressedLook; }
    // Held down by the pointer (and sitting lower) now.
    int IsPressed() const { return m_pressed; }
    CSpriteWatcher* GetWatcher() const { return m_pWatcher; }
    int IsEnabled() const { return m_enabled; }
    uint8_t GetTransparentIndex() const { return m_transparentIndex; }

  protected:
    // The sprite's own half of ResetTransparency, without the virtual call.
    void ReadTransparentIndex();
    void Notify(unsigned changes, const platform::Rect* oldRect, const platform::Rect* newRect);

    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_depth = 50;
    CSpriteWatcher* m_pWatcher = nullptr;
    uint8_t m_transparentIndex = 0;
    int32_t m_inverted = 0;
    int32_t m_enabled = 1;
    int32_t m_visible = 1;
    int32_t m_userFlag = 1;
    int32_t m_pressedLook = 0;
    int32_t m_pressed = 0;
};
