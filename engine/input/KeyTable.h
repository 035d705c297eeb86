// The engine's key indexes: which indexes of the input state a virtual-key code sets, and which
// editing code it queues.
//
// There are 135 indexes. 0..22 are a group laid out like a telephone keypad (the keys 1 2 3 /
// Q W E / A S D / Z X C and the numeric keypad stand for 1..9, *, 0 and # there, with the arrows
// and Return as its navigation keys); 24..108 follow the virtual-key codes in runs; 109..134 are
// the letters A..Z. A key sets every index that lists it.
#pragma once

#include <cstdint>

constexpr int kKeyIndexCount = 135;

// Indexes other parts of the game read.
constexpr int KEY_PAD_SELECT = 10; // Return, in the keypad group
constexpr int KEY_SHIFT = 32;
constexpr int KEY_CONTROL = 33;
constexpr int KEY_ESCAPE = 37;
constexpr int KEY_SPACE = 42;

// Typed-character codes of the editing keys, queued beside the character bytes 0..255.
constexpr int CHAR_DELETE = 10000;
constexpr int CHAR_BACKSPACE = 10001;
constexpr int CHAR_END = 10002;
constexpr int CHAR_HOME = 10003;
constexpr int CHAR_LEFT = 10004;
constexpr int CHAR_UP = 10005;
constexpr int CHAR_RIGHT = 10006;
constexpr int CHAR_DOWN = 10007;

struct KeyIndexes {
    int count = 0;
    int index[3] = {}; // the run index, the letter index, the keypad-group index, as they apply
};

// Every index the virtual-key code sets when pressed and clears when released.
KeyIndexes KeyIndexesOf(uint32_t vk);
// The editing code the key queues when pressed, or 0.
int EditingCodeOf(uint32_t vk);
