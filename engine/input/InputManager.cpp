/*
 * Keeps two snapshots of the keyboard and of each controller, so that held is a test of the newer
 * one and released a comparison of both. Create must come first, then CreateKeyboard and
 * CreateJoysticks, since each step checks the flag set before it. Every update call moves the
 * current state into the previous one, so a second update in the same frame would lose a release.
 */
#include "engine/input/InputManager.h"

#include "engine/input/JoyMask.h"
#include "platform/Platform.h"

#include <algorithm>
#include <iterator>

InputManager::InputManager() = default;

InputManager::~InputManager() {
    Release();
}

int InputManager::Create() {
    m_bCreated = 1;
    return kOk;
}

int InputManager::CreateKeyboard(int buffered) {
    if (!m_bCreated) return kFailed;
    m_bBuffered = buffered;
    std::fill(std::begin(m_KeyDown), std::end(m_KeyDown), 0);
    std::fill(std::begin(m_KeyPrev), std::end(m_KeyPrev), 0);
    std::fill(std::begin(m_RawKeys), std::end(m_RawKeys), uint8_t{0});
    m_bKeyboard = 1;
    return kOk;
}

int InputManager::CreateJoysticks() {
    if (!m_bCreated) return kFailed;
    for (int i = 0; i < kMaxJoysticks; ++i) {
        m_JoyState[i] = {};
        m_JoyBits[i] = 0;
        m_JoyPrevBits[i] = 0;
    }
    m_nJoysticks = std::min(plat::Current().GetControllers().Open(), kMaxJoysticks);
    m_bJoysticks = 1;
    // This first read puts buttons already held into the current bits while the previous bits stay
    // 0, so they count as held at once.
    for (int i = 0; i < m_nJoysticks; ++i) UpdateJoystick(i);
    return kOk;
}

int InputManager::UpdateKeyboard() {
    if (!m_bKeyboard) return kFailed;
    uint8_t previous[plat::kKeyPositions];
    std::copy(std::begin(m_RawKeys), std::end(m_RawKeys), previous);
    if (!plat::Current().ReadKeyboard(m_RawKeys)) {
        // The read writes straight into m_RawKeys, so a failed one is undone here to keep the next
        // comparison based on the last good state.
        std::copy(std::begin(previous), std::end(previous), m_RawKeys);
        return kFailed;
    }
    for (int code = 0; code < plat::kKeyPositions; ++code) {
        m_KeyPrev[code] = (previous[code] & 0x80) ? 1 : 0;
        m_KeyDown[code] = (m_RawKeys[code] & 0x80) ? 1 : 0;
    }
    return kOk;
}

int InputManager::UpdateJoystick(int index) {
    if (index < 0 || index >= kMaxJoysticks || !m_bJoysticks) return kFailed;
    const bool present = plat::Current().GetControllers().Read(index, m_JoyState[index]);
    if (!present) m_JoyState[index] = {};
    // The old bits must be saved before the new mask replaces them: 0x008 followed by 0 reads as
    // released for one update.
    m_JoyPrevBits[index] = m_JoyBits[index];
    m_JoyBits[index] = JoyMaskOf(m_JoyState[index]);
    return present ? kOk : kFailed;
}

int InputManager::IsKeyDown(int code) const {
    if (!m_bKeyboard || code < 0 || code >= plat::kKeyPositions) return 0;
    return m_KeyDown[code];
}

int InputManager::IsKeyReleased(int code) const {
    if (!m_bKeyboard || code < 0 || code >= plat::kKeyPositions) return 0;
    return m_KeyPrev[code] && !m_KeyDown[code] ? 1 : 0;
}

int InputManager::IsJoyDown(int joystick, int mask) const {
    if (joystick < 0 || joystick >= kMaxJoysticks) return 0;
    return (m_JoyBits[joystick] & mask) != 0 ? 1 : 0;
}

int InputManager::IsJoyReleased(int joystick, int mask) const {
    if (joystick < 0 || joystick >= kMaxJoysticks) return 0;
    // All bits of the mask must be up: with mask 0x003, going from 0x003 to 0x001 is no release.
    return (m_JoyPrevBits[joystick] & mask) != 0 && (m_JoyBits[joystick] & mask) == 0 ? 1 : 0;
}

int InputManager::Release() {
    if (m_bJoysticks && plat::IsInstalled()) plat::Current().GetControllers().Close();
    m_bJoysticks = 0;
    m_bKeyboard = 0;
    m_bCreated = 0;
    return kOk;
}
