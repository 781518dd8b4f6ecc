#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/name_text.h"
#include "platform/geometry.h"

namespace platform {
class Layer;
class Screen;
}  // namespace platform

// A single-line name field laid over the view: white, the game's Korean font at 16 px, the
// text scrolling with the caret. Only while it has the focus is text input on; then it takes
// every key-down but Escape, which goes on to the scene.
class CEdit {
  public:
    CEdit() = default;
    ~CEdit();
    CEdit(const CEdit&) = delete;
    CEdit& operator=(const CEdit&) = delete;

    // A layer of screen on rect (view coordinates); 1 on success.
    int Create(const platform::Rect& rect, platform::Screen& screen);
    void DestroyWindow();
    void LimitText(size_t bytes);
    void SetWindowText(const std::string& utf8);
    // The committed text with any pre-edit shown, outer spaces trimmed.
    std::string GetWindowText() const { return text_.Stored(); }
    const NameText& Text() const { return text_; }

    void SetFocus();
    void KillFocus();
    bool HasFocus() const { return focused_; }
    bool Contains(int x, int y) const { return rect_.Contains(x, y); }
    const platform::Rect& GetRect() const { return rect_; }

    // A key-down (repeats too) while the field has the focus; false when the scene should have
    // it (Escape).
    bool OnKeyDown(int key);
    void OnTextInput(const std::string& utf8);
    void OnTextEditing(const std::string& utf8);
    // One 300 ms tick of the caret: two on, two off; solid again after an edit.
    void OnTick();
    bool CaretShown() const { return focused_ && (ticksSinceEdit_ / 2) % 2 == 0; }

  private:
    void Edited();
    void Redraw();  // lays out and draws the text
    void Show();    // the drawn text with the caret, onto the layer

    NameText text_;
    platform::Screen* screen_ = nullptr;
    platform::Layer* layer_ = nullptr;
    platform::Rect rect_;
    bool focused_ = false;
    int ticksSinceEdit_ = 0;
    int scroll_ = 0;  // pixels of text left of the field's edge
    int caretX_ = 0;  // in the field
    std::vector<uint32_t> textFace_;
};
