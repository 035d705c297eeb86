/*
 * Turns the buttons, hat and axes of one controller into a single mask, in which hat and axes
 * share the direction bits.
 */
#include "engine/input/JoyMask.h"

namespace {

int HatMask(int pov) {
    switch (pov) {
    case 0:
        return JOY_UP;
    case 4500:
        return JOY_UP | JOY_RIGHT;
    case 9000:
        return JOY_RIGHT;
    case 13500:
        return JOY_DOWN | JOY_RIGHT;
    case 18000:
        return JOY_DOWN;
    case 22500:
        return JOY_DOWN | JOY_LEFT;
    case 27000:
        return JOY_LEFT;
    case 31500:
        return JOY_UP | JOY_LEFT;
    default:
        return 0;
    }
}

} // namespace

int JoyMaskOf(const plat::ControllerState& state) {
    int mask = 0;
    for (int i = 0; i < plat::kControllerButtons; ++i)
        if (state.buttons[i] & 0x80) mask |= 1 << i;
    // Directions are OR-ed together, so hat 4500 gives 0x1000 | 0x8000 = 0x9000, and a fully
    // pushed axis can add to it.
    mask |= HatMask(state.pov);
    if (state.y == -plat::kAxisRange) mask |= JOY_UP;
    if (state.y == plat::kAxisRange) mask |= JOY_DOWN;
    if (state.x == -plat::kAxisRange) mask |= JOY_LEFT;
    if (state.x == plat::kAxisRange) mask |= JOY_RIGHT;
    return mask;
}
