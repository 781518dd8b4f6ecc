#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {
class Layer;
class Screen;
struct TextBitmap;
}  // namespace platform

// Horizontal text placement flags (the platform's DT_ values the scenes pass).
constexpr unsigned kLabelLeft = 0;
constexpr unsigned kLabelCenter = 1;
constexpr unsigned kLabelRight = 2;

// Where a line of textWidth x textHeight goes in a box: left, centred or right by format,
// always vertically centred. May be negative when the text is larger than the box (it is cut).
platform::Point PlaceLabelText(int boxWidth, int boxHeight, int textWidth, int textHeight,
                               unsigned format);

// The width of text rendered at fontHeight pixels; 0 for no text or no font.
int LabelTextWidth(const std::string& text, int fontHeight);

// The label's face: white, with the text's coverage drawn in black at its placement.
// 0xAARRGGBB, opaque, rows top first. text may be null (a plain white box).
std::vector<uint32_t> ComposeLabelFace(int width, int height, const platform::TextBitmap* text,
                                       unsigned format);

// A user name laid over the view: a child layer of the screen showing one line of black text on
// white, rendered once at creation. Layers never take input, so every press, release and move
// over a label reaches the view as if the label were not there.
class CNameLabel {
  public:
    CNameLabel() = default;
    ~CNameLabel();
    CNameLabel(const CNameLabel&) = delete;
    CNameLabel& operator=(const CNameLabel&) = delete;

    // A layer of screen, which the view fills from (0, 0), so rect is in the view's coordinates;
    // format kLabelLeft or kLabelRight (scenes pass 0 and 2); fontHeight in pixels (scenes pass
    // 16). 1 on success, 0 for a rect of negative size.
    int Create(const std::string& text, const platform::Rect& rect, platform::Screen& screen,
               unsigned format, int fontHeight, unsigned id);
    void DestroyWindow();
    // Shows or hides the label (it keeps its face).
    void ShowWindow(int show);
    bool IsWindow() const { return m_pLayer != nullptr; }

    const platform::Rect& GetRect() const { return m_rect; }
    unsigned GetDlgCtrlID() const { return m_id; }
    // The rendered face, m_rect's size.
    const std::vector<uint32_t>& GetFace() const { return m_textBitmap; }

  private:
    std::vector<uint32_t> m_textBitmap;
    platform::Screen* m_pScreen = nullptr;
    platform::Layer* m_pLayer = nullptr;
    platform::Rect m_rect;
    unsigned m_id = 0;
};
