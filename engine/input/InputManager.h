// The keyboard and up to two controllers as the play scene polls them: the keyboard as 256 key
// states by position code (platform/ScanCodes.h), each controller folded into one bit mask
// (engine/input/JoyMask.h), with the previous update kept so that both held and
// released-this-update can be asked. Menus and the GUI read the message-fed Input instead.
//
// The play scene updates it once per frame: UpdateJoystick (0), UpdateJoystick (1), then
// UpdateKeyboard. GameRun owns the one instance; the key bindings reach it through Attach.
#pragma once

#include "platform/Controllers.h"
#include "platform/ScanCodes.h"

#include <cstdint>

class InputManager {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailed = -1;
    static constexpr int kMaxJoysticks = plat::kControllerSlots;

    InputManager();
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Connects to the platform's input devices; kOk.
    int Create();
    // Starts reading the keyboard, with every key up. The keyboard is always read whole, as it
    // is at the update (the game asks for that; buffered is kept only as the flag). kFailed
    // before Create.
    int CreateKeyboard(int buffered);
    // Starts the controllers: the first two attached pads, then any plugged in later. kFailed
    // before Create.
    int CreateJoysticks();

    // kFailed without a keyboard, or while the window is inactive: the key arrays then keep
    // the previous update's values.
    int UpdateKeyboard();
    // kFailed for an index outside 0..1 or before CreateJoysticks. A slot without a pad reads
    // as mask 0 (so a pad unplugged while a button is held is released once, not held for
    // ever), and also returns kFailed.
    int UpdateJoystick(int index);

    // Position codes 0..255; anything else answers 0.
    int IsKeyDown(int code) const;
    int IsKeyReleased(int code) const;
    // Any bit of mask set now; some bit set at the update before and none now. Joystick 0 or 1.
    int IsJoyDown(int joystick, int mask) const;
    int IsJoyReleased(int joystick, int mask) const;

    // Lets go of the devices; the queries then answer 0 for the keyboard. kOk.
    int Release();

    plat::ControllerState m_JoyState[kMaxJoysticks];
    uint8_t m_RawKeys[plat::kKeyPositions] = {};
    int m_KeyDown[plat::kKeyPositions] = {};
    int m_KeyPrev[plat::kKeyPositions] = {};
    int m_JoyBits[kMaxJoysticks] = {};
    int m_JoyPrevBits[kMaxJoysticks] = {};
    int m_bBuffered = 1;
    int m_bCreated = 0;   // Create succeeded
    int m_bKeyboard = 0;  // the keyboard is read
    int m_bJoysticks = 0; // the controllers are read
    int m_nJoysticks = 0; // pads found by CreateJoysticks (at most two)
};
