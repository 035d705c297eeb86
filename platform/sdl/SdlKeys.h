// Translation of SDL keyboard events into the game's virtual-key codes and key positions.
// The functions take SDL's plain numbers, so the tables can be tested without SDL itself.
#pragma once

#include "platform/Events.h"

#include <cstdint>

namespace plat::sdl {

// The virtual-key code of a key event, or 0 for a key the game has no code for. Letters follow
// the keyboard layout (like virtual keys do); other keys follow their position. With Num Lock
// off the keypad digits give their navigation keys.
// The arguments are SDL's scancode (the key's position: USB HID usage numbers), its keycode
// (what the layout puts on it) and whether Num Lock is on.
uint32_t VirtualKeyFromSdl(int scancode, int keycode, bool numLock);

// True for the keypad operators, whose text input the game does not type.
bool IsKeypadOperator(int scancode);

// The key position code (platform/ScanCodes.h) of an SDL scancode, or DIK_NONE. Both number
// the keys by where they sit, so this is a fixed table that ignores the layout and Num Lock.
uint8_t KeyPositionFromScancode(int scancode);

// One SDL key event, in SDL's numbers (modifiers are SDL_Keymod bits).
struct KeyEvent {
    bool down = true;
    int scancode = 0;
    int keycode = 0;
    unsigned modifiers = 0;
    bool repeat = false;
};

// The events a key event becomes, and whether the text input that follows it is dropped.
struct KeyTranslation {
    int count = 0;
    Event events[2];
    bool dropText = false;
};

// A key press or release as the game's events:
// - a Key with the virtual-key code and the key position;
// - Alt, and any key pressed while Alt is held, with `alt` set (the game's key input ignores
//   them; the polled keyboard sees them). Only Alt itself is released with `alt`: any other key
//   is released as an ordinary key, so none stays held in the game's input state;
// - Ctrl with a letter (following the layout) also types its control code as a Char (Ctrl+A
//   is 1, Ctrl+C 3), which SDL's text input lacks;
// - the text after a keypad operator, or after a key pressed with left Alt, is dropped: those
//   type nothing in the game. Right Alt is AltGr on many layouts, so its characters are typed.
// A key with neither a virtual-key code nor a position gives no event.
KeyTranslation TranslateKeyEvent(const KeyEvent& e);

} // namespace plat::sdl
