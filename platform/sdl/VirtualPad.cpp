/*
 * Wraps one SDL virtual joystick from attach to detach. The constructor attaches and opens it, the
 * setters write through the open handle, and Unplug closes and detaches it. After a failed start
 * or an unplug the handle is null and the setters do nothing.
 */
#include "platform/sdl/VirtualPad.h"

#include "platform/sdl/SdlPads.h"

#include <SDL.h>

#include <cstdio>

namespace plat::sdl {

namespace {
SDL_Joystick* Handle(void* p) {
    return static_cast<SDL_Joystick*>(p);
}
} // namespace

VirtualPad::VirtualPad(Kind kind) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "virtual pad: no joystick support: %s\n", SDL_GetError());
        return;
    }
    // Records that the start succeeded, so the destructor gives back just the reference this pad
    // took; SDL counts them.
    m_bJoystickStarted = true;
    const int index =
        kind == Kind::KnownPad
            ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0)
            : SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);
    if (index < 0) {
        std::fprintf(stderr, "virtual pad: %s\n", SDL_GetError());
        return;
    }
    // Keeps the instance id, not the index, which may change when another pad is attached or
    // removed.
    m_nInstance = SDL_JoystickGetDeviceInstanceID(index);
    m_pJoystick = SDL_JoystickOpen(index);
    // A pad that cannot be opened is detached again, so none is left listed in SDL.
    if (!m_pJoystick) Unplug();
}

VirtualPad::~VirtualPad() {
    Unplug();
    if (m_bJoystickStarted) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// May be called twice: both members are reset, so the destructor's call after an explicit one does
// nothing.
void VirtualPad::Unplug() {
    if (m_pJoystick) SDL_JoystickClose(Handle(m_pJoystick));
    m_pJoystick = nullptr;
    if (m_nInstance >= 0) {
        const int index = DeviceIndexOfInstance(m_nInstance);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
    }
    m_nInstance = -1;
}

void VirtualPad::SetAxis(int axis, int value) {
    if (m_pJoystick)
        SDL_JoystickSetVirtualAxis(Handle(m_pJoystick), axis, static_cast<Sint16>(value));
}

void VirtualPad::SetButton(int button, bool down) {
    if (m_pJoystick) SDL_JoystickSetVirtualButton(Handle(m_pJoystick), button, down ? 1 : 0);
}

void VirtualPad::SetHat(int hatBits) {
    if (m_pJoystick) SDL_JoystickSetVirtualHat(Handle(m_pJoystick), 0, static_cast<Uint8>(hatBits));
}

} // namespace plat::sdl
