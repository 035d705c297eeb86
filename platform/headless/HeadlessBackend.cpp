/*
 * Plays a scripted run back to the game: queued events, idle passes and clock changes are used up
 * as the game asks for events. What ShowWindow and PostQuit post sits in a queue of its own, which
 * TakeNext and WaitNext empty before they look at the script. The script's steps go in order and
 * move the virtual clock as they pass; real time plays no part. TakeEvent and WaitEvent wrap those
 * two and feed each delivered event to the key state.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/GameText.h"
#include "platform/Report.h"

#include <algorithm>
#include <cstdio>

namespace plat {

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::Push(const Event& e) {
    m_Script.push_back({Step::Deliver, e, 0});
}

void HeadlessBackend::PushKeyDown(uint32_t vk, uint8_t position, bool repeat) {
    Push(Key{vk, position, true, repeat, false});
}

void HeadlessBackend::PushKeyUp(uint32_t vk, uint8_t position) {
    Push(Key{vk, position, false, false, false});
}

void HeadlessBackend::PushText(std::string_view utf8) {
    for (unsigned char c : GameBytesFromUtf8(utf8)) Push(Char{c});
}

void HeadlessBackend::PushMouseAtWindowPixel(MouseButton button, bool down, int x, int y) {
    Step step{Step::Deliver, Mouse{button, down, x, y}, 0};
    step.windowPixel = true;
    m_Script.push_back(step);
}

Event HeadlessBackend::Deliver(const Step& step) const {
    if (!step.windowPixel) return step.event;
    // The SDL back end shows the frame scaled to the client area and reports mouse positions in
    // frame units; do the same with the window as it is at delivery.
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    // Without a window the size is 0x0; taking the frame's size instead avoids dividing by zero
    // and passes the pixel on unchanged.
    if (w <= 0 || h <= 0) {
        w = kFrameWidth;
        h = kFrameHeight;
    }
    Mouse m = std::get<Mouse>(step.event);
    // In a 1280x960 window pixel (321, 240) becomes (160, 120). The division truncates towards
    // zero, so x = -1 there becomes 0, inside the frame.
    m.x = m.x * kFrameWidth / w;
    m.y = m.y * kFrameHeight / h;
    return m;
}

void HeadlessBackend::PushIdle(uint32_t advanceMs) {
    m_Script.push_back({Step::Idle, {}, advanceMs});
}

void HeadlessBackend::PushSetTicks(uint32_t ticks) {
    m_Script.push_back({Step::SetClock, {}, ticks});
}

void HeadlessBackend::SetAutoIdle(uint32_t stepMs, int maxPasses) {
    m_AutoStep = stepMs;
    m_nAutoMax = maxPasses;
    // The count restarts, so a call in mid-run grants the full maxPasses again.
    m_nAutoTaken = 0;
}

bool HeadlessBackend::OpenWindow(const WindowSpec& spec) {
    if (!m_bWindowAvailable) {
        ReportFailure("The window could not be created: the script gives no display");
        return false;
    }
    m_Spec = spec;
    m_bWindow = true;
    return true;
}

void HeadlessBackend::ShowWindow() {
    m_bShown = true;
    // What a first show of a window causes: it is restored, gets the focus and is drawn.
    m_Posted.push_back(Restored{});
    m_Posted.push_back(Focus{true});
    m_Posted.push_back(Expose{});
}

void HeadlessBackend::GetClientSize(int& width, int& height) const {
    width = m_bWindow ? m_Spec.width : 0;
    height = m_bWindow ? m_Spec.height : 0;
}

bool HeadlessBackend::TakeEvent(Event& out) {
    if (!TakeNext(out)) return false;
    m_Keys.Observe(out); // the polled keyboard follows exactly the events the game takes
    return true;
}

void HeadlessBackend::WaitEvent(Event& out) {
    WaitNext(out);
    m_Keys.Observe(out);
}

bool HeadlessBackend::TakeNext(Event& out) {
    if (!m_Posted.empty()) {
        out = m_Posted.front();
        m_Posted.pop_front();
        return true;
    }
    while (!m_Script.empty()) {
        Step step = m_Script.front();
        m_Script.pop_front();
        switch (step.kind) {
        case Step::SetClock:
            m_Ticks = step.value;
            // Goes on with the loop, not just the switch: a clock step takes no pass of its own,
            // and what follows it decides the result.
            continue;
        case Step::Idle:
            m_Ticks += step.value;
            ++m_nIdlePasses;
            return false;
        case Step::Deliver:
            out = Deliver(step);
            return true;
        }
    }
    // With SetAutoIdle(16, 2) two calls return false and move the clock by 32, and the third
    // delivers Quit. The count stays at the cap, so later calls deliver Quit again unless steps
    // are added.
    if (m_nAutoTaken >= m_nAutoMax) {
        std::fputs("headless: script exhausted, ending the run\n", stderr);
        out = Quit{};
        return true;
    }
    ++m_nAutoTaken;
    ++m_nIdlePasses;
    m_Ticks += m_AutoStep;
    return false;
}

void HeadlessBackend::WaitNext(Event& out) {
    ++m_nWaits;
    if (!m_Posted.empty()) {
        out = m_Posted.front();
        m_Posted.pop_front();
        return;
    }
    // Waiting lets time pass without idle passes: idle steps only move the clock.
    while (!m_Script.empty()) {
        Step step = m_Script.front();
        m_Script.pop_front();
        if (step.kind == Step::SetClock) {
            m_Ticks = step.value;
        } else if (step.kind == Step::Idle) {
            m_Ticks += step.value;
        } else {
            out = Deliver(step);
            return;
        }
    }
    std::fputs("headless: waiting for an event with an empty script, ending the run\n", stderr);
    out = Quit{};
}

void HeadlessBackend::PostQuit() {
    // Goes behind events already posted, but ahead of whatever is left in the script.
    m_Posted.push_back(Quit{});
}

bool HeadlessBackend::Present(const uint16_t* pixels, int pitch) {
    if (!m_bPresentOk) return false;
    ++m_nFrames;
    m_LastFrame.resize(static_cast<size_t>(kFrameWidth) * kFrameHeight);
    // The pitch counts pixels, not bytes, since it is added to a uint16_t pointer. Copying row by
    // row drops any padding, so the captured frame is packed.
    for (int y = 0; y < kFrameHeight; ++y)
        std::copy_n(pixels + static_cast<ptrdiff_t>(y) * pitch, kFrameWidth,
                    m_LastFrame.begin() + static_cast<ptrdiff_t>(y) * kFrameWidth);
    // Called after the count and the copy, so the hook already finds this frame in FrameCount and
    // LastFrame.
    if (m_FrameHook) m_FrameHook(pixels, pitch);
    return true;
}

void HeadlessBackend::ShowMessageBox(const std::string& text, const std::string& caption,
                                     BoxIcon icon, bool withOwner) {
    m_Boxes.push_back({text, caption, icon, withOwner});
    std::fprintf(stderr, "[message box] %s: %s\n", caption.c_str(), text.c_str());
}

} // namespace plat
