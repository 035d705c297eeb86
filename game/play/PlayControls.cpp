/*
 * Folds the held and released flags of the play actions into one mask of control bits, with
 * ControlBits asking Acts directly or, for directions, through Steers.
 */
#include "game/play/PlayControls.h"

#include "engine/input/PlayerInput.h"

namespace {

bool Acts(const ControlAnswers& a, int action) {
    // With two keys on one action, letting go of one silences it for this update even though the
    // other is still down.
    return a.held[action] && !a.released[action];
}

// The direction acts unless its opposite acts too.
bool Steers(const ControlAnswers& a, int direction, int opposite) {
    return Acts(a, direction) && !Acts(a, opposite);
}

} // namespace

uint32_t ControlBits(const ControlAnswers& a, int mouseFireHeld, int mouseBombHeld) {
    uint32_t bits = 0;
    if (Steers(a, PLAY_UP, PLAY_DOWN)) bits |= CTRL_UP;
    if (Steers(a, PLAY_DOWN, PLAY_UP)) bits |= CTRL_DOWN;
    if (Steers(a, PLAY_LEFT, PLAY_RIGHT)) bits |= CTRL_LEFT;
    if (Steers(a, PLAY_RIGHT, PLAY_LEFT)) bits |= CTRL_RIGHT;
    if (mouseFireHeld || Acts(a, PLAY_FIRE)) bits |= CTRL_FIRE;
    if (mouseBombHeld || Acts(a, PLAY_BOMB)) bits |= CTRL_BOMB;
    if (Acts(a, PLAY_ACTION7)) bits |= CTRL_ACTION7;
    if (Acts(a, PLAY_ACTION6)) bits |= CTRL_ACTION6;
    return bits;
}
