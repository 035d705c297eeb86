/*
 * Answers whether an action is held or was released by asking the input manager about the joystick
 * mask and key bound to it. The constructor fills the table with defaults, and each action query
 * passes its binding's index to Held or Released. The four directions also pass a second binding.
 * Without an input manager the answers are 0.
 */
#include "engine/input/ControlSet.h"

#include "engine/input/InputManager.h"
#include "engine/input/JoyMask.h"

ControlSet::ControlSet() {
    SetDefaults();
}

int ControlSet::SetDefaults() {
    struct Default {
        int mask;
        int key;
    };
    // Rows go to bindings by position, so their order has to follow the BIND_ indices; a row left
    // out would silently become zeros.
    static constexpr Default kDefaults[kBindings] = {
        {JOY_UP, plat::DIK_UP},
        {JOY_DOWN, plat::DIK_DOWN},
        {JOY_LEFT, plat::DIK_LEFT},
        {JOY_RIGHT, plat::DIK_RIGHT},
        {0x08, plat::DIK_SPACE},   // button 3
        {0x02, plat::DIK_LSHIFT},  // button 1
        {0x04, plat::DIK_E},       // button 2
        {0x01, plat::DIK_Q},       // button 0
        {0x100, plat::DIK_RETURN}, // button 8
        {0, plat::DIK_W},
        {0, plat::DIK_S},
        {0, plat::DIK_A},
        {0, plat::DIK_D},
        {0, 0},
    };
    for (int i = 0; i < kBindings; ++i) {
        m_Bindings[i].m_nJoystick = 0;
        m_Bindings[i].m_nMask = kDefaults[i].mask;
        m_Bindings[i].m_nKey = kDefaults[i].key;
    }
    return 1;
}

// The first source that is down decides. A negative second means no alternative; otherwise only
// its key is asked, so a joystick mask set there has no effect here.
int ControlSet::Held(int binding, int second) const {
    if (!m_pInputManager) return 0;
    const Binding& b = m_Bindings[binding];
    if (m_pInputManager->IsJoyDown(b.m_nJoystick, b.m_nMask)) return 1;
    if (m_pInputManager->IsKeyDown(b.m_nKey)) return 1;
    return second >= 0 && m_pInputManager->IsKeyDown(m_Bindings[second].m_nKey) ? 1 : 0;
}

// Takes the sources in the same order as Held. One source's release is enough even while another
// still holds the action, so both methods can return 1 together.
int ControlSet::Released(int binding, int second) const {
    if (!m_pInputManager) return 0;
    const Binding& b = m_Bindings[binding];
    if (m_pInputManager->IsJoyReleased(b.m_nJoystick, b.m_nMask)) return 1;
    if (m_pInputManager->IsKeyReleased(b.m_nKey)) return 1;
    return second >= 0 && m_pInputManager->IsKeyReleased(m_Bindings[second].m_nKey) ? 1 : 0;
}

int ControlSet::IsUpHeld() const {
    return Held(BIND_UP, BIND_UP2);
}
int ControlSet::IsDownHeld() const {
    return Held(BIND_DOWN, BIND_DOWN2);
}
int ControlSet::IsLeftHeld() const {
    return Held(BIND_LEFT, BIND_LEFT2);
}
int ControlSet::IsRightHeld() const {
    return Held(BIND_RIGHT, BIND_RIGHT2);
}
int ControlSet::IsFireHeld() const {
    return Held(BIND_FIRE);
}
int ControlSet::IsBombHeld() const {
    return Held(BIND_BOMB);
}
int ControlSet::IsAction6Held() const {
    return Held(BIND_ACTION6);
}
int ControlSet::IsAction7Held() const {
    return Held(BIND_ACTION7);
}

int ControlSet::IsUpReleased() const {
    return Released(BIND_UP, BIND_UP2);
}
int ControlSet::IsDownReleased() const {
    return Released(BIND_DOWN, BIND_DOWN2);
}
int ControlSet::IsLeftReleased() const {
    return Released(BIND_LEFT, BIND_LEFT2);
}
int ControlSet::IsRightReleased() const {
    return Released(BIND_RIGHT, BIND_RIGHT2);
}
int ControlSet::IsFireReleased() const {
    return Released(BIND_FIRE);
}
int ControlSet::IsBombReleased() const {
    return Released(BIND_BOMB);
}
int ControlSet::IsAction6Released() const {
    return Released(BIND_ACTION6);
}
int ControlSet::IsAction7Released() const {
    return Released(BIND_ACTION7);
}
