/*
 * Gives an image a position, a depth, visibility and a transparent colour index, for drawing and
 * hit testing. Loading runs the base image's code first, because the index is then read from the
 * pixel at (0, 0). Render hands that index to the blit, and HitTest counts pixels of that index as
 * misses. The setters for position, depth and visibility change the field first and then tell the
 * watcher, if one is set.
 */
#include "image/sprite.h"

#include <istream>
#include <ostream>

#include "image/byte_io.h"

namespace {

void WriteInts(std::ostream& out, std::initializer_list<int32_t> values) {
    for (int32_t v : values) {
        uint8_t b[4];
        byteio::PutU32(b, static_cast<uint32_t>(v));
        byteio::WriteAll(out, b, 4);
    }
}

bool ReadInt(std::istream& in, int32_t* v) {
    uint8_t b[4];
    if (!byteio::ReadExact(in, b, 4)) return false;
    *v = byteio::GetS32(b);
    return true;
}

}  // namespace

void CSprite::Serialize(CArchive& archive) {
    CDIB::Serialize(archive);
    if (archive.IsStoring()) {
        WriteInts(archive.file, {m_x, m_y, m_depth});
    } else {
        int32_t x = 0, y = 0, depth = 0;
        // All three values must arrive before any is stored, so a short read leaves the old
        // position and depth whole.
        if (ReadInt(archive.file, &x) && ReadInt(archive.file, &y) &&
            ReadInt(archive.file, &depth)) {
            m_x = x;
            m_y = y;
            m_depth = depth;
        }
        ResetTransparency();
    }
}

int CSprite::LoadFile(const char* path, FileError* error) {
    if (!CDIB::LoadFile(path, error)) return 0;
    ResetTransparency();
    return 1;
}

int CSprite::LoadStream(std::istream& file) {
    if (!CDIB::LoadStream(file)) return 0;
    ResetTransparency();
    return 1;
}

int CSprite::MapToPalette(CScenePalette* palette) {
    if (!CDIB::MapToPalette(palette)) return 0;
    // Not the virtual ResetTransparency: a phased sprite keeps its grid.
    ReadTransparentIndex();
    return 1;
}

void CSprite::GetRect(platform::Rect* out) const {
    if (!out) return;
    *out = platform::Rect{m_x, m_y, m_x + GetWidth(), m_y + GetHeight()};
}

void CSprite::Render(CDIB* target, const platform::Rect* clip) {
    platform::Rect r = Bounds();
    if (clip) r = r.Intersection(*clip);
    if (r.IsEmpty()) return;
    // The source offset is how far the clip cut in: a sprite at x 10 clipped to start at 15 is
    // read from column 5.
    BlitTo(target, r.left, r.top, r.Width(), r.Height(), r.left - m_x, r.top - m_y,
           PaletteIndex(m_transparentIndex), 0);
}

int CSprite::HitTest(int x, int y) {
    if (!IsVisible() || !IsActive()) return 0;
    // Strict on all four sides: the left column and the top row never hit.
    if (!(m_x < x && x < m_x + GetWidth() && m_y < y && y < m_y + GetHeight())) return 0;
    const uint8_t* p = PixelAddress(x - m_x, y - m_y);
    return p && *p != m_transparentIndex ? 1 : 0;
}

void CSprite::SetPosition(int x, int y) {
    platform::Rect oldRect = Bounds();
    m_x = x;
    m_y = y;
    platform::Rect newRect = Bounds();
    // Sent even when nothing moved.
    Notify(kSpriteMoved, &oldRect, &newRect);
}

void CSprite::SetDepth(int depth) {
    if (depth == m_depth) return;
    m_depth = depth;
    platform::Rect r = Bounds();
    Notify(kSpriteDepthChanged, &r, nullptr);
}

int CSprite::SetPressed(int pressed) {
    pressed = pressed ? 1 : 0;
    // A repeated press or release stops here, so the drop does not add up: y 100 goes to 102 once,
    // then back to 100.
    if (!m_pressedLook || pressed == m_pressed) return 0;
    m_pressed = pressed;
    SetPosition(m_x, m_y + (pressed ? kPressedDrop : -kPressedDrop));
    return 1;
}

void CSprite::SetVisible(int visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    platform::Rect r = Bounds();
    Notify(kSpriteLookChanged, &r, nullptr);
}

void CSprite::SetTransparencyMode(int mode) {
    if (mode == 2) {
        // Lasts until the next successful load or MapToPalette, which take the index from the
        // pixels again.
        m_transparentIndex = 255;
    } else {
        ResetTransparency();
    }
}

void CSprite::ResetTransparency() {
    ReadTransparentIndex();
}

void CSprite::ReadTransparentIndex() {
    const uint8_t* p = PixelAddress(0, 0);
    m_transparentIndex = p ? *p : 0;
}

void CSprite::Notify(unsigned changes, const platform::Rect* oldRect,
                     const platform::Rect* newRect) {
    // The callers here pass pointers to their locals, so a watcher must copy any rectangle it
    // wants to keep.
    if (m_pWatcher) m_pWatcher->OnSpriteChanged(this, changes, oldRect, newRect);
}
