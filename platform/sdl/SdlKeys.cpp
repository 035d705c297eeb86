/*
 * Turns one SDL key event into at most two game events: a Key, sometimes followed by a Char.
 * TranslateKeyEvent drives the work. It takes the virtual-key code from VirtualKeyFromSdl, which
 * looks at the keycode for letters and at Num Lock for the keypad, and the position from
 * KeyPositionFromScancode, which looks at the scancode alone. The two lookups are independent, so
 * F13 has a virtual-key code but no position. Nothing is remembered between events: modifiers and
 * Num Lock come with the event, and the position table is constant.
 */
#include "platform/sdl/SdlKeys.h"

#include "platform/ScanCodes.h"
#include "platform/VirtualKeys.h"

#include <SDL.h>

#include <array>

namespace plat::sdl {

namespace {

// Settles the operators and Enter before looking at Num Lock, because their codes do not change
// with it. Keypad Enter gives the same VK_RETURN as the main Enter; only the position code
// (DIK_NUMPADENTER against DIK_RETURN) tells them apart.
uint32_t KeypadKey(SDL_Scancode sc, bool numLock) {
    switch (sc) {
    case SDL_SCANCODE_KP_MULTIPLY:
        return VK_MULTIPLY;
    case SDL_SCANCODE_KP_PLUS:
        return VK_ADD;
    case SDL_SCANCODE_KP_MINUS:
        return VK_SUBTRACT;
    case SDL_SCANCODE_KP_DIVIDE:
        return VK_DIVIDE;
    case SDL_SCANCODE_KP_ENTER:
        return VK_RETURN;
    default:
        break;
    }
    // SDL numbers the keypad digits 1 to 9 and then 0, while the virtual keys start at 0, so 0
    // needs its own test. Keypad 7 is six after KP_1 and gives VK_NUMPAD0 + 1 + 6, which is
    // VK_NUMPAD7.
    if (numLock) {
        if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
            return VK_NUMPAD0 + 1 + (sc - SDL_SCANCODE_KP_1);
        if (sc == SDL_SCANCODE_KP_0) return VK_NUMPAD0;
        if (sc == SDL_SCANCODE_KP_PERIOD) return VK_DECIMAL;
        return 0;
    }
    // These are the codes of the separate navigation keys too, so keypad 8 and the Up arrow both
    // give VK_UP here and differ only in their position code. The 5 has no navigation key of its
    // own and gives VK_CLEAR.
    switch (sc) {
    case SDL_SCANCODE_KP_1:
        return VK_END;
    case SDL_SCANCODE_KP_2:
        return VK_DOWN;
    case SDL_SCANCODE_KP_3:
        return VK_NEXT;
    case SDL_SCANCODE_KP_4:
        return VK_LEFT;
    case SDL_SCANCODE_KP_5:
        return VK_CLEAR;
    case SDL_SCANCODE_KP_6:
        return VK_RIGHT;
    case SDL_SCANCODE_KP_7:
        return VK_HOME;
    case SDL_SCANCODE_KP_8:
        return VK_UP;
    case SDL_SCANCODE_KP_9:
        return VK_PRIOR;
    case SDL_SCANCODE_KP_0:
        return VK_INSERT;
    case SDL_SCANCODE_KP_PERIOD:
        return VK_DELETE;
    default:
        return 0;
    }
}

// One row of the list below. The position is a byte, so a code above 0xFF would not fit.
struct PositionOf {
    SDL_Scancode scancode;
    uint8_t position;
};

// SDL scancode -> set-1 position code. Keys missing here (media keys and the like) have none.
constexpr PositionOf kPositions[] = {
    {SDL_SCANCODE_ESCAPE, DIK_ESCAPE},
    {SDL_SCANCODE_1, 0x02},
    {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, DIK_0},
    {SDL_SCANCODE_MINUS, DIK_MINUS},
    {SDL_SCANCODE_EQUALS, DIK_EQUALS},
    {SDL_SCANCODE_BACKSPACE, DIK_BACK},
    {SDL_SCANCODE_TAB, DIK_TAB},
    {SDL_SCANCODE_Q, DIK_Q},
    {SDL_SCANCODE_W, DIK_W},
    {SDL_SCANCODE_E, DIK_E},
    {SDL_SCANCODE_R, DIK_R},
    {SDL_SCANCODE_T, DIK_T},
    {SDL_SCANCODE_Y, DIK_Y},
    {SDL_SCANCODE_U, DIK_U},
    {SDL_SCANCODE_I, DIK_I},
    {SDL_SCANCODE_O, DIK_O},
    {SDL_SCANCODE_P, DIK_P},
    {SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, DIK_RBRACKET},
    {SDL_SCANCODE_RETURN, DIK_RETURN},
    {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
    {SDL_SCANCODE_A, DIK_A},
    {SDL_SCANCODE_S, DIK_S},
    {SDL_SCANCODE_D, DIK_D},
    {SDL_SCANCODE_F, DIK_F},
    {SDL_SCANCODE_G, DIK_G},
    {SDL_SCANCODE_H, DIK_H},
    {SDL_SCANCODE_J, DIK_J},
    {SDL_SCANCODE_K, DIK_K},
    {SDL_SCANCODE_L, DIK_L},
    {SDL_SCANCODE_SEMICOLON, DIK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, DIK_APOSTROPHE},
    {SDL_SCANCODE_GRAVE, DIK_GRAVE},
    {SDL_SCANCODE_LSHIFT, DIK_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, DIK_BACKSLASH},
    {SDL_SCANCODE_Z, DIK_Z},
    {SDL_SCANCODE_X, DIK_X},
    {SDL_SCANCODE_C, DIK_C},
    {SDL_SCANCODE_V, DIK_V},
    {SDL_SCANCODE_B, DIK_B},
    {SDL_SCANCODE_N, DIK_N},
    {SDL_SCANCODE_M, DIK_M},
    {SDL_SCANCODE_COMMA, DIK_COMMA},
    {SDL_SCANCODE_PERIOD, DIK_PERIOD},
    {SDL_SCANCODE_SLASH, DIK_SLASH},
    {SDL_SCANCODE_RSHIFT, DIK_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, DIK_MULTIPLY},
    {SDL_SCANCODE_LALT, DIK_LMENU},
    {SDL_SCANCODE_SPACE, DIK_SPACE},
    {SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL},
    {SDL_SCANCODE_F1, 0x3B},
    {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},
    {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, DIK_F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, DIK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, DIK_SCROLL},
    {SDL_SCANCODE_KP_7, DIK_NUMPAD7},
    {SDL_SCANCODE_KP_8, DIK_NUMPAD8},
    {SDL_SCANCODE_KP_9, DIK_NUMPAD9},
    {SDL_SCANCODE_KP_MINUS, DIK_SUBTRACT},
    {SDL_SCANCODE_KP_4, DIK_NUMPAD4},
    {SDL_SCANCODE_KP_5, DIK_NUMPAD5},
    {SDL_SCANCODE_KP_6, DIK_NUMPAD6},
    {SDL_SCANCODE_KP_PLUS, DIK_ADD},
    {SDL_SCANCODE_KP_1, DIK_NUMPAD1},
    {SDL_SCANCODE_KP_2, DIK_NUMPAD2},
    {SDL_SCANCODE_KP_3, DIK_NUMPAD3},
    {SDL_SCANCODE_KP_0, DIK_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, DIK_DECIMAL},
    {SDL_SCANCODE_NONUSBACKSLASH, DIK_OEM_102},
    {SDL_SCANCODE_F11, DIK_F11},
    {SDL_SCANCODE_F12, DIK_F12},
    {SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER},
    {SDL_SCANCODE_RCTRL, DIK_RCONTROL},
    {SDL_SCANCODE_KP_DIVIDE, DIK_DIVIDE},
    {SDL_SCANCODE_PRINTSCREEN, DIK_SYSRQ},
    {SDL_SCANCODE_RALT, DIK_RMENU},
    {SDL_SCANCODE_PAUSE, DIK_PAUSE},
    {SDL_SCANCODE_HOME, DIK_HOME},
    {SDL_SCANCODE_UP, DIK_UP},
    {SDL_SCANCODE_PAGEUP, DIK_PRIOR},
    {SDL_SCANCODE_LEFT, DIK_LEFT},
    {SDL_SCANCODE_RIGHT, DIK_RIGHT},
    {SDL_SCANCODE_END, DIK_END},
    {SDL_SCANCODE_DOWN, DIK_DOWN},
    {SDL_SCANCODE_PAGEDOWN, DIK_NEXT},
    {SDL_SCANCODE_INSERT, DIK_INSERT},
    {SDL_SCANCODE_DELETE, DIK_DELETE},
    {SDL_SCANCODE_LGUI, DIK_LWIN},
    {SDL_SCANCODE_RGUI, DIK_RWIN},
    {SDL_SCANCODE_APPLICATION, DIK_APPS},
};

// Spreads the list into an array indexed by scancode, so that a lookup is one read. A scancode
// without a row keeps the zero the array starts with; TranslateKeyEvent compares positions with
// DIK_NONE, so the two values must agree. If a scancode were listed twice, the later row would
// win.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> MakePositionTable() {
    std::array<uint8_t, SDL_NUM_SCANCODES> table{};
    for (const PositionOf& p : kPositions) table[p.scancode] = p.position;
    return table;
}

// Built by the compiler: a row whose scancode lies outside the array stops the build instead of
// writing past the end at run time.
constexpr auto kPositionTable = MakePositionTable();

} // namespace

// The keypad period counts as an operator here, while Enter and the digits do not. Num Lock plays
// no part, so the period is included in either state.
bool IsKeypadOperator(int scancode) {
    const auto sc = static_cast<SDL_Scancode>(scancode);
    return sc == SDL_SCANCODE_KP_PLUS || sc == SDL_SCANCODE_KP_MINUS ||
           sc == SDL_SCANCODE_KP_MULTIPLY || sc == SDL_SCANCODE_KP_DIVIDE ||
           sc == SDL_SCANCODE_KP_PERIOD;
}

uint32_t VirtualKeyFromSdl(int scancode, int keycode, bool numLock) {
    const auto sc = static_cast<SDL_Scancode>(scancode);
    // Letters go first and by keycode, so the layout wins over the position: on a French layout
    // the key at SDL_SCANCODE_Q carries 'a' and gives VK_A. Tested after the scancode range below,
    // it would give VK_Q.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return VK_A + static_cast<uint32_t>(keycode - SDLK_a);
    // Reached when the layout puts no Latin letter on a letter key, as a Cyrillic layout does. The
    // key then takes the letter of its US position, so shortcuts keep working.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return VK_A + (sc - SDL_SCANCODE_A);
    // The digit row also runs 1 to 9 and then 0 in SDL. The 5 key gives VK_0 + 1 + 4, whatever
    // character the layout puts on it.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return VK_0 + 1 + (sc - SDL_SCANCODE_1);
    if (sc == SDL_SCANCODE_0) return VK_0;
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return VK_F1 + (sc - SDL_SCANCODE_F1);
    // SDL numbers F13 to F24 apart from F1 to F12, while the virtual keys run on without a gap, so
    // F13 is VK_F1 + 12.
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24)
        return VK_F1 + 12 + (sc - SDL_SCANCODE_F13);
    // SDL numbers the keypad from divide through the operators, Enter and the digits to the period
    // without a gap, so one range covers every key KeypadKey knows. Other keypad keys, such as
    // KP_EQUALS, lie outside it and end at 0 below.
    if (sc >= SDL_SCANCODE_KP_DIVIDE && sc <= SDL_SCANCODE_KP_PERIOD) return KeypadKey(sc, numLock);
    switch (sc) {
    case SDL_SCANCODE_MINUS:
        return VK_OEM_MINUS;
    case SDL_SCANCODE_EQUALS:
        return VK_OEM_PLUS;
    case SDL_SCANCODE_LEFTBRACKET:
        return VK_OEM_4;
    case SDL_SCANCODE_RIGHTBRACKET:
        return VK_OEM_6;
    case SDL_SCANCODE_SEMICOLON:
        return VK_OEM_1;
    case SDL_SCANCODE_APOSTROPHE:
        return VK_OEM_7;
    case SDL_SCANCODE_GRAVE:
        return VK_OEM_3;
    case SDL_SCANCODE_BACKSLASH:
        return VK_OEM_5;
    case SDL_SCANCODE_NONUSBACKSLASH:
        return VK_OEM_102;
    case SDL_SCANCODE_COMMA:
        return VK_OEM_COMMA;
    case SDL_SCANCODE_PERIOD:
        return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH:
        return VK_OEM_2;
    case SDL_SCANCODE_UP:
        return VK_UP;
    case SDL_SCANCODE_DOWN:
        return VK_DOWN;
    case SDL_SCANCODE_LEFT:
        return VK_LEFT;
    case SDL_SCANCODE_RIGHT:
        return VK_RIGHT;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
        return VK_RETURN;
    case SDL_SCANCODE_BACKSPACE:
        return VK_BACK;
    case SDL_SCANCODE_TAB:
        return VK_TAB;
    case SDL_SCANCODE_CLEAR:
        return VK_CLEAR;
    // Left and right Shift, Ctrl and Alt each share one code, so a caller that needs the side must
    // use the position code. The two GUI keys keep separate codes.
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return VK_SHIFT;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
        return VK_CONTROL;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return VK_MENU;
    case SDL_SCANCODE_PAUSE:
        return VK_PAUSE;
    case SDL_SCANCODE_CAPSLOCK:
        return VK_CAPITAL;
    case SDL_SCANCODE_ESCAPE:
        return VK_ESCAPE;
    case SDL_SCANCODE_SPACE:
        return VK_SPACE;
    case SDL_SCANCODE_PAGEUP:
        return VK_PRIOR;
    case SDL_SCANCODE_PAGEDOWN:
        return VK_NEXT;
    case SDL_SCANCODE_END:
        return VK_END;
    case SDL_SCANCODE_HOME:
        return VK_HOME;
    case SDL_SCANCODE_SELECT:
        return VK_SELECT;
    case SDL_SCANCODE_EXECUTE:
        return VK_EXECUTE;
    case SDL_SCANCODE_PRINTSCREEN:
        return VK_SNAPSHOT;
    case SDL_SCANCODE_INSERT:
        return VK_INSERT;
    case SDL_SCANCODE_DELETE:
        return VK_DELETE;
    case SDL_SCANCODE_HELP:
        return VK_HELP;
    case SDL_SCANCODE_LGUI:
        return VK_LWIN;
    case SDL_SCANCODE_RGUI:
        return VK_RWIN;
    case SDL_SCANCODE_APPLICATION:
        return VK_APPS;
    case SDL_SCANCODE_NUMLOCKCLEAR:
        return VK_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK:
        return VK_SCROLL;
    default:
        return 0;
    }
}

KeyTranslation TranslateKeyEvent(const KeyEvent& e) {
    KeyTranslation out;
    // Set before the early return below, so a press that gives no event can still have its text
    // dropped. A release leaves it false.
    if (e.down) out.dropText = IsKeypadOperator(e.scancode) || (e.modifiers & KMOD_LALT) != 0;
    const uint32_t vk = VirtualKeyFromSdl(e.scancode, e.keycode, (e.modifiers & KMOD_NUM) != 0);
    const uint8_t position = KeyPositionFromScancode(e.scancode);
    // Either code is enough to report the key, so F13 still goes out, with DIK_NONE as its
    // position.
    if (vk == 0 && position == DIK_NONE) return out;
    const bool altKey = vk == VK_MENU;
    // For Alt down, F4 down, F4 up, Alt up this gives true, true, false, true. KMOD_ALT covers
    // both Alt keys, unlike the left-only test for dropText above.
    const bool alt = altKey || (e.down && (e.modifiers & KMOD_ALT) != 0);
    out.events[out.count++] = Key{vk, position, e.down, e.repeat, alt};
    // The Char comes after its Key, so Ctrl+C fills events[0] with VK_C and events[1] with 3, and
    // Ctrl+Z gives 26. Requiring no Alt keeps Ctrl+AltGr combinations from typing a control code.
    // A repeated press types its code again, since the repeat flag is not tested.
    if (e.down && !alt && (e.modifiers & KMOD_CTRL) && e.keycode >= SDLK_a && e.keycode <= SDLK_z)
        out.events[out.count++] = Char{static_cast<uint8_t>(e.keycode - SDLK_a + 1)};
    return out;
}

// The bounds test must come before the cast: a negative scancode would turn into a huge index.
uint8_t KeyPositionFromScancode(int scancode) {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return DIK_NONE;
    return kPositionTable[static_cast<size_t>(scancode)];
}

} // namespace plat::sdl
