// Window messages as the platform layer delivers them to the game.
//
// The game logic is written against Windows message kinds and virtual-key codes (the key tables of
// the input state and the tests use those numbers), so the records keep the same numbering. The
// back ends translate their own events into these records.
#pragma once

#include <cstdint>

namespace plat {

enum MessageKind : uint32_t {
    WM_NULL = 0x0000,
    WM_DESTROY = 0x0002,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_PAINT = 0x000F,
    WM_QUIT = 0x0012,
    WM_ACTIVATEAPP = 0x001C,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,       // one typed character of the game's code page in wParam
    WM_SYSKEYDOWN = 0x0104, // Alt, or a key pressed while Alt is held: the game ignores these
    WM_SYSKEYUP = 0x0105,   // Alt released
    WM_COMMAND = 0x0111,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
};

// wParam values of WM_SIZE.
constexpr uint32_t SIZE_RESTORED = 0;
constexpr uint32_t SIZE_MINIMIZED = 1;
constexpr uint32_t SIZE_MAXIMIZED = 2;
constexpr uint32_t SIZE_MAXHIDE = 4;
// Low word of wParam of WM_ACTIVATE.
constexpr uint32_t WA_INACTIVE = 0;
constexpr uint32_t WA_ACTIVE = 1;
// Low word of wParam of WM_COMMAND that asks the game to close.
constexpr uint32_t IDCANCEL = 2;
// Button and modifier flags carried in wParam of mouse messages.
constexpr uint32_t MK_LBUTTON = 0x0001;
constexpr uint32_t MK_RBUTTON = 0x0002;
constexpr uint32_t MK_SHIFT = 0x0004;
constexpr uint32_t MK_CONTROL = 0x0008;

struct Message {
    uint32_t kind = WM_NULL;
    uint32_t wParam = 0; // virtual-key code, size kind, activation state, button flags, character
    uint32_t lParam = 0; // mouse messages: x in the low word, y in the high word (640x480 units);
                         // key messages: the key's position (MakeKeyLParam)
};

// lParam of the four key messages: the key's position code (platform/ScanCodes.h) in bits 16..23,
// and bit 30 set on a key down that repeats a key already held.
constexpr uint32_t kKeyRepeatBit = 1u << 30;
constexpr uint32_t MakeKeyLParam(uint32_t position, bool repeat = false) {
    return (position & 0xFFu) << 16 | (repeat ? kKeyRepeatBit : 0u);
}
constexpr uint32_t KeyPositionOf(uint32_t lParam) {
    return (lParam >> 16) & 0xFFu;
}

constexpr uint32_t LoWord(uint32_t v) {
    return v & 0xFFFFu;
}
constexpr uint32_t HiWord(uint32_t v) {
    return (v >> 16) & 0xFFFFu;
}
constexpr uint32_t MakeLParam(uint32_t lo, uint32_t hi) {
    return (lo & 0xFFFFu) | (hi << 16);
}

} // namespace plat
