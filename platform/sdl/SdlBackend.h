// The SDL2 back end: one window showing the 640x480 frame scaled to fit its real drawable size
// (black bars where the shapes differ), SDL events turned into the game's events, the polled
// keyboard kept from those events, controllers, audio through SDL2_mixer, the clipboard, SDL's
// tick counter and message boxes.
#pragma once

#include "platform/KeyState.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/SdlView.h"

#include <chrono>
#include <deque>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace plat {

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool OpenWindow(const WindowSpec& spec) override;
    // Whether Present holds the loop near 60 frames per second (decided by OpenWindow from the
    // display's vsync); the presentation benchmark measures without the hold.
    void SetFrameRateHeld(bool held) { m_bLimitRate = held; }
    void ShowWindow() override;
    bool HasWindow() const override { return m_pWindow != nullptr; }
    void GetClientSize(int& width, int& height) const override;
    void SetCursorVisible(bool visible) override;
    bool TakeEvent(Event& out) override;
    void WaitEvent(Event& out) override;
    void PostQuit() override;
    bool ReadKeyboard(uint8_t* out) override { return m_Keys.Read(out); }
    Controllers& GetControllers() override { return m_Controllers; }
    AudioOutput& GetAudio() override { return m_Audio; }
    Clipboard& GetClipboard() override { return m_Clipboard; }
    uint32_t Ticks() override;
    bool Present(const uint16_t* pixels, int pitch) override;
    void ShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                        bool withOwner) override;

private:
    // Turns one SDL event into zero or more queued events.
    void Translate(const SDL_Event& e);
    void TranslateKey(const SDL_Event& e);
    // Queues a mouse event, its window point turned into frame units.
    void QueueMouse(MouseButton button, bool down, int x, int y);
    // The frame's place in the window's drawable as it is now, and the drawable's size.
    sdl::FrameView View(int& drawableWidth, int& drawableHeight) const;
    // Brings SDL's idea of the window's size in line with the display server's.
    void MatchRealWindowSize();
    bool PopQueued(Event& out);
    void HoldFrameRate();

    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
    SDL_Texture* m_pTexture = nullptr;
    WindowSpec m_Spec;
    bool m_bVideo = false;
    bool m_bLimitRate = true;     // false when vsync already holds the display at about 60 Hz
    bool m_bShowsNothing = false; // a driver that shows nothing: presenting only keeps the pace
    bool m_bCovered = false;      // the window was made to cover the display by itself
    unsigned m_nPresents = 0;
    bool m_bDropNextText = false;
    std::deque<Event> m_Queue;
    bool m_bQuitPosted = false;
    std::chrono::steady_clock::time_point m_LastPresent{};
    KeyState m_Keys;
    SdlControllers m_Controllers;
    SdlAudio m_Audio;
    SdlClipboard m_Clipboard;
};

} // namespace plat
