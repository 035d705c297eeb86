// Translation of SDL keyboard events into the game's virtual-key codes and key positions.
// The functions take SDL's plain numbers, so the tables can be tested without SDL itself.
#pragma once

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

} // namespace plat::sdl
