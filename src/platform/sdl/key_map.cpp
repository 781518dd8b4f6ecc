/*
 * Translates SDL keys and controller buttons into the game's own codes through fixed, stateless
 * tables. Keys go by the character they carry, except in the lookup by scancode, which goes by
 * physical place. The test for held keys builds on the key table, but handles side-specific codes
 * itself because that table merges left and right.
 */
#include "platform/sdl/key_map.h"

#include <SDL_gamecontroller.h>

#include "platform/messages.h"

namespace platform {

VirtualKey MapKey(SDL_Keycode key) {
    // Both ranges run in alphabetical order, so an offset is enough: SDLK_c is 2 past SDLK_a and
    // gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return {'A' + (key - SDLK_a), false};
    if (key >= SDLK_0 && key <= SDLK_9) return {'0' + (key - SDLK_0), false};
    if (key >= SDLK_F1 && key <= SDLK_F12) return {VK_F1 + (key - SDLK_F1), false};
    switch (key) {
        case SDLK_LEFT:
            return {VK_LEFT, true};
        case SDLK_UP:
            return {VK_UP, true};
        case SDLK_RIGHT:
            return {VK_RIGHT, true};
        case SDLK_DOWN:
            return {VK_DOWN, true};
        case SDLK_RETURN:
            return {VK_RETURN, false};
        case SDLK_KP_ENTER:
            // Shares its code with the main Enter key; only the extended flag tells them apart.
            return {VK_RETURN, true};
        case SDLK_ESCAPE:
            return {VK_ESCAPE, false};
        case SDLK_SPACE:
            return {VK_SPACE, false};
        case SDLK_BACKSPACE:
            return {VK_BACK, false};
        case SDLK_TAB:
            return {VK_TAB, false};
        case SDLK_HOME:
            return {VK_HOME, true};
        case SDLK_END:
            return {VK_END, true};
        case SDLK_DELETE:
            return {VK_DELETE, true};
        case SDLK_LSHIFT:
            return {VK_SHIFT, false};
        case SDLK_RSHIFT:
            // Unlike Control and Alt, the two Shift keys give identical results here, so the side
            // can't be recovered from the returned value.
            return {VK_SHIFT, false};
        case SDLK_LCTRL:
            return {VK_CONTROL, false};
        case SDLK_RCTRL:
            return {VK_CONTROL, true};
        case SDLK_LALT:
            return {VK_MENU, false};
        case SDLK_RALT:
            return {VK_MENU, true};
        default:
            return {};
    }
}

int LetterAtPlace(SDL_Scancode scancode) {
    if (scancode < SDL_SCANCODE_A || scancode > SDL_SCANCODE_Z) return 0;
    // On a French AZERTY layout the key that prints A sits at scancode Q, 16 places after A, so
    // this gives 'Q' where MapKey gives 'A'.
    return 'A' + (scancode - SDL_SCANCODE_A);
}

bool KeyMatches(SDL_Keycode key, int virtualKey) {
    switch (virtualKey) {
        case VK_LSHIFT:
            return key == SDLK_LSHIFT;
        case VK_RSHIFT:
            return key == SDLK_RSHIFT;
        case VK_LCONTROL:
            return key == SDLK_LCTRL;
        case VK_RCONTROL:
            return key == SDLK_RCTRL;
        case VK_LMENU:
            return key == SDLK_LALT;
        case VK_RMENU:
            return key == SDLK_RALT;
        default:
            // Unmapped keys have code 0, so without the zero test a virtualKey of 0 would match
            // every one of them.
            return virtualKey != 0 && MapKey(key).code == virtualKey;
    }
}

PadButton MapPadButton(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::kDPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::kDPadRight;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::kLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::kRightShoulder;
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::kA;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::kB;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::kStart;
        default:
            return PadButton::kNone;
    }
}

}  // namespace platform
