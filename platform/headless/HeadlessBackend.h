// The headless back end: no window system, no sound card, nothing that blocks.
//
// A test scripts what the "system" does: events to deliver (the window, keys, typed text, the
// mouse), idle passes, the virtual tick counter, and the devices (pads, the audio output, the
// clipboard). Each presented frame is captured, message boxes are recorded (and echoed to
// stderr). The polled keyboard follows the key events as they are delivered, as in the SDL back
// end. When the script runs out, further idle passes advance the clock by a fixed step; after a
// cap of such passes (or when the loop waits for an event that will never come) Quit is
// delivered, so a run always ends.
#pragma once

#include "platform/KeyState.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevices.h"

#include <deque>
#include <functional>
#include <vector>

namespace plat {

class HeadlessBackend : public Backend {
public:
    struct MessageBoxRecord {
        std::string text;
        std::string caption;
        BoxIcon icon = BoxIcon::None;
        bool withOwner = false;
    };

    HeadlessBackend();

    // --- Script -------------------------------------------------------------------------------
    void Push(const Event& e);
    // A key press or release of the key with this virtual-key code and position code, as the
    // SDL back end delivers it (without Alt).
    void PushKeyDown(uint32_t vk, uint8_t position = DIK_NONE, bool repeat = false);
    void PushKeyUp(uint32_t vk, uint8_t position = DIK_NONE);
    // Text typed with the keyboard layout, in UTF-8: one Char for each character the game's code
    // page has (platform/GameText.h), as the SDL back end delivers text input.
    void PushText(std::string_view utf8);
    // A mouse event at a pixel of the window's client area; like the SDL back end, the pixel is
    // scaled to 640x480 frame units when it is delivered (and may then lie outside the frame).
    void PushMouseAtWindowPixel(MouseButton button, bool down, int x, int y);
    // One idle pass (no event waiting), after advancing the clock by advanceMs.
    void PushIdle(uint32_t advanceMs = 0);
    void PushSetTicks(uint32_t ticks);
    void SetTicks(uint32_t ticks) { m_Ticks = ticks; }
    // Clock advance of each idle pass once the script is empty, and how many of those passes may
    // run before Quit is delivered.
    void SetAutoIdle(uint32_t stepMs, int maxPasses);
    bool ScriptEmpty() const { return m_Script.empty(); }

    // --- Devices ------------------------------------------------------------------------------
    HeadlessControllers& Pads() { return m_Controllers; }
    HeadlessAudio& Audio() { return m_Audio; }
    HeadlessClipboard& ClipboardText() { return m_Clipboard; }

    // --- Observation --------------------------------------------------------------------------
    int FrameCount() const { return m_nFrames; }
    const std::vector<uint16_t>& LastFrame() const { return m_LastFrame; }
    void SetFrameHook(std::function<void(const uint16_t* pixels, int pitch)> hook) {
        m_FrameHook = std::move(hook);
    }
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_Boxes; }
    const WindowSpec& Window() const { return m_Spec; }
    bool WindowShown() const { return m_bShown; }
    bool CursorVisible() const { return m_bCursorVisible; }
    int IdlePassesTaken() const { return m_nIdlePasses; }
    int WaitsTaken() const { return m_nWaits; }
    // When false, OpenWindow fails and reports it (start-up without a display).
    void SetWindowAvailable(bool available) { m_bWindowAvailable = available; }
    // When false, Present reports failure.
    void SetPresentResult(bool ok) { m_bPresentOk = ok; }

    // --- Backend ------------------------------------------------------------------------------
    bool OpenWindow(const WindowSpec& spec) override;
    void ShowWindow() override;
    bool HasWindow() const override { return m_bWindow; }
    void GetClientSize(int& width, int& height) const override;
    void SetCursorVisible(bool visible) override { m_bCursorVisible = visible; }
    bool TakeEvent(Event& out) override;
    void WaitEvent(Event& out) override;
    void PostQuit() override;
    bool ReadKeyboard(uint8_t* out) override { return m_Keys.Read(out); }
    Controllers& GetControllers() override { return m_Controllers; }
    AudioOutput& GetAudio() override { return m_Audio; }
    Clipboard& GetClipboard() override { return m_Clipboard; }
    uint32_t Ticks() override { return m_Ticks; }
    bool Present(const uint16_t* pixels, int pitch) override;
    void ShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                        bool withOwner) override;

private:
    struct Step {
        enum Kind { Deliver, Idle, SetClock } kind;
        Event event;
        uint32_t value = 0;
        bool windowPixel = false; // a mouse event given in window pixels
    };
    Event Deliver(const Step& step) const;
    bool TakeNext(Event& out);
    void WaitNext(Event& out);

    std::deque<Step> m_Script;
    std::deque<Event> m_Posted; // events the game itself posted (Quit), delivered first
    uint32_t m_Ticks = 0;
    uint32_t m_AutoStep = 16;
    int m_nAutoMax = 100000;
    int m_nAutoTaken = 0;
    int m_nIdlePasses = 0;
    int m_nWaits = 0;

    WindowSpec m_Spec;
    bool m_bWindow = false;
    bool m_bWindowAvailable = true;
    bool m_bShown = false;
    bool m_bCursorVisible = true;
    bool m_bPresentOk = true;

    int m_nFrames = 0;
    std::vector<uint16_t> m_LastFrame;
    std::function<void(const uint16_t*, int)> m_FrameHook;
    std::vector<MessageBoxRecord> m_Boxes;

    KeyState m_Keys;
    HeadlessControllers m_Controllers;
    HeadlessAudio m_Audio{[this] { return m_Ticks; }};
    HeadlessClipboard m_Clipboard;
};

} // namespace plat
