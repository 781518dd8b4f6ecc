#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/edit.h"
#include "app/name_text.h"
#include "front/users/hangul_composer.h"

// How the name field's keys and text become a name. In 한 mode (the default) the game composes
// Hangul itself from the keys' places on the keyboard, with the desktop's text input off, so
// every editing key reaches the field; in 영 mode the field takes what text input brings
// (Latin letters, or whatever an input method of the desktop commits). Characters the font
// cannot draw and text past the field's limit are refused.
class NameInput : public CEditInput {
  public:
    enum class Mode { kHangul, kLatin };

    struct Hooks {
        std::function<void()> changed;  // the text or its pre-edit changed
        std::function<void()> refused;  // a key or text was turned away
        std::function<void(Mode)> modeChanged;
        std::function<bool(uint32_t)> canDraw;  // whether the font draws a code point
    };

    NameInput(NameText& text, Hooks hooks, Mode mode = Mode::kHangul);

    Mode GetMode() const { return mode_; }
    // Finishes any syllable being composed first; false when the mode was already so.
    bool SetMode(Mode mode);
    // One key of a keyboard (real or on the screen) in 한 mode: a US keyboard's character at
    // the key's place ('r', 'R' with Shift).
    void Type(char key);

    bool WantsTextInput() const override { return mode_ == Mode::kLatin; }
    bool OnKeyDown(int key, int place, bool shift, bool extended) override;
    void OnTextInput(const std::string& utf8) override;
    void OnTextEditing(const std::string& utf8) override;
    void FinishComposing() override;
    void SetHangulTyping(bool hangul) override { SetMode(hangul ? Mode::kHangul : Mode::kLatin); }

  private:
    bool IsModeSwitch(int key, bool shift, bool extended) const;
    void OnEditingKey(int key);
    // Puts committed text at the caret: only what the font draws, refused past the limit.
    void InsertChecked(const std::string& utf8);
    std::string Drawable(const std::string& utf8) const;
    bool DrawsAll(const std::string& utf8) const { return Drawable(utf8) == utf8; }
    void Changed() const;
    void Refused() const;

    NameText& text_;
    Hooks hooks_;
    Mode mode_ = Mode::kHangul;
    HangulComposer composer_;
};
