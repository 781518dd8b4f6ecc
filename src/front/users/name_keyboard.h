#pragma once

#include <array>
#include <string>

#include "platform/geometry.h"

class CPhasedSprite;
class CScene;
class CSprite;

// The big keys under the name field, for a child who cannot find the letters on a real
// keyboard: the 14 consonants and 12 vowels (A to Z in 영 mode), 쌍 (the next letter doubled:
// ㄲ ㄸ ㅃ ㅆ ㅉ ㅒ ㅖ; in 영 mode, small), 지우기, 띄우기 and 한/영. Each key's picture has four
// cells: 한 mode, lit; 영 mode, lit.
class NameKeyboard {
  public:
    enum class Action { kLetter, kDouble, kErase, kSpace, kMode };
    struct Key {
        Action action;
        char place;  // a letter key: the US keyboard's character at its place in 한 mode
        char latin;  // and the capital it types in 영 mode (A to Z row by row)
        const char* picture;
        platform::Point at;
    };
    static constexpr int kLetterKeys = 26;
    static constexpr int kKeys = kLetterKeys + 4;
    static const std::array<Key, kKeys>& Layout();

    // Adds every key's sprite to the scene; false when a picture cannot be loaded.
    bool Create(CScene& scene);
    void Destroy();
    // The key a sprite shows, or null for a sprite of no key.
    const Key* KeyOf(const CSprite* sprite) const;
    // Lights one key (null: none); true when a picture changed.
    bool Light(const CSprite* sprite);
    // Every key's pictures for 한 mode or 영 mode; true when a picture changed.
    bool ShowMode(bool hangul);
    // The 쌍 key stays lit while it waits for its letter; true when a picture changed.
    bool ShowDoubleArmed(bool armed);
    // What a letter key types in 영 mode: its capital, small after 쌍.
    static std::string LatinLetter(const Key& key, bool small);

  private:
    bool ShowPhases();

    std::array<CPhasedSprite*, kKeys> sprites_{};
    const CSprite* lit_ = nullptr;
    bool hangul_ = true;
    bool doubleArmed_ = false;
};
