// Scripted input for runs of the real program: a text file of timed platform events, played
// through the back end the game runs on. Tests walk the real program through its scenes this way,
// and a replay feeds it what was recorded; the game itself never reads a script unless the
// environment names one.
//
// A scripted run steps at a fixed 1/60 s: its clock (the one the loop times frames by) advances
// by one step with every frame shown, whatever the machine's speed, so one script is one run.
// One event per line, "<milliseconds> <event>", the times on that clock (from the first frame)
// and never decreasing; '#' starts a comment, blank lines are skipped:
//
//     # milliseconds  event
//     500   key down 13          virtual-key code, then optionally the key position code
//     600   key up 13
//     4000  mouse move 120 340   frame units (640 x 480)
//     4000  mouse left down 120 340
//     4000  mouse left up 120 340
//     4000  mouse right down 10 10
//     5000  char 65              one byte of the game's code page
//     9000  close                the window is closed: the game asks to quit
#pragma once

#include "platform/Events.h"
#include "platform/KeyState.h"
#include "platform/Platform.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The environment variable that names a script for the program to play.
inline constexpr const char* kInputScriptVariable = "MAROVANE_INPUT_SCRIPT";

struct TimedEvent {
    uint32_t ms = 0;
    Event event;
};

// The events of a script. False at the first line that is not one of the forms above (or whose
// time goes back), with the line's number and what is wrong in error; out then holds nothing.
bool ParseEventScript(std::string_view text, std::vector<TimedEvent>& out, std::string& error);
// The same for a file (a path of the system, not a game path); false also when it cannot be read.
bool LoadEventScript(const std::string& path, std::vector<TimedEvent>& out, std::string& error);

// The clock a script is played by: the frames shown (kFramesPerSecond to a second), or the inner
// back end's own (a replay sets it to its frames' time at its step, so that a script means the
// same moments of play whatever the step and however many frames a loading screen shows).
enum class ScriptClock { FramesShown, Inner };

// A back end that plays a script through another one. Every call goes to the inner back end but
// the clock: Ticks is the script's clock. An event of the script is handed out, ahead of the
// system's, once its time has come on that clock. The polled keyboard shows the scripted keys as
// well as the real ones.
class ScriptedBackend : public Backend {
public:
    static constexpr uint32_t kFramesPerSecond = 60;

    ScriptedBackend(std::unique_ptr<Backend> inner, std::vector<TimedEvent> script,
                    ScriptClock clock = ScriptClock::FramesShown);

    bool OpenWindow(const WindowSpec& spec) override { return m_pInner->OpenWindow(spec); }
    void ShowWindow() override { m_pInner->ShowWindow(); }
    bool HasWindow() const override { return m_pInner->HasWindow(); }
    void GetClientSize(int& width, int& height) const override {
        m_pInner->GetClientSize(width, height);
    }
    void SetCursorVisible(bool visible) override { m_pInner->SetCursorVisible(visible); }
    bool TakeEvent(Event& out) override;
    void WaitEvent(Event& out) override;
    void PostQuit() override { m_pInner->PostQuit(); }
    bool ReadKeyboard(uint8_t* out) override;
    Controllers& GetControllers() override { return m_pInner->GetControllers(); }
    AudioOutput& GetAudio() override { return m_pInner->GetAudio(); }
    Clipboard& GetClipboard() override { return m_pInner->GetClipboard(); }
    // Milliseconds on the script's clock.
    uint32_t Ticks() override;
    bool Present(const uint16_t* pixels, int pitch) override;
    void ShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                        bool withOwner) override {
        m_pInner->ShowMessageBox(text, caption, icon, withOwner);
    }

    // Events of the script not handed out yet.
    size_t Pending() const { return m_Script.size(); }

private:
    // The next scripted event when its time has come.
    bool TakeScripted(Event& out);

    std::unique_ptr<Backend> m_pInner;
    std::deque<TimedEvent> m_Script;
    ScriptClock m_Clock;
    uint64_t m_nFrames = 0;
    KeyState m_ScriptedKeys; // the keys the script holds down
};

// The back end as it is when the environment names no script; else wrapped to play it. Null,
// with the reason in error, when the named script cannot be read or parsed.
std::unique_ptr<Backend> WithInputScript(std::unique_ptr<Backend> backend, std::string& error);

} // namespace plat
