#include "app/edit.h"

#include <algorithm>
#include <vector>

#include "app/game_app.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/text_renderer.h"
#include "view/vw.h"

namespace {

constexpr int kFontPixels = 16;
constexpr uint32_t kWhite = 0xFFFFFFFF;

int TextWidth(const std::string& utf8) {
    platform::TextBitmap line;
    if (utf8.empty() || !platform::TextRenderer::Default().RenderLine(utf8, kFontPixels, &line))
        return 0;
    return line.width;
}

uint32_t Grey(int level) {
    const uint32_t v = static_cast<uint32_t>(std::clamp(level, 0, 255));
    return 0xFF000000u | (v << 16) | (v << 8) | v;
}

}  // namespace

CEdit::~CEdit() {
    DestroyWindow();
}

int CEdit::Create(const platform::Rect& rect, platform::Screen& screen) {
    DestroyWindow();
    layer_ = screen.CreateLayer(rect);
    if (layer_ == nullptr) return 0;
    screen_ = &screen;
    rect_ = rect;
    layer_->visible = true;
    if (CGameApp* app = GameApp(); app && app->m_pView) app->m_pView->SetEdit(this);
    Redraw();
    return 1;
}

void CEdit::DestroyWindow() {
    if (layer_ == nullptr) return;
    KillFocus();
    if (CGameApp* app = GameApp(); app && app->m_pView) app->m_pView->SetEdit(nullptr);
    screen_->DestroyLayer(layer_);
    layer_ = nullptr;
    screen_ = nullptr;
}

void CEdit::LimitText(size_t bytes) {
    const std::string kept = text_.Text();
    text_ = NameText(bytes);
    text_.Set(kept);
    Redraw();
}

void CEdit::SetWindowText(const std::string& utf8) {
    text_.Set(utf8);
    Edited();
}

void CEdit::SetFocus() {
    if (focused_ || layer_ == nullptr) return;
    focused_ = true;
    CGameApp* app = GameApp();
    app->Platform().input.SetTextInput(true, rect_);
    app->TraceEvent("text-input 1");
    Edited();
}

void CEdit::KillFocus() {
    if (!focused_) return;
    focused_ = false;
    if (CGameApp* app = GameApp()) {
        app->Platform().input.SetTextInput(false);
        app->TraceEvent("text-input 0");
    }
    text_.SetPreedit("");
    Redraw();
}

bool CEdit::OnKeyDown(int key) {
    if (key == platform::VK_ESCAPE) return false;
    // While the input method composes, the editing keys are its own.
    if (!text_.Preedit().empty()) return true;
    bool changed = false;
    switch (key) {
        case platform::VK_BACK:
            changed = text_.Backspace();
            break;
        case platform::VK_DELETE:
            changed = text_.Delete();
            break;
        case platform::VK_LEFT:
            changed = text_.Left();
            break;
        case platform::VK_RIGHT:
            changed = text_.Right();
            break;
        case platform::VK_HOME:
            changed = text_.Home();
            break;
        case platform::VK_END:
            changed = text_.End();
            break;
        default:
            break;  // letters arrive as text; every other key is the field's and does nothing
    }
    if (changed) Edited();
    return true;
}

void CEdit::OnTextInput(const std::string& utf8) {
    text_.Insert(utf8);
    Edited();
}

void CEdit::OnTextEditing(const std::string& utf8) {
    text_.SetPreedit(utf8);
    Edited();
}

void CEdit::OnTick() {
    if (!focused_) return;
    const bool shown = CaretShown();
    ++ticksSinceEdit_;
    if (CaretShown() != shown) Redraw();
}

void CEdit::Edited() {
    ticksSinceEdit_ = 0;
    Redraw();
}

void CEdit::Redraw() {
    if (layer_ == nullptr) return;
    const int width = rect_.Width();
    const int height = rect_.Height();
    std::vector<uint32_t> face(static_cast<size_t>(std::max(0, width)) * std::max(0, height),
                               kWhite);
    const std::string& text = text_.Text();
    const std::string before = text.substr(0, text_.Caret());
    const std::string shown = before + text_.Preedit() + text.substr(text_.Caret());
    const int preeditStart = TextWidth(before);
    const int caretX = TextWidth(before + text_.Preedit());
    // Keep the caret inside the field, one pixel from its right edge.
    if (caretX - scroll_ > width - 2) scroll_ = caretX - (width - 2);
    if (caretX < scroll_) scroll_ = caretX;
    scroll_ = std::max(0, scroll_);

    platform::TextBitmap line;
    if (!shown.empty() && platform::TextRenderer::Default().RenderLine(shown, kFontPixels, &line)) {
        const int top = (height - line.height) / 2;
        for (int y = 0; y < line.height; ++y) {
            const int fy = top + y;
            if (fy < 0 || fy >= height) continue;
            for (int x = 0; x < line.width; ++x) {
                const int fx = x - scroll_;
                if (fx < 0 || fx >= width) continue;
                const int coverage = line.coverage[static_cast<size_t>(y) * line.width + x];
                face[static_cast<size_t>(fy) * width + fx] = Grey(255 - coverage);
            }
        }
    }
    // The pre-edit is underlined where it stands.
    if (!text_.Preedit().empty() && height > 1) {
        for (int x = preeditStart - scroll_; x < caretX - scroll_; ++x) {
            if (x >= 0 && x < width) face[static_cast<size_t>(height - 2) * width + x] = Grey(0);
        }
    }
    if (CaretShown()) {
        const int x = caretX - scroll_;
        if (x >= 0 && x < width) {
            for (int y = 1; y + 1 < height; ++y) face[static_cast<size_t>(y) * width + x] = Grey(0);
        }
    }
    layer_->pixels = std::move(face);
    screen_->LayerChanged(layer_, rect_);
}
