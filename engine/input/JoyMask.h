// A controller's state folded into the one bit mask the key bindings test.
#pragma once

#include "platform/Controllers.h"

// Buttons 0..11 are bits 0x001..0x800 (a button counts while the high bit of its byte is set).
constexpr int JOY_UP = 0x1000;    // hat at 31500, 0 or 4500, or the Y axis at exactly -1000
constexpr int JOY_DOWN = 0x2000;  // hat at 13500, 18000 or 22500, or Y at exactly +1000
constexpr int JOY_LEFT = 0x4000;  // hat at 22500, 27000 or 31500, or X at exactly -1000
constexpr int JOY_RIGHT = 0x8000; // hat at 4500, 9000 or 13500, or X at exactly +1000

// Only the eight exact hat values count (centred and anything else add nothing), and the axes
// only at the ends of their range: a stick gives a direction only when pushed fully.
int JoyMaskOf(const plat::ControllerState& state);
