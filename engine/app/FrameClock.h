// The frame timing of the main loop, apart from any window so that it can be tested alone.
#pragma once

#include <cstdint>
#include <optional>

class FrameClock {
public:
    // One idle pass of the loop at tick count now (milliseconds). Gives the elapsed seconds since
    // the previous idle pass when a frame should run (window shown and active), nothing otherwise.
    // The tick is remembered on every pass, so a spell without frames is not handed on later; the
    // unsigned difference keeps a wrap of the counter a small step.
    std::optional<float> OnIdle(uint32_t now, bool active, bool activated) {
        if (!m_bStarted) {
            m_LastTick = now;
            m_bStarted = true;
        }
        std::optional<float> elapsed;
        if (active && activated) elapsed = static_cast<float>(now - m_LastTick) * 0.001f;
        m_LastTick = now;
        return elapsed;
    }

    uint32_t LastTick() const { return m_LastTick; }

private:
    bool m_bStarted = false;
    uint32_t m_LastTick = 0;
};
