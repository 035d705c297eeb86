// Key bindings: each of the player's actions answers to a bit of a controller's mask and to a
// key position, and the four directions also to a second key, so that the arrows, W/A/S/D and a
// pad all steer. Held and released are asked of the InputManager; each input counts on its
// own, so an action is released when any one of its inputs went up, even while another is held.
#pragma once

class InputManager;

struct Binding {
    int m_nJoystick = 0; // controller 0 or 1
    int m_nMask = 0;     // controller mask bits (engine/input/JoyMask.h)
    int m_nKey = 0;      // key position code (platform/ScanCodes.h)
};

class ControlSet {
public:
    static constexpr int kBindings = 14;
    enum BindingIndex {
        BIND_UP,
        BIND_DOWN,
        BIND_LEFT,
        BIND_RIGHT,
        BIND_FIRE,
        BIND_BOMB,
        BIND_ACTION6,
        BIND_ACTION7,
        BIND_SELECT, // bound, and read by nothing
        BIND_UP2,    // the second keys of the four directions
        BIND_DOWN2,
        BIND_LEFT2,
        BIND_RIGHT2,
        BIND_SPARE,
    };

    ControlSet();
    virtual ~ControlSet() = default;

    // Up/down/left/right: the arrows, the pad's directions and W/S/A/D; fire: Space and button
    // 3; bomb: left Shift and button 1; action 6: E and button 2; action 7: Q and button 0;
    // select: Return and button 8. Every binding on controller 0. 1.
    int SetDefaults();
    // The manager the queries ask; until then every query answers 0.
    void Attach(InputManager* manager) { m_pInputManager = manager; }

    int IsUpHeld() const;
    int IsDownHeld() const;
    int IsLeftHeld() const;
    int IsRightHeld() const;
    int IsFireHeld() const;
    int IsBombHeld() const;
    int IsAction6Held() const;
    int IsAction7Held() const;

    int IsUpReleased() const;
    int IsDownReleased() const;
    int IsLeftReleased() const;
    int IsRightReleased() const;
    int IsFireReleased() const;
    int IsBombReleased() const;
    int IsAction6Released() const;
    int IsAction7Released() const;

    Binding m_Bindings[kBindings];
    InputManager* m_pInputManager = nullptr; // not owned

private:
    // The binding's controller bit or key; with second >= 0, also that binding's key.
    int Held(int binding, int second = -1) const;
    int Released(int binding, int second = -1) const;
};
