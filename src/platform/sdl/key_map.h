#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>

#include "platform/pad.h"

namespace platform {

// The game's virtual-key code for a key, and whether the old keyboard driver called it an
// extended key (the right-hand Control and Alt, the arrow block, keypad Enter).
struct VirtualKey {
    int code = 0;  // 0: a key the game has no code for
    bool extended = false;
};

VirtualKey MapKey(SDL_Keycode key);

// The letter ('A'..'Z') a US keyboard prints at a key's place, or 0.
int LetterAtPlace(SDL_Scancode scancode);

// True when a held key (by its SDL keycode) counts as virtualKey: VK_CONTROL, VK_SHIFT and
// VK_MENU take either side, the VK_L.../VK_R... codes one side only.
bool KeyMatches(SDL_Keycode key, int virtualKey);

// The game's name for a game controller button (SDL_GameControllerButton), kNone for the rest.
PadButton MapPadButton(uint8_t button);

}  // namespace platform
