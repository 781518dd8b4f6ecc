/*
 * Lays out the on-screen keys, adds one sprite for each and keeps their pictures in step with
 * three pieces of state: the lit key, the mode and whether the doubling key is armed. Layout and
 * sprites_ share one index, which is how KeyOf gets from a sprite to its key. Light, ShowMode and
 * ShowDoubleArmed each store their new value and leave the pictures to ShowPhases, which works
 * them out from all three. Create comes first; Destroy only forgets the pointers.
 */
#include "front/users/name_keyboard.h"

#include <cctype>

#include "image/phased_sprite.h"
#include "scene/scene.h"

namespace {

constexpr int kPitch = 46;  // keys of 42 x 42 with 4 pixels between them
constexpr int kConsonantsLeft = 14;
// The seventh consonant key ends at 14 + 6 * 46 + 42 = 332, which leaves 20 pixels between the two
// blocks.
constexpr int kVowelsLeft = 352;
constexpr int kTop = 340;

// Column 2, row 1 of the vowels lands at 352 + 92 = 444 across and 340 + 46 = 386 down.
constexpr platform::Point At(int left, int column, int row) {
    return {left + column * kPitch, kTop + row * kPitch};
}

}  // namespace

// The order of the entries ties each key to its sprite, and the array must hold exactly kKeys of
// them. The Latin capitals run across both blocks: A to G over the consonants and H to M over the
// vowels of the first row, then N to T and U to Z on the second.
const std::array<NameKeyboard::Key, NameKeyboard::kKeys>& NameKeyboard::Layout() {
    using A = Action;
    // The consonants in the order children learn them (ㄱ ㄴ ㄷ ...), the vowels after, each named
    // by the two-set keyboard's key for it.
    static const std::array<Key, kKeys> kLayout = {{
        {A::kLetter, 'r', 'A', "Data\\UserEntry\\Key01.bmp", At(kConsonantsLeft, 0, 0)},  // ㄱ
        {A::kLetter, 's', 'B', "Data\\UserEntry\\Key02.bmp", At(kConsonantsLeft, 1, 0)},  // ㄴ
        {A::kLetter, 'e', 'C', "Data\\UserEntry\\Key03.bmp", At(kConsonantsLeft, 2, 0)},  // ㄷ
        {A::kLetter, 'f', 'D', "Data\\UserEntry\\Key04.bmp", At(kConsonantsLeft, 3, 0)},  // ㄹ
        {A::kLetter, 'a', 'E', "Data\\UserEntry\\Key05.bmp", At(kConsonantsLeft, 4, 0)},  // ㅁ
        {A::kLetter, 'q', 'F', "Data\\UserEntry\\Key06.bmp", At(kConsonantsLeft, 5, 0)},  // ㅂ
        {A::kLetter, 't', 'G', "Data\\UserEntry\\Key07.bmp", At(kConsonantsLeft, 6, 0)},  // ㅅ
        {A::kLetter, 'd', 'N', "Data\\UserEntry\\Key08.bmp", At(kConsonantsLeft, 0, 1)},  // ㅇ
        {A::kLetter, 'w', 'O', "Data\\UserEntry\\Key09.bmp", At(kConsonantsLeft, 1, 1)},  // ㅈ
        {A::kLetter, 'c', 'P', "Data\\UserEntry\\Key10.bmp", At(kConsonantsLeft, 2, 1)},  // ㅊ
        {A::kLetter, 'z', 'Q', "Data\\UserEntry\\Key11.bmp", At(kConsonantsLeft, 3, 1)},  // ㅋ
        {A::kLetter, 'x', 'R', "Data\\UserEntry\\Key12.bmp", At(kConsonantsLeft, 4, 1)},  // ㅌ
        {A::kLetter, 'v', 'S', "Data\\UserEntry\\Key13.bmp", At(kConsonantsLeft, 5, 1)},  // ㅍ
        {A::kLetter, 'g', 'T', "Data\\UserEntry\\Key14.bmp", At(kConsonantsLeft, 6, 1)},  // ㅎ
        {A::kLetter, 'k', 'H', "Data\\UserEntry\\Key15.bmp", At(kVowelsLeft, 0, 0)},      // ㅏ
        {A::kLetter, 'i', 'I', "Data\\UserEntry\\Key16.bmp", At(kVowelsLeft, 1, 0)},      // ㅑ
        {A::kLetter, 'j', 'J', "Data\\UserEntry\\Key17.bmp", At(kVowelsLeft, 2, 0)},      // ㅓ
        {A::kLetter, 'u', 'K', "Data\\UserEntry\\Key18.bmp", At(kVowelsLeft, 3, 0)},      // ㅕ
        {A::kLetter, 'h', 'L', "Data\\UserEntry\\Key19.bmp", At(kVowelsLeft, 4, 0)},      // ㅗ
        {A::kLetter, 'y', 'M', "Data\\UserEntry\\Key20.bmp", At(kVowelsLeft, 5, 0)},      // ㅛ
        {A::kLetter, 'n', 'U', "Data\\UserEntry\\Key21.bmp", At(kVowelsLeft, 0, 1)},      // ㅜ
        {A::kLetter, 'b', 'V', "Data\\UserEntry\\Key22.bmp", At(kVowelsLeft, 1, 1)},      // ㅠ
        {A::kLetter, 'm', 'W', "Data\\UserEntry\\Key23.bmp", At(kVowelsLeft, 2, 1)},      // ㅡ
        {A::kLetter, 'l', 'X', "Data\\UserEntry\\Key24.bmp", At(kVowelsLeft, 3, 1)},      // ㅣ
        {A::kLetter, 'o', 'Y', "Data\\UserEntry\\Key25.bmp", At(kVowelsLeft, 4, 1)},      // ㅐ
        {A::kLetter, 'p', 'Z', "Data\\UserEntry\\Key26.bmp", At(kVowelsLeft, 5, 1)},      // ㅔ
        {A::kDouble, 0, 0, "Data\\UserEntry\\KeyDouble.bmp", At(kConsonantsLeft, 0, 2)},
        {A::kSpace, 0, 0, "Data\\UserEntry\\KeySpace.bmp", At(kConsonantsLeft, 2, 2)},
        {A::kMode, 0, 0, "Data\\UserEntry\\KeyMode.bmp", At(kVowelsLeft, 0, 2)},
        {A::kErase, 0, 0, "Data\\UserEntry\\KeyErase.bmp", At(kVowelsLeft, 2, 2)},
    }};
    return kLayout;
}

// Starts in Hangul mode with nothing lit, so an owner in Latin mode has to call ShowMode(false)
// afterwards. On failure the sprites added so far stay recorded until Destroy.
bool NameKeyboard::Create(CScene& scene) {
    lit_ = nullptr;
    hangul_ = true;
    doubleArmed_ = false;
    for (size_t i = 0; i < sprites_.size(); ++i) {
        const Key& key = Layout()[i];
        sprites_[i] = scene.AddSprite(key.picture, 1, key.at, 1, 4, 0);
        if (sprites_[i] == nullptr) return false;
        sprites_[i]->SetVisible(1);
    }
    return true;
}

void NameKeyboard::Destroy() {
    sprites_.fill(nullptr);  // the scene's sprite list owns them
    lit_ = nullptr;
    doubleArmed_ = false;
}

const NameKeyboard::Key* NameKeyboard::KeyOf(const CSprite* sprite) const {
    for (size_t i = 0; i < sprites_.size(); ++i) {
        // The null test matters before Create and after Destroy, when a null sprite would
        // otherwise match the first empty entry.
        if (sprite != nullptr && sprites_[i] == sprite) return &Layout()[i];
    }
    return nullptr;
}

bool NameKeyboard::Light(const CSprite* sprite) {
    // A sprite that is no key counts as none, so moving onto it puts the old light out.
    const CSprite* wanted = KeyOf(sprite) != nullptr ? sprite : nullptr;
    if (wanted == lit_) return false;
    lit_ = wanted;
    // This can still be false: lighting the doubling key while it is armed changes no picture.
    return ShowPhases();
}

bool NameKeyboard::ShowMode(bool hangul) {
    if (hangul == hangul_) return false;
    hangul_ = hangul;
    return ShowPhases();
}

bool NameKeyboard::ShowDoubleArmed(bool armed) {
    if (armed == doubleArmed_) return false;
    doubleArmed_ = armed;
    return ShowPhases();
}

bool NameKeyboard::ShowPhases() {
    bool changed = false;
    for (size_t i = 0; i < sprites_.size(); ++i) {
        CPhasedSprite* sprite = sprites_[i];
        // Empty entries are skipped, so the state may be set while there are no sprites.
        if (sprite == nullptr) continue;
        const bool lit = sprite == lit_ || (doubleArmed_ && Layout()[i].action == Action::kDouble);
        // Latin mode with the doubling key armed gives that key 2 + 1 = 3, while its unlit
        // neighbours show 2.
        const int phase = (hangul_ ? 0 : 2) + (lit ? 1 : 0);
        // SetPhase stands left of the || so that it runs for every key that differs, even once
        // changed is true.
        if (sprite->GetPhase() != phase) changed = sprite->SetPhase(phase) || changed;
    }
    return changed;
}

std::string NameKeyboard::LatinLetter(const Key& key, bool small) {
    // Expects a letter key: the other four hold 0 as their capital, which would give a string of
    // one NUL character.
    return std::string(1, small ? static_cast<char>(std::tolower(key.latin)) : key.latin);
}
