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

// Backspace, Delete, the arrows, Home and End on a field's text; true when it changed. Other keys
// do nothing.
bool ApplyEditingKey(NameText& text, int key);

// What turns a focused field's keys and input-method text into edits of its text. Set on a
// field, it takes them all; without one the field edits as a plain text box.
class CEditInput {
  public:
    virtual ~CEditInput() = default;
    // Whether the desktop's text input (and so its input method) is on while the field has the
    // focus.
    virtual bool WantsTextInput() const = 0;
    // A key-down (repeats too) with the letter at the key's place (0 for none); false leaves it
    // to the scene.
    virtual bool OnKeyDown(int key, int place, bool shift, bool extended) = 0;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnTextEditing(const std::string& utf8) = 0;
    // Hangul composed by the game, or Latin text input (the script's choice).
    virtual void SetHangulTyping(bool hangul) = 0;
    // What is being composed goes into the text where it stands (the field loses the focus, or
    // a press moves its caret).
    virtual void FinishComposing() = 0;
};

// A single-line name field laid over the view: white, the game's Korean font at 16 px, the
// text scrolling with the caret. Only while it has the focus is text input on (if its input
// wants it); then it takes every key-down but Escape, which goes on to the scene.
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
    NameText& MutableText() { return text_; }
    // The input that edits the text (null: the field's own plain editing); not owned.
    void SetInput(CEditInput* input);
    // Shows a change made to MutableText(), and switches text input as the input now wants.
    void Changed();
    // A press at view column x puts the caret at the nearest character boundary.
    void PlaceCaretAt(int x);

    void SetFocus();
    void KillFocus();
    bool HasFocus() const { return focused_; }
    bool Contains(int x, int y) const { return rect_.Contains(x, y); }
    const platform::Rect& GetRect() const { return rect_; }

    // A key-down (repeats too, flags as WM_KEYDOWN's) while the field has the focus; false when
    // the scene should have it (Escape, and Return with an input set).
    bool OnKeyDown(int key, intptr_t flags);
    void OnTextInput(const std::string& utf8);
    void OnTextEditing(const std::string& utf8);
    void SetTypingMode(bool hangul);
    // One 300 ms tick of the caret: two on, two off; solid again after an edit.
    void OnTick();
    bool CaretShown() const { return focused_ && (ticksSinceEdit_ / 2) % 2 == 0; }

  private:
    void Edited();
    bool OnPlainKeyDown(int key);
    void SyncTextInput();
    void Redraw();  // lays out and draws the text
    void Show();    // the drawn text with the caret, onto the layer

    NameText text_;
    platform::Screen* screen_ = nullptr;
    platform::Layer* layer_ = nullptr;
    platform::Rect rect_;
    CEditInput* input_ = nullptr;
    bool focused_ = false;
    bool textInputOn_ = false;
    int ticksSinceEdit_ = 0;
    int scroll_ = 0;  // pixels of text left of the field's edge
    int caretX_ = 0;  // in the field
    std::vector<uint32_t> textFace_;
};
