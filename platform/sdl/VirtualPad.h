// A pad that exists only in software, seen by SDL like a plugged-in one: it drives the SDL
// controller path (mapping, hat, axes, plugging in and out) without hardware. Values are in
// SDL's own numbering: for a known pad, buttons and axes are SDL_GameControllerButton and
// SDL_GameControllerAxis numbers; for a plain joystick, raw indexes.
#pragma once

namespace plat::sdl {

class VirtualPad {
public:
    enum class Kind {
        KnownPad,      // SDL maps it as a game controller
        PlainJoystick, // two axes, twelve buttons and one hat, no mapping
    };

    // Plugs the pad in (starting SDL's joystick support for as long as the pad exists).
    explicit VirtualPad(Kind kind);
    // Unplugs it.
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return m_pJoystick != nullptr; }
    void Unplug();
    void SetAxis(int axis, int value); // -32768..32767
    void SetButton(int button, bool down);
    void SetHat(int hatBits); // up 1, right 2, down 4, left 8

private:
    void* m_pJoystick = nullptr; // SDL_Joystick, opened to set the values
    int m_nInstance = -1;
    bool m_bJoystickStarted = false;
};

} // namespace plat::sdl
