// The polled keyboard, kept from the key events a back end delivers.
//
// Each back end passes every event it hands to the game through Observe, so the key-position
// bytes always agree with the key events: a recorded or scripted event stream reproduces both
// the event-fed input state and the polled keyboard.
#pragma once

#include "platform/Events.h"
#include "platform/ScanCodes.h"

#include <cstdint>

namespace plat {

class KeyState {
public:
    // Key events (those with Alt included) set or clear their position; losing the focus
    // releases every key and stops reads until the focus comes back.
    void Observe(const Event& e);
    // Copies the kKeyPositions bytes (0x80 while down, else 0) into out. False, and nothing
    // copied, while the window has no focus: it does not own the keyboard then.
    bool Read(uint8_t* out) const;

private:
    uint8_t m_Keys[kKeyPositions] = {};
    bool m_bActive = true;
};

} // namespace plat
