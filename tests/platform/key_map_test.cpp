/*
 * Checks how SDL keys turn into the virtual-key codes of messages.h. MapKey is run over a table of
 * keys, one test instance a row, LetterAtPlace is asked about scancodes, which name a place on the
 * keyboard and not what is printed there, and KeyMatches is asked whether an SDL key answers to a
 * given code. The functions are called directly, without a window or SDL_Init.
 */
#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

#include "platform/messages.h"

namespace platform {
namespace {

struct KeyCase {
    SDL_Keycode key;
    int code;
    bool extended;
};

class MapKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(MapKeyTest, GivesTheVirtualKeyAndExtendedFlag) {
    const KeyCase& c = GetParam();
    VirtualKey vk = MapKey(c.key);
    EXPECT_EQ(vk.code, c.code);
    EXPECT_EQ(vk.extended, c.extended);
}

// Left and right Ctrl share one generic code, as do the two Alts, and only the extended flag tells
// the right one; keypad Enter differs from Return in the same way. Both Shifts give false, so
// MapKey's result cannot tell them apart. Caps Lock and the unknown key give code 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, MapKeyTest,
    testing::Values(KeyCase{SDLK_a, 'A', false}, KeyCase{SDLK_z, 'Z', false},
                    KeyCase{SDLK_0, '0', false}, KeyCase{SDLK_9, '9', false},
                    KeyCase{SDLK_F1, 0x70, false}, KeyCase{SDLK_F12, 0x7B, false},
                    KeyCase{SDLK_LEFT, VK_LEFT, true}, KeyCase{SDLK_RIGHT, VK_RIGHT, true},
                    KeyCase{SDLK_UP, VK_UP, true}, KeyCase{SDLK_DOWN, VK_DOWN, true},
                    KeyCase{SDLK_RETURN, VK_RETURN, false}, KeyCase{SDLK_KP_ENTER, VK_RETURN, true},
                    KeyCase{SDLK_ESCAPE, VK_ESCAPE, false}, KeyCase{SDLK_SPACE, VK_SPACE, false},
                    KeyCase{SDLK_BACKSPACE, VK_BACK, false}, KeyCase{SDLK_TAB, VK_TAB, false},
                    KeyCase{SDLK_LSHIFT, VK_SHIFT, false}, KeyCase{SDLK_RSHIFT, VK_SHIFT, false},
                    KeyCase{SDLK_LCTRL, VK_CONTROL, false}, KeyCase{SDLK_RCTRL, VK_CONTROL, true},
                    KeyCase{SDLK_LALT, VK_MENU, false}, KeyCase{SDLK_RALT, VK_MENU, true},
                    KeyCase{SDLK_CAPSLOCK, 0, false}, KeyCase{SDLK_UNKNOWN, 0, false}));

TEST(LetterAtPlaceTest, NamesTheUsKeyboardsLetterAtAKeysPlaceAndNothingElse) {
    EXPECT_EQ(LetterAtPlace(SDL_SCANCODE_A), 'A');
    EXPECT_EQ(LetterAtPlace(SDL_SCANCODE_Z), 'Z');
    EXPECT_EQ(LetterAtPlace(SDL_SCANCODE_1), 0);
    EXPECT_EQ(LetterAtPlace(SDL_SCANCODE_SEMICOLON), 0);
}

TEST(KeyMatchesTest, GenericModifierCodesTakeEitherSideAndSidedCodesOneSide) {
    EXPECT_TRUE(KeyMatches(SDLK_LCTRL, VK_CONTROL));
    EXPECT_TRUE(KeyMatches(SDLK_RCTRL, VK_CONTROL));
    EXPECT_TRUE(KeyMatches(SDLK_LCTRL, VK_LCONTROL));
    EXPECT_FALSE(KeyMatches(SDLK_RCTRL, VK_LCONTROL));
    EXPECT_TRUE(KeyMatches(SDLK_RCTRL, VK_RCONTROL));
    EXPECT_TRUE(KeyMatches(SDLK_RSHIFT, VK_SHIFT));
    EXPECT_FALSE(KeyMatches(SDLK_LSHIFT, VK_RSHIFT));
    EXPECT_TRUE(KeyMatches(SDLK_q, 'Q'));
    EXPECT_FALSE(KeyMatches(SDLK_q, 'W'));
    // Caps Lock itself maps to code 0, so comparing the codes alone would call this a match.
    EXPECT_FALSE(KeyMatches(SDLK_CAPSLOCK, 0));
}

}  // namespace
}  // namespace platform
