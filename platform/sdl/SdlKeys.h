// Translation of SDL keyboard events into the game's virtual-key codes and typed characters.
// The functions take SDL's plain numbers, so the tables can be tested without SDL itself.
#pragma once

#include <cstdint>
#include <string>

namespace plat::sdl {

// The virtual-key code of a key event, or 0 for a key the game has no code for. Letters follow
// the keyboard layout (like virtual keys do); other keys follow their position. With Num Lock
// off the keypad digits give their navigation keys.
// The arguments are SDL's scancode (the key's position: USB HID usage numbers), its keycode
// (what the layout puts on it) and whether Num Lock is on.
uint32_t VirtualKeyFromSdl(int scancode, int keycode, bool numLock);

// True for the keypad operators, whose text input the game does not type.
bool IsKeypadOperator(int scancode);

// Converts UTF-8 text input into bytes of the game's code page: printable ASCII as itself and
// Thai (U+0E01..U+0E5B) as TIS-620; everything else is dropped.
std::string GameBytesFromUtf8(const char* utf8);

} // namespace plat::sdl
