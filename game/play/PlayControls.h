// The control bits of one frame of play from the answers of the player's key bindings: what
// ScenePlay::ReadControl builds for the submarine.
#pragma once

#include <cstdint>

// The actions of a control set that play reads, in the order of their bits.
enum PlayAction {
    PLAY_UP,
    PLAY_DOWN,
    PLAY_LEFT,
    PLAY_RIGHT,
    PLAY_FIRE,
    PLAY_BOMB,
    PLAY_ACTION7,
    PLAY_ACTION6,
    kPlayActionCount
};

// For each action: held at this update, and released this update (some input of the action
// went up). Both can be set at once when the action has several inputs.
struct ControlAnswers {
    int held[kPlayActionCount] = {};
    int released[kPlayActionCount] = {};
};

// An action acts while held and not released this frame; a direction acts only while its
// opposite does not (opposites held together cancel; releasing one lets the other act at once).
// Fire and bomb also act while the left or right mouse button is held.
uint32_t ControlBits(const ControlAnswers& answers, int mouseFireHeld, int mouseBombHeld);
