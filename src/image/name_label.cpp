/*
 * Turns a line of text into an opaque white box with black lettering and shows it as a layer of a
 * screen. Create renders the text, ComposeLabelFace paints it where PlaceLabelText puts it, and
 * the face goes to a new layer that ShowWindow and DestroyWindow then act on. The screen must
 * outlive a label that still has its layer, because the destructor hands that layer back to it.
 */
#include "image/name_label.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/text_renderer.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
}  // namespace

platform::Point PlaceLabelText(int boxWidth, int boxHeight, int textWidth, int textHeight,
                               unsigned format) {
    platform::Point p;
    // Only the low two bits choose the placement; other flags are ignored and 3 counts as left.
    switch (format & 3u) {
        case kLabelRight:
            p.x = boxWidth - textWidth;
            break;
        case kLabelCenter:
            // Text 40 wide starts at 30 in a box of 100, and at -5 in a box of 30, losing both
            // ends.
            p.x = (boxWidth - textWidth) / 2;
            break;
        default:
            p.x = 0;
            break;
    }
    p.y = (boxHeight - textHeight) / 2;  // single line, vertically centred
    return p;
}

int LabelTextWidth(const std::string& text, int fontHeight) {
    platform::TextBitmap rendered;
    if (text.empty() || !platform::TextRenderer::Default().RenderLine(text, fontHeight, &rendered))
        return 0;
    return rendered.width;
}

std::vector<uint32_t> ComposeLabelFace(int width, int height, const platform::TextBitmap* text,
                                       unsigned format) {
    // Clamped before the cast to size_t, where a negative size would become a huge allocation.
    width = std::max(0, width);
    height = std::max(0, height);
    std::vector<uint32_t> face(static_cast<size_t>(width) * height, kWhite);
    // A bitmap with fewer coverage bytes than its size claims is not blended; the face stays
    // white.
    if (!text || text->width <= 0 || text->height <= 0 ||
        text->coverage.size() < static_cast<size_t>(text->width) * text->height)
        return face;
    platform::Point at = PlaceLabelText(width, height, text->width, text->height, format);
    platform::BlendText(face.data(), width, height, *text, at.x, at.y, kBlack);
    return face;
}

CNameLabel::~CNameLabel() {
    DestroyWindow();
}

int CNameLabel::Create(const std::string& text, const platform::Rect& rect,
                       platform::Screen& screen, unsigned format, int fontHeight, unsigned id) {
    // Runs before the checks, so a repeated Create replaces the old layer and a failed one leaves
    // no layer at all.
    DestroyWindow();
    if (rect.Width() < 0 || rect.Height() < 0) return 0;
    platform::TextBitmap rendered;
    bool hasText =
        !text.empty() && platform::TextRenderer::Default().RenderLine(text, fontHeight, &rendered);
    m_textBitmap =
        ComposeLabelFace(rect.Width(), rect.Height(), hasText ? &rendered : nullptr, format);
    m_pLayer = screen.CreateLayer(rect);  // on top of its siblings
    if (!m_pLayer) return 0;
    m_pScreen = &screen;
    m_rect = rect;
    m_id = id;
    m_pLayer->pixels = m_textBitmap;
    m_pLayer->visible = true;
    screen.LayerChanged(m_pLayer, rect);
    return 1;
}

void CNameLabel::ShowWindow(int show) {
    if (!m_pLayer || !m_pScreen) return;
    m_pLayer->visible = show != 0;
    m_pScreen->LayerChanged(m_pLayer, m_rect);
}

void CNameLabel::DestroyWindow() {
    if (m_pLayer && m_pScreen) m_pScreen->DestroyLayer(m_pLayer);
    // With the pointers cleared, a second call does nothing, so the destructor may follow an
    // explicit DestroyWindow.
    m_pLayer = nullptr;
    m_pScreen = nullptr;
}
