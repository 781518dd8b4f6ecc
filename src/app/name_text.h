#pragma once

#include <cstddef>
#include <string>

// The text of a name field: UTF-8, a caret between whole characters, and the input method's
// pre-edit shown at the caret until it is committed. The limit counts bytes as the old
// field's Korean code page did: 1 for ASCII, 2 for anything else, so 24 holds 12 syllables or
// 24 letters.
class NameText {
  public:
    explicit NameText(size_t limitBytes = 24) : limit_(limitBytes) {}

    const std::string& Text() const { return text_; }
    const std::string& Preedit() const { return preedit_; }
    size_t Caret() const { return caret_; }  // a byte offset into Text()

    // Replaces the whole text (control characters and bad UTF-8 dropped, cut at the limit) and
    // puts the caret at its end.
    void Set(const std::string& utf8);
    // Committed text at the caret; what does not fit is cut at a whole character. Ends any
    // pre-edit. False when something was cut.
    bool Insert(const std::string& utf8);
    // Whether utf8 would go in whole beside the committed text (the pre-edit left out).
    bool Fits(const std::string& utf8) const;
    void SetPreedit(const std::string& utf8);
    // Each removes or moves over one character with the conjoining jamo or combining marks
    // after it, so a syllable goes whole; false when nothing changed.
    bool Backspace();
    bool Delete();
    bool Left();
    bool Right();
    bool Home();
    bool End();
    // Puts the caret at a byte offset that starts a character (as Right steps over them).
    bool MoveCaretTo(size_t at);

    // The text with the pre-edit at the caret, outer spaces trimmed: what OK stores.
    std::string Stored() const;
    // The old code page's byte count of a UTF-8 text.
    static size_t CodePageBytes(const std::string& utf8);

  private:
    size_t limit_;
    std::string text_;
    std::string preedit_;
    size_t caret_ = 0;
};
