// Runs the play scene's input updates over the headless back end, frame by frame, without the
// main loop: each frame takes the events scripted so far, then updates the manager as play
// does (controller 0, controller 1, keyboard).
#pragma once

#include "engine/input/InputManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/Headless.h"

namespace test {

inline void InputFrame(plat::HeadlessBackend& sys, InputManager& input) {
    TakeEvents(sys);
    input.UpdateJoystick(0);
    input.UpdateJoystick(1);
    input.UpdateKeyboard();
}

} // namespace test
