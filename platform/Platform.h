// The platform layer: everything the game needs from the operating system, in its own terms.
//
// Two back ends implement it: SDL2 for the real game and a headless one for tests. The choice is
// made once at start-up (Install); engine code reaches the back end through Current() and never
// asks which one runs.
#pragma once

#include "platform/Audio.h"
#include "platform/Clipboard.h"
#include "platform/Controllers.h"
#include "platform/Events.h"
#include "platform/ScanCodes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {

// The frame the game composes: 640x480 RGB565 pixels, row-major.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

struct WindowSpec {
    int x = 0;
    int y = 0;
    int width = kFrameWidth; // client size of the window
    int height = kFrameHeight;
    bool desktopFullScreen = true; // false: a plain window of the given size at (x, y)
};

enum class BoxIcon { None, Error };

class Backend {
public:
    virtual ~Backend() = default;

    // --- Window -------------------------------------------------------------------------------
    // Creates the one main window (not yet shown). False when no window could be made.
    virtual bool OpenWindow(const WindowSpec& spec) = 0;
    // Shows the window and queues what a first show tells the game: the window is restored
    // (Restored), has the focus (Focus) and must be drawn (Expose).
    virtual void ShowWindow() = 0;
    virtual bool HasWindow() const = 0;
    // Client size of the window in pixels (0 x 0 without one).
    virtual void GetClientSize(int& width, int& height) const = 0;
    virtual void SetCursorVisible(bool visible) = 0;

    // --- Events -------------------------------------------------------------------------------
    // Takes the next event without waiting; false when none is waiting (an idle pass).
    virtual bool TakeEvent(Event& out) = 0;
    // Waits until an event arrives and takes it. Never blocks for ever in the headless back end.
    virtual void WaitEvent(Event& out) = 0;
    // Queues Quit, ahead of what the system sends later; the loop ends when it takes it.
    virtual void PostQuit() = 0;

    // --- Keyboard polling ---------------------------------------------------------------------
    // Copies the state of every key position (platform/ScanCodes.h) into out, kKeyPositions
    // bytes of 0x80 (down) or 0, as the key events delivered so far left it: the polled keyboard
    // and the key events never disagree. False, and nothing copied, while the window has no
    // focus.
    virtual bool ReadKeyboard(uint8_t* out) = 0;

    // --- Devices ------------------------------------------------------------------------------
    virtual Controllers& GetControllers() = 0;
    virtual AudioOutput& GetAudio() = 0;
    virtual Clipboard& GetClipboard() = 0;

    // --- Time ---------------------------------------------------------------------------------
    // Milliseconds since start; 32 bits, wrapping after about 49.7 days.
    virtual uint32_t Ticks() = 0;

    // --- Presentation -------------------------------------------------------------------------
    // Shows one frame of kFrameWidth x kFrameHeight RGB565 pixels with the given pitch in pixels.
    // Also holds the loop near the display rate. False when the frame could not be shown.
    virtual bool Present(const uint16_t* pixels, int pitch) = 0;

    // --- Dialogs ------------------------------------------------------------------------------
    // A modal message box with an OK button; withOwner places it over the main window.
    virtual void ShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                                bool withOwner) = 0;
};

// Installs the back end for the rest of the run (replacing any earlier one) and returns it.
Backend& Install(std::unique_ptr<Backend> backend);
// The installed back end. Installing one is the first thing start-up and every test fixture do.
Backend& Current();
bool IsInstalled();

} // namespace plat
