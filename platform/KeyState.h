// The polled keyboard, kept from the key messages a back end delivers.
//
// Each back end passes every message it hands to the game through Observe, so the key-position
// bytes always agree with the WM_KEYDOWN/WM_KEYUP stream: a recorded or scripted message stream
// reproduces both the message-fed input state and the polled keyboard.
#pragma once

#include "platform/Messages.h"
#include "platform/ScanCodes.h"

#include <cstdint>

namespace plat {

class KeyState {
public:
    // Key messages (system keys included) set or clear their position; deactivating the window
    // releases every key and stops reads until it is active again.
    void Observe(const Message& m);
    // Copies the kKeyPositions bytes (0x80 while down, else 0) into out. False, and nothing
    // copied, while the window is inactive: an inactive window does not own the keyboard.
    bool Read(uint8_t* out) const;

private:
    uint8_t m_Keys[kKeyPositions] = {};
    bool m_bActive = true;
};

} // namespace plat
