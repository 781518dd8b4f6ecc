/*
 * Keeps one line of editable text in a layer over the view and draws it in software. Keys and
 * input-method text go to the attached input object, or straight into the text when there is none.
 * Edits made here end in Edited, which makes the caret solid and calls Redraw; Redraw lays the
 * text out into a stored picture, and Show copies that picture to the layer and adds the caret. An
 * attached input edits the same text from outside, so its changes reach the screen through
 * Changed. Desktop text input follows the focus and the input's wish.
 */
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
constexpr uint32_t kBlack = 0xFF000000;

// Measures by rendering the whole line; empty text and a failed rendering both count as 0 pixels.
int TextWidth(const std::string& utf8) {
    platform::TextBitmap line;
    if (utf8.empty() || !platform::TextRenderer::Default().RenderLine(utf8, kFontPixels, &line))
        return 0;
    return line.width;
}

}  // namespace

CEdit::~CEdit() {
    DestroyWindow();
}

// May be called again: the old layer goes first, while the text stays and is drawn on the new one.
// On failure the field has no layer, and SetFocus then does nothing.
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

// The focus is dropped while the layer still exists, because KillFocus redraws and switches text
// input off. A second call returns at once.
void CEdit::DestroyWindow() {
    if (layer_ == nullptr) return;
    KillFocus();
    if (CGameApp* app = GameApp(); app && app->m_pView) app->m_pView->SetEdit(nullptr);
    screen_->DestroyLayer(layer_);
    layer_ = nullptr;
    screen_ = nullptr;
}

// The limit is set by building a new text object, so only the committed text is carried over, not
// a pre-edit.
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

void CEdit::SetInput(CEditInput* input) {
    input_ = input;
    SyncTextInput();
}

void CEdit::Changed() {
    SyncTextInput();
    Edited();
}

// Acts only when the wanted state differs from the last one, so it can be called after any event
// that might change it.
void CEdit::SyncTextInput() {
    const bool wanted = focused_ && (input_ == nullptr || input_->WantsTextInput());
    if (wanted == textInputOn_) return;
    textInputOn_ = wanted;
    CGameApp* app = GameApp();
    if (app == nullptr) return;
    if (wanted) {
        app->Platform().input.SetTextInput(true, rect_);
    } else {
        app->Platform().input.SetTextInput(false);
    }
    app->TraceEvent(wanted ? "text-input 1" : "text-input 0");
}

void CEdit::SetFocus() {
    if (focused_ || layer_ == nullptr) return;
    focused_ = true;
    SyncTextInput();
    Edited();
}

void CEdit::KillFocus() {
    if (!focused_) return;
    // A syllable the game composed is kept; the desktop's input method drops its own pre-edit.
    if (input_ != nullptr) input_->FinishComposing();
    // Cleared before the sync, which would otherwise still find the field focused and leave text
    // input on.
    focused_ = false;
    SyncTextInput();
    text_.SetPreedit("");
    Redraw();
}

void CEdit::PlaceCaretAt(int x) {
    if (input_ != nullptr) input_->FinishComposing();  // a pre-edit is finished where it stands
    const std::string& text = text_.Text();
    // From view to text pixels: with left 100 and scroll 30, a press at 150 is text column 80.
    const int wanted = x - rect_.left + scroll_;
    size_t best = 0;
    int bestDistance = wanted < 0 ? -wanted : wanted;
    // A copy walks the text, so the real caret stays put until the end; its stops are byte offsets
    // on character boundaries.
    NameText walker = text_;
    walker.Home();
    while (walker.Right()) {
        const int distance = TextWidth(text.substr(0, walker.Caret())) - wanted;
        const int away = distance < 0 ? -distance : distance;
        // A tie keeps the earlier boundary: with stops at 0, 16 and 32, a press at 24 gives 16.
        if (away < bestDistance) {
            bestDistance = away;
            best = walker.Caret();
        }
    }
    text_.MoveCaretTo(best);
    Edited();
}

bool CEdit::OnKeyDown(int key, intptr_t flags) {
    bool taken = false;
    if (input_ != nullptr) {
        CGameApp* app = GameApp();
        const bool shift = app != nullptr && app->Platform().input.IsKeyDown(platform::VK_SHIFT);
        taken = input_->OnKeyDown(key, platform::KeyPlace(flags), shift,
                                  (flags & platform::KEY_EXTENDED) != 0);
        // The key may have changed whether the input wants desktop text.
        SyncTextInput();
    } else {
        taken = OnPlainKeyDown(key);
    }
    return taken;
}

// Keys that change nothing are still taken, so the scene sees only Escape.
bool CEdit::OnPlainKeyDown(int key) {
    if (key == platform::VK_ESCAPE) return false;
    // While the input method composes, the editing keys are its own.
    if (text_.Preedit().empty() && ApplyEditingKey(text_, key)) Edited();
    return true;
}

bool ApplyEditingKey(NameText& text, int key) {
    switch (key) {
        case platform::VK_BACK:
            return text.Backspace();
        case platform::VK_DELETE:
            return text.Delete();
        case platform::VK_LEFT:
            return text.Left();
        case platform::VK_RIGHT:
            return text.Right();
        case platform::VK_HOME:
            return text.Home();
        case platform::VK_END:
            return text.End();
        default:
            return false;  // letters arrive as text; every other key is the field's and does
                           // nothing
    }
}

void CEdit::OnTextInput(const std::string& utf8) {
    if (input_ != nullptr) {
        input_->OnTextInput(utf8);
        return;
    }
    text_.Insert(utf8);
    Edited();
}

void CEdit::OnTextEditing(const std::string& utf8) {
    if (input_ != nullptr) {
        input_->OnTextEditing(utf8);
        return;
    }
    text_.SetPreedit(utf8);
    Edited();
}

void CEdit::SetTypingMode(bool hangul) {
    if (input_ == nullptr) return;
    input_->SetHangulTyping(hangul);
    SyncTextInput();
}

// Ticks 0 and 1 show the caret, 2 and 3 hide it, 4 shows it again; the layer is touched only at 2,
// 4 and so on.
void CEdit::OnTick() {
    if (!focused_) return;
    const bool shown = CaretShown();
    ++ticksSinceEdit_;
    if (CaretShown() != shown) Show();  // the text stays as it was drawn
}

void CEdit::Edited() {
    ticksSinceEdit_ = 0;
    Redraw();
}

// Lays out and draws the text once for each change; the caret's blinking only shows it again.
void CEdit::Redraw() {
    if (layer_ == nullptr) return;
    const int width = rect_.Width();
    const int height = rect_.Height();
    textFace_.assign(static_cast<size_t>(std::max(0, width)) * std::max(0, height), kWhite);
    const std::string& text = text_.Text();
    const std::string before = text.substr(0, text_.Caret());
    const std::string shown = before + text_.Preedit() + text.substr(text_.Caret());
    const int preeditStart = TextWidth(before);
    // The caret stands after the pre-edit, not before it.
    const int caretX = TextWidth(before + text_.Preedit());
    // Keep the caret inside the field, one pixel from its right edge.
    if (caretX - scroll_ > width - 2) scroll_ = caretX - (width - 2);
    // Scrolling moves only as far as the caret forces it. In a field 100 wide, a caret at 130
    // gives scroll 32 and field column 98; moving it back to 20 gives scroll 20 and column 0.
    if (caretX < scroll_) scroll_ = caretX;
    scroll_ = std::max(0, scroll_);
    caretX_ = caretX - scroll_;

    platform::TextBitmap line;
    if (!shown.empty() && platform::TextRenderer::Default().RenderLine(shown, kFontPixels, &line)) {
        platform::BlendText(textFace_.data(), width, height, line, -scroll_,
                            (height - line.height) / 2, kBlack);
    }
    // The pre-edit is underlined where it stands.
    if (!text_.Preedit().empty() && height > 1) {
        // Part of the pre-edit may be scrolled out on the left, so each column is checked against
        // the field.
        for (int x = preeditStart - scroll_; x < caretX_; ++x) {
            if (x >= 0 && x < width)
                textFace_[static_cast<size_t>(height - 2) * width + x] = kBlack;
        }
    }
    Show();
}

void CEdit::Show() {
    if (layer_ == nullptr) return;
    // The stored picture never contains the caret, so copying it whole also erases a caret drawn
    // earlier.
    layer_->pixels = textFace_;
    const int width = rect_.Width();
    if (CaretShown() && caretX_ >= 0 && caretX_ < width) {
        for (int y = 1; y + 1 < rect_.Height(); ++y)
            layer_->pixels[static_cast<size_t>(y) * width + caretX_] = kBlack;
    }
    screen_->LayerChanged(layer_, rect_);
}
