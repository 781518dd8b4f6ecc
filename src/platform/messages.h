#pragma once

#include <cstdint>

// Message numbers and key codes of the old desktop platform. The game's code was written
// against them (key ranges, command identifiers), so the queue of our own keeps them.
namespace platform {

constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_NCDESTROY = 0x0082;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_KEYLAST = 0x0108;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t MM_MCINOTIFY = 0x03B9;
constexpr uint32_t WM_USER = 0x0400;
constexpr uint32_t WM_MOVIE_DONE = WM_USER + 101;
// A playing movie's next picture or its end is due: the loop posts it to the movie window.
constexpr uint32_t WM_MOVIE_FRAME = WM_USER + 102;
// Committed input-method text for the focused field; the text travels in Message::text.
constexpr uint32_t WM_TEXT_INPUT = WM_USER + 200;
// The input method's pre-edit for the focused field ("" when it ends), in Message::text.
constexpr uint32_t WM_TEXT_EDITING = WM_USER + 201;
// The script sets the name field's typing mode: wParam 1 for Hangul composed by the game, 0 for
// Latin text input.
constexpr uint32_t WM_TYPING_MODE = WM_USER + 202;
// The desktop asks the game to close (the window's close button, Alt+F4 in a window, the window
// manager's delete): the main window asks the child first, as the hub's exit button does.
constexpr uint32_t WM_CLOSE_REQUEST = WM_USER + 203;

// WM_KEYDOWN's lParam bits: the key was an extended key (right Control), the key was already down.
constexpr intptr_t KEY_EXTENDED = 1 << 24;
constexpr intptr_t KEY_WAS_DOWN = 1 << 30;

// WM_KEYDOWN's lParam bits 16..23: the letter ('A'..'Z') a US keyboard prints at the key's
// place, whatever layout the desktop has (0 for keys that are not letters there). The game's own
// Hangul keyboard goes by the place.
constexpr int KEY_PLACE_SHIFT = 16;
inline intptr_t KeyPlaceParam(int letter) {
    return static_cast<intptr_t>(letter & 0xFF) << KEY_PLACE_SHIFT;
}
inline int KeyPlace(intptr_t lParam) {
    const int place = static_cast<int>((lParam >> KEY_PLACE_SHIFT) & 0xFF);
    return place >= 'A' && place <= 'Z' ? place : 0;
}

constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_HANGUL = 0x15;  // a Korean keyboard's Hangul/Language key
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;
constexpr int VK_LMENU = 0xA4;
constexpr int VK_RMENU = 0xA5;

// Mouse messages carry view coordinates packed as two signed 16-bit halves.
inline intptr_t MakePointParam(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                 static_cast<uint16_t>(x));
}
inline int PointParamX(intptr_t l) {
    return static_cast<int16_t>(l & 0xFFFF);
}
inline int PointParamY(intptr_t l) {
    return static_cast<int16_t>((l >> 16) & 0xFFFF);
}

}  // namespace platform
