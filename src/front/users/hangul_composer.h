#pragma once

#include <memory>
#include <string>

// The game's own Hangul typing: the two-set (Dubeolsik) keyboard composed into syllables by
// libhangul, so that a child needs no input method of the desktop. Keys are named by the
// character a US keyboard prints at their place: 'a' is ㅁ, 'R' (with Shift) is ㄲ.
class HangulComposer {
  public:
    HangulComposer();
    ~HangulComposer();
    HangulComposer(const HangulComposer&) = delete;
    HangulComposer& operator=(const HangulComposer&) = delete;

    // Feeds one key; *committed gets the syllables it finished. False for a key that is not a
    // jamo: then the pre-edit is finished into *committed and the key is the caller's.
    bool Feed(char key, std::string* committed);
    // Takes back the last key Feed took, with what it finished (the field had no room for it).
    void Undo();
    // Takes the last jamo off the pre-edit; false when there is no pre-edit.
    bool Backspace();
    // Ends the syllable being composed and returns it.
    std::string Flush();
    // The syllable being composed (UTF-8, compatibility jamo for a lone letter), or "".
    std::string Preedit() const;
    bool Composing() const;

  private:
    void Replay();

    struct Context;
    std::unique_ptr<Context> context_;
    // The keys since the pre-edit was last empty ('\b' for a backspace): played again on a fresh
    // context they rebuild its state, which is how Undo steps back.
    std::string keys_;
};
