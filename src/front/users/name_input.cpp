/*
 * Turns key presses, committed text and pre-edit text into edits of one NameText, in one of two
 * modes. In Hangul mode OnKeyDown maps a key's place to a letter and Type feeds it to the
 * composer: finished syllables go into the text, the unfinished one is shown as its pre-edit. In
 * Latin mode OnKeyDown serves only the mode switch and the editing keys, while the letters arrive
 * through OnTextInput and OnTextEditing. The hooks tell the owner of changes and refusals, and an
 * unset hook is skipped.
 */
#include "front/users/name_input.h"

#include <utility>

#include "app/utf8.h"
#include "platform/messages.h"

NameInput::NameInput(NameText& text, Hooks hooks, Mode mode)
    : text_(text), hooks_(std::move(hooks)), mode_(mode) {}

bool NameInput::SetMode(Mode mode) {
    if (mode == mode_) return false;
    // The open syllable goes into the text before the hook hears of the new mode.
    FinishComposing();
    mode_ = mode;
    if (hooks_.modeChanged) hooks_.modeChanged(mode_);
    return true;
}

void NameInput::FinishComposing() {
    if (!composer_.Composing()) return;
    text_.Insert(composer_.Flush());
    Changed();
}

void NameInput::Type(char key) {
    std::string committed;
    if (!composer_.Feed(key, &committed)) {
        // Not a letter of the Hangul keyboard: what was composed is finished.
        if (!committed.empty()) {
            text_.Insert(committed);
            Changed();
        }
        return;
    }
    const std::string preedit = composer_.Preedit();
    // Tested before the text is touched, because the composer has already taken the key and Undo
    // can still give it back. After r, k, s the pre-edit is 간; another k commits 가 and leaves 나,
    // so both parts have to fit together.
    if (!text_.Fits(committed + preedit) || !DrawsAll(committed + preedit)) {
        composer_.Undo();
        Refused();
        return;
    }
    if (!committed.empty()) text_.Insert(committed);
    text_.SetPreedit(preedit);
    Changed();
}

// Both Alt keys arrive as VK_MENU and only the extended flag tells them apart. OnKeyDown asks this
// first, so Shift+Space never types a space.
bool NameInput::IsModeSwitch(int key, bool shift, bool extended) const {
    // The Hangul/Language key, or Right Alt where a PC keyboard has its 한/영 key.
    return key == platform::VK_HANGUL || (key == platform::VK_MENU && extended) ||
           (key == platform::VK_SPACE && shift);
}

bool NameInput::OnKeyDown(int key, int place, bool shift, bool extended) {
    if (key == platform::VK_ESCAPE) return false;
    if (IsModeSwitch(key, shift, extended)) {
        SetMode(mode_ == Mode::kHangul ? Mode::kLatin : Mode::kHangul);
        return true;
    }
    if (mode_ == Mode::kLatin) {
        // While the desktop's input method composes, the editing keys are its own.
        if (!text_.Preedit().empty()) return true;
        if (key == platform::VK_RETURN) return false;
        OnEditingKey(key);
        return true;
    }
    if (key == platform::VK_RETURN) {
        // The last syllable must be in the text before the caller acts on the unhandled Enter.
        FinishComposing();
        return false;
    }
    if (place != 0) {
        // For place 'R' this is 17, and 'a' + 17 is 'r', or 'R' with Shift.
        const char letter = static_cast<char>(place - 'A');
        Type(static_cast<char>((shift ? 'A' : 'a') + letter));
        return true;
    }
    // While a syllable is open, Backspace takes off one jamo (간 becomes 가); otherwise the key
    // falls through to OnEditingKey.
    if (key == platform::VK_BACK && composer_.Backspace()) {
        text_.SetPreedit(composer_.Preedit());
        Changed();
        return true;
    }
    // Any other key ends the syllable, so the edit below works on finished text.
    FinishComposing();
    // The key codes of space and the digits equal their characters, so the cast is enough.
    if (key == platform::VK_SPACE || (key >= '0' && key <= '9' && !shift)) {
        InsertChecked(std::string(1, static_cast<char>(key)));
        return true;
    }
    OnEditingKey(key);
    return true;
}

void NameInput::OnEditingKey(int key) {
    if (ApplyEditingKey(text_, key)) Changed();
}

void NameInput::OnTextInput(const std::string& utf8) {
    FinishComposing();
    InsertChecked(utf8);
}

void NameInput::OnTextEditing(const std::string& utf8) {
    text_.SetPreedit(Drawable(utf8));
    Changed();
}

void NameInput::InsertChecked(const std::string& utf8) {
    const std::string drawable = Drawable(utf8);
    // What can be drawn is still inserted when other characters were dropped, so one call can
    // report both a change and a refusal.
    const bool whole = text_.Insert(drawable);
    Changed();
    if (!whole || drawable != utf8) Refused();
}

std::string NameInput::Drawable(const std::string& utf8) const {
    // Without the hook the text passes unfiltered, unreadable bytes included.
    if (!hooks_.canDraw) return utf8;
    std::string out;
    for (size_t at = 0; at < utf8.size();) {
        const Utf8Decoded d = DecodeUtf8At(utf8, at);
        // The index must move on here too, or the loop would never end.
        if (d.length == 0) {
            ++at;  // bad bytes: the text's own rules drop them
            continue;
        }
        if (hooks_.canDraw(d.code)) out.append(utf8, at, d.length);
        at += d.length;
    }
    return out;
}

void NameInput::Changed() const {
    if (hooks_.changed) hooks_.changed();
}

void NameInput::Refused() const {
    if (hooks_.refused) hooks_.refused();
}
