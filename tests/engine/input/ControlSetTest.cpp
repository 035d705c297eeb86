/*
 * Checks which keyboard and pad inputs make a ControlSet report each action as held or released. A
 * test queues key events or sets a pad state on the headless backend, runs one input frame so that
 * the InputManager takes them in, and then asks the set attached to that manager. Input that was
 * pushed counts only after the frame, so a missing Frame call would test the previous state. The
 * eight queries are folded into one mask, so a single comparison also catches an action that
 * answers when it should not.
 */
#include "engine/input/ControlSet.h"
#include "engine/input/InputManager.h"
#include "engine/input/JoyMask.h"
#include "engine/input/PlayerInput.h"
#include "tests/support/Headless.h"
#include "tests/support/InputFrames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace plat;

// The held and released queries of a control set, as control bits.
uint32_t HeldBits(const ControlSet& c) {
    return (c.IsUpHeld() ? CTRL_UP : 0) | (c.IsDownHeld() ? CTRL_DOWN : 0) |
           (c.IsLeftHeld() ? CTRL_LEFT : 0) | (c.IsRightHeld() ? CTRL_RIGHT : 0) |
           (c.IsFireHeld() ? CTRL_FIRE : 0) | (c.IsBombHeld() ? CTRL_BOMB : 0) |
           (c.IsAction7Held() ? CTRL_ACTION7 : 0) | (c.IsAction6Held() ? CTRL_ACTION6 : 0);
}

uint32_t ReleasedBits(const ControlSet& c) {
    return (c.IsUpReleased() ? CTRL_UP : 0) | (c.IsDownReleased() ? CTRL_DOWN : 0) |
           (c.IsLeftReleased() ? CTRL_LEFT : 0) | (c.IsRightReleased() ? CTRL_RIGHT : 0) |
           (c.IsFireReleased() ? CTRL_FIRE : 0) | (c.IsBombReleased() ? CTRL_BOMB : 0) |
           (c.IsAction7Released() ? CTRL_ACTION7 : 0) | (c.IsAction6Released() ? CTRL_ACTION6 : 0);
}

// The backend is declared first, so it is installed before the manager and the set are
// constructed. The set is destroyed before the manager it is attached to.
class ControlSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.Create();
        input.CreateKeyboard(0);
        set.Attach(&input);
    }
    // Kept out of SetUp because a test plugs in its pads first, or leaves them all out.
    void StartPads() { input.CreateJoysticks(); }
    void Frame() { test::InputFrame(sys, input); }
    void Down(uint8_t position) { sys.PushKeyDown(0, position); }
    void Up(uint8_t position) { sys.PushKeyUp(0, position); }

    HeadlessBackend& sys = test::InstallHeadless();
    InputManager input;
    ControlSet set;
};

TEST(ControlBits, HaveTheirValues) {
    EXPECT_EQ(CTRL_UP, 0x01u);
    EXPECT_EQ(CTRL_DOWN, 0x02u);
    EXPECT_EQ(CTRL_LEFT, 0x04u);
    EXPECT_EQ(CTRL_RIGHT, 0x08u);
    EXPECT_EQ(CTRL_FIRE, 0x10u);
    EXPECT_EQ(CTRL_BOMB, 0x20u);
    EXPECT_EQ(CTRL_ACTION7, 0x40u);
    EXPECT_EQ(CTRL_ACTION6, 0x80u);
    PlayerInput in;
    EXPECT_EQ(in.m_nBits, 0u);
    in.m_nBits = CTRL_FIRE | CTRL_LEFT;
    in.m_nX = 640;
    // IsOn gives back the matching bits, not 1: 0x14 tested against 0x30 leaves 0x10.
    EXPECT_EQ(in.IsOn(CTRL_FIRE | CTRL_BOMB), CTRL_FIRE);
    EXPECT_EQ(in.GetX(), 640);
    in.Clear();
    EXPECT_EQ(in.m_nBits | in.GetX() | in.GetY(), 0u);
}

// Each key of the default bindings, held alone, and the control bits it holds.
TEST_F(ControlSetTest, DefaultKeysGiveTheirControlBits) {
    // A row with 0 means that none of the eight queries answers. Return is such a key although
    // BIND_SELECT holds it, because no query here reads that binding.
    struct Case {
        uint8_t key;
        uint32_t bits;
    } cases[] = {
        {DIK_UP, CTRL_UP},       {DIK_W, CTRL_UP},      {DIK_DOWN, CTRL_DOWN},
        {DIK_S, CTRL_DOWN},      {DIK_LEFT, CTRL_LEFT}, {DIK_A, CTRL_LEFT},
        {DIK_RIGHT, CTRL_RIGHT}, {DIK_D, CTRL_RIGHT},   {DIK_SPACE, CTRL_FIRE},
        {DIK_LSHIFT, CTRL_BOMB}, {DIK_RSHIFT, 0},       {DIK_E, CTRL_ACTION6},
        {DIK_Q, CTRL_ACTION7},   {DIK_RETURN, 0},       {DIK_NUMPAD8, 0},
    };
    for (const Case& c : cases) {
        Down(c.key);
        Frame();
        EXPECT_EQ(HeldBits(set), c.bits) << "key " << int(c.key);
        // The key goes up before the next row, so rows do not add up. The right Shift row also
        // shows that the left Shift release of the row before has gone two frames later.
        Up(c.key);
        Frame();
        EXPECT_EQ(ReleasedBits(set), c.bits) << "key " << int(c.key);
        EXPECT_EQ(HeldBits(set), 0u);
    }
}

// Each pad input of the default bindings, alone, and the control bits it holds.
TEST_F(ControlSetTest, DefaultPadInputsGiveTheirControlBits) {
    // The hat angle is in hundredths of a degree clockwise from up, so 13500 is down and right
    // together and 0 is up, not centred. An axis counts from 1000 on; 999 is still rest, and
    // negative y is up.
    struct Case {
        int button; // -1: none
        int pov;
        int x, y;
        uint32_t bits;
    } cases[] = {
        {3, kPovCentred, 0, 0, CTRL_FIRE},
        {1, kPovCentred, 0, 0, CTRL_BOMB},
        {2, kPovCentred, 0, 0, CTRL_ACTION6},
        {0, kPovCentred, 0, 0, CTRL_ACTION7},
        {8, kPovCentred, 0, 0, 0},
        {11, kPovCentred, 0, 0, 0},
        {-1, 0, 0, 0, CTRL_UP},
        {-1, 27000, 0, 0, CTRL_LEFT},
        {-1, 13500, 0, 0, CTRL_DOWN | CTRL_RIGHT},
        {-1, kPovCentred, 1000, 0, CTRL_RIGHT},
        {-1, kPovCentred, 0, -1000, CTRL_UP},
        {-1, kPovCentred, 999, 999, 0},
    };
    sys.Pads().Plug(1);
    StartPads();
    for (const Case& c : cases) {
        ControllerState s;
        if (c.button >= 0) s.buttons[c.button] = 0x80;
        s.pov = c.pov;
        s.x = c.x;
        s.y = c.y;
        sys.Pads().SetState(1, s);
        Frame();
        EXPECT_EQ(HeldBits(set), c.bits) << "button " << c.button << " pov " << c.pov;
        sys.Pads().SetState(1, ControllerState{});
        Frame();
        EXPECT_EQ(ReleasedBits(set), c.bits) << "button " << c.button << " pov " << c.pov;
    }
}

TEST_F(ControlSetTest, EachInputOfAnActionCountsOnItsOwn) {
    Down(DIK_W);
    Frame();
    EXPECT_EQ(set.IsUpHeld(), 1); // only W

    // Held and released are worked out per input and then joined, so both can be 1 in the same
    // frame. Code that takes released to mean no longer held would be wrong here.
    Down(DIK_UP);
    Frame();
    Up(DIK_W);
    Frame();
    EXPECT_EQ(set.IsUpHeld(), 1);     // the arrow still holds it
    EXPECT_EQ(set.IsUpReleased(), 1); // while W was just released

    Down(DIK_A);
    Down(DIK_S);
    Down(DIK_D);
    Frame();
    Up(DIK_A);
    Up(DIK_S);
    Up(DIK_D);
    Frame();
    // Up is missing from the mask: its arrow is still down and the release of W belongs to an
    // earlier frame.
    EXPECT_EQ(ReleasedBits(set), CTRL_LEFT | CTRL_DOWN | CTRL_RIGHT);
}

TEST_F(ControlSetTest, WithoutAControllerThePadTermsAreZero) {
    StartPads(); // nothing plugged in
    Frame();
    EXPECT_EQ(HeldBits(set), 0u);
    EXPECT_EQ(ReleasedBits(set), 0u);
    EXPECT_EQ(input.m_JoyBits[0] | input.m_JoyBits[1], 0);
}

TEST_F(ControlSetTest, SetBoundToTheSecondPadReadsOnlyIt) {
    ControlSet second;
    second.Attach(&input);
    // m_nJoystick counts from 0 while the backend numbers its pads from 1, so 1 here is the pad
    // plugged in as 2.
    for (int i = 0; i < ControlSet::BIND_UP2; ++i) second.m_Bindings[i].m_nJoystick = 1;
    second.m_Bindings[ControlSet::BIND_UP].m_nKey = DIK_W;
    ControllerState left;
    left.pov = 27000;
    sys.Pads().Plug(1);
    sys.Pads().Plug(2, left);
    StartPads();
    Frame();
    EXPECT_EQ(second.IsLeftHeld(), 1);
    EXPECT_EQ(set.IsLeftHeld(), 0);
    // The keyboard still works for a set bound to the second pad.
    Down(DIK_W);
    Frame();
    EXPECT_EQ(second.IsUpHeld(), 1);
}

// The default bindings are there from construction, but without a manager the queries have no
// input to read and answer 0.
TEST(ControlSet, UnattachedSetAnswersZero) {
    ControlSet set;
    EXPECT_EQ(HeldBits(set) | ReleasedBits(set), 0u);
    EXPECT_EQ(set.m_Bindings[ControlSet::BIND_SELECT].m_nKey, DIK_RETURN);
    EXPECT_EQ(set.m_Bindings[ControlSet::BIND_SELECT].m_nMask, 0x100);
    EXPECT_EQ(set.m_Bindings[ControlSet::BIND_SPARE].m_nKey, 0);
}

} // namespace
