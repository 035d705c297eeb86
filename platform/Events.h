// What the platform tells the game, one event at a time: the window's state, keys, typed
// characters and the mouse.
//
// The numbers the game logic is written in travel unchanged: keys carry their virtual-key code
// (platform/VirtualKeys.h, which the game's key tables map) and their position code
// (platform/ScanCodes.h, which the bindings use); typed characters are bytes of the game's code
// page (platform/GameText.h).
#pragma once

#include <cstdint>
#include <variant>

namespace plat {

// The loop ends. The game posts it itself (Backend::PostQuit), after a close or at a broken
// event system; the headless back end also delivers it when its script runs out.
struct Quit {
    bool operator==(const Quit&) const = default;
};

// The window was closed (the window manager, Alt+F4, an interrupt signal): the game asks to quit.
struct Closed {
    bool operator==(const Closed&) const = default;
};

// The window was minimised: no frames run until it is restored.
struct Minimised {
    bool operator==(const Minimised&) const = default;
};

// The window is shown, restored or maximised: frames run again.
struct Restored {
    bool operator==(const Restored&) const = default;
};

// The window gained or lost the keyboard focus. While it has none, no frames run and the polled
// keyboard reads nothing (every held key is released).
struct Focus {
    bool gained = true;
    bool operator==(const Focus&) const = default;
};

// The window must be drawn again, also while it has no focus.
struct Expose {
    bool operator==(const Expose&) const = default;
};

// A key pressed or released.
struct Key {
    uint32_t vk = 0;      // virtual-key code, 0 when the game has none for this key
    uint8_t position = 0; // key position code, DIK_NONE (0) when the key has none
    bool down = true;
    bool repeat = false; // a press that repeats a key already held
    // Alt itself, or a key pressed while Alt is held: the game's key input ignores it and only
    // the polled keyboard sees it. Every other key is released without it, even with Alt held,
    // so that no key stays held in the game's input state.
    bool alt = false;
    bool operator==(const Key&) const = default;
};

// One typed character: a byte of the game's code page, or a control code (Ctrl+A is 1).
struct Char {
    uint8_t byte = 0;
    bool operator==(const Char&) const = default;
};

enum class MouseButton : uint8_t { None, Left, Right };

// The mouse moved (button None) or a button went down or up, at a point in frame units
// (640 x 480, whatever the window's size). The point may lie outside the frame (a window with
// borders around the frame); the game clamps it into the frame.
struct Mouse {
    MouseButton button = MouseButton::None;
    bool down = false;
    int x = 0;
    int y = 0;
    bool operator==(const Mouse&) const = default;
};

using Event = std::variant<Quit, Closed, Minimised, Restored, Focus, Expose, Key, Char, Mouse>;

inline bool IsQuit(const Event& e) {
    return std::holds_alternative<Quit>(e);
}

} // namespace plat
