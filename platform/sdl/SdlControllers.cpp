/*
 * Polls game pads through SDL and keeps each one in a numbered slot. Open starts SDL's controller
 * subsystem and fills the slots; after that every Read first calls Refresh, which matches the
 * slots to the devices attached now, and then turns the slot's pad into a ControllerState. A
 * device SDL has a mapping for is read as a game controller, any other as a plain joystick. Close
 * empties the slots before it stops the subsystem.
 */
#include "platform/sdl/SdlControllers.h"

#include "platform/Report.h"
#include "platform/sdl/SdlPads.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

namespace plat {

// The open SDL handles, indexed by slot. Opening a device fills one array or the other, and that
// choice decides how Read interprets it.
struct SdlControllers::Pads {
    // Per slot: a mapped game controller, or a plain joystick, or nothing.
    SDL_GameController* controller[kControllerSlots] = {};
    SDL_Joystick* joystick[kControllerSlots] = {};

    void Close(int slot) {
        if (controller[slot]) SDL_GameControllerClose(controller[slot]);
        if (joystick[slot]) SDL_JoystickClose(joystick[slot]);
        // Cleared so that Read finds the slot empty and a second Close does not free a handle
        // twice.
        controller[slot] = nullptr;
        joystick[slot] = nullptr;
    }
};

namespace {

// A held button is reported as the high bit, 0x80, not as 1.
uint8_t ButtonByte(bool down) {
    return down ? 0x80 : 0;
}

void ReadController(SDL_GameController* pad, ControllerState& out) {
    out.x = sdl::AxisFromSdl(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
    out.y = sdl::AxisFromSdl(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    auto held = [pad](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(pad, b) != 0;
    };
    out.pov = sdl::PovFromDirections(
        held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
        held(SDL_CONTROLLER_BUTTON_DPAD_LEFT), held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    for (int i = 0; i < kControllerButtons; ++i)
        out.buttons[i] =
            ButtonByte(held(static_cast<SDL_GameControllerButton>(sdl::ControllerButtonFor(i))));
}

void ReadJoystick(SDL_Joystick* pad, ControllerState& out) {
    const int axes = SDL_JoystickNumAxes(pad);
    // A joystick may lack axes, a hat or buttons: a missing axis reads 0, a missing hat centred
    // and a missing button up.
    out.x = axes > 0 ? sdl::AxisFromSdl(SDL_JoystickGetAxis(pad, 0)) : 0;
    out.y = axes > 1 ? sdl::AxisFromSdl(SDL_JoystickGetAxis(pad, 1)) : 0;
    out.pov =
        SDL_JoystickNumHats(pad) > 0 ? sdl::PovFromHat(SDL_JoystickGetHat(pad, 0)) : kPovCentred;
    const int buttons = SDL_JoystickNumButtons(pad);
    for (int i = 0; i < kControllerButtons; ++i)
        out.buttons[i] = ButtonByte(i < buttons && SDL_JoystickGetButton(pad, i) != 0);
}

} // namespace

SdlControllers::SdlControllers() : m_pPads(std::make_unique<Pads>()) {}

SdlControllers::~SdlControllers() {
    Close();
}

int SdlControllers::Open() {
    if (m_bOpen) return m_Slots.Count();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        ReportFailure(std::string("Controllers could not start: ") + SDL_GetError());
        return 0;
    }
    // Pads are polled in Refresh; their events would only fill the event queue.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
    m_bOpen = true;
    Refresh();
    return m_Slots.Count();
}

void SdlControllers::Close() {
    if (!m_bOpen) return;
    Pads& pads = *m_pPads;
    // The handles belong to the subsystem, so they are closed before it quits.
    m_Slots.Clear([&pads](int slot) { pads.Close(slot); });
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_bOpen = false;
}

void SdlControllers::Refresh() {
    SDL_JoystickUpdate(); // reads the pads and notices pads plugged in or out
    std::vector<int> attached;
    const int n = SDL_NumJoysticks();
    // Instance ids stay with a device while it is attached; indexes shift when another is
    // unplugged, so slots are matched by id.
    for (int i = 0; i < n; ++i) attached.push_back(SDL_JoystickGetDeviceInstanceID(i));
    Pads& pads = *m_pPads;
    auto open = [&pads](int slot, int id) {
        // SDL opens by index, so the id is turned back into the current one; a negative result
        // leaves the slot unopened.
        const int index = sdl::DeviceIndexOfInstance(id);
        if (index < 0) return false;
        const bool mapped = SDL_IsGameController(index) == SDL_TRUE;
        const char* name = nullptr;
        if (mapped) {
            pads.controller[slot] = SDL_GameControllerOpen(index);
            name = pads.controller[slot] ? SDL_GameControllerName(pads.controller[slot]) : nullptr;
        } else {
            pads.joystick[slot] = SDL_JoystickOpen(index);
            name = pads.joystick[slot] ? SDL_JoystickName(pads.joystick[slot]) : nullptr;
        }
        if (!pads.controller[slot] && !pads.joystick[slot]) {
            ReportFailure("Controller " + std::to_string(id) +
                          " could not be opened: " + SDL_GetError());
            return false;
        }
        std::fprintf(stderr, "controller \"%s\" in slot %d (%s)\n", name ? name : "?", slot,
                     mapped ? "known pad" : "plain joystick");
        return true;
    };
    m_Slots.Sync(attached, open, [&pads](int slot) { pads.Close(slot); });
}

bool SdlControllers::Read(int slot, ControllerState& out) {
    if (!m_bOpen || slot < 0 || slot >= kControllerSlots) return false;
    // Plugging in or pulling out a pad takes effect here, so a slot can fill or empty between two
    // reads. When it is empty, out is left untouched.
    Refresh();
    const Pads& pads = *m_pPads;
    if (pads.controller[slot]) {
        ReadController(pads.controller[slot], out);
        return true;
    }
    if (pads.joystick[slot]) {
        ReadJoystick(pads.joystick[slot], out);
        return true;
    }
    return false;
}

} // namespace plat
