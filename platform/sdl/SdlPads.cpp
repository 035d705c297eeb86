/*
 * Converts SDL's axis, hat and button numbers into the game's. Hat bits and separate d-pad
 * directions end in the same angle table, so both kinds of pad report alike. Only
 * DeviceIndexOfInstance asks SDL for its current state.
 */
#include "platform/sdl/SdlPads.h"

#include "platform/Controllers.h"

#include <SDL.h>

#include <algorithm>

namespace plat::sdl {

// Multiplies before dividing to keep the fraction: 16000 gives 16000000 / 31129 = 513. Full travel
// overshoots (-32768 gives -1052), hence the clamp.
int AxisFromSdl(int raw) {
    return std::clamp(raw * kAxisRange / kAxisSaturation, -kAxisRange, kAxisRange);
}

int PovFromDirections(bool up, bool down, bool left, bool right) {
    const int dy = (up ? 1 : 0) - (down ? 1 : 0);
    const int dx = (right ? 1 : 0) - (left ? 1 : 0);
    // Indexed by [dy + 1][dx + 1].
    static constexpr int kPov[3][3] = {
        {22500, 18000, 13500}, // down-left, down, down-right
        {27000, kPovCentred, 9000},
        {31500, 0, 4500}, // up-left, up, up-right
    };
    // Up with right gives dy = 1 and dx = 1, so kPov[2][2] = 4500.
    return kPov[dy + 1][dx + 1];
}

int PovFromHat(int hatBits) {
    return PovFromDirections((hatBits & SDL_HAT_UP) != 0, (hatBits & SDL_HAT_DOWN) != 0,
                             (hatBits & SDL_HAT_LEFT) != 0, (hatBits & SDL_HAT_RIGHT) != 0);
}

int ControllerButtonFor(int button) {
    static constexpr SDL_GameControllerButton kButtons[kControllerButtons] = {
        SDL_CONTROLLER_BUTTON_A,
        SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSTICK,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK,
        SDL_CONTROLLER_BUTTON_GUIDE,
        SDL_CONTROLLER_BUTTON_MISC1,
    };
    if (button < 0 || button >= kControllerButtons) return SDL_CONTROLLER_BUTTON_INVALID;
    return kButtons[button];
}

// Device indexes shift as pads come and go while an instance id stays, so look the index up just
// before use.
int DeviceIndexOfInstance(int instance) {
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) return i;
    return -1;
}

} // namespace plat::sdl
