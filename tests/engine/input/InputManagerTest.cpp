/*
 * Pushes scripted key, focus and controller changes into a headless backend, runs an update and
 * compares the key and button queries with the state that update should leave. The fixture creates
 * the manager and its keyboard before each test; controllers start only where a test calls
 * CreateJoysticks. A released answer depends on two successive updates, so the number and order of
 * Frame calls matter in every sequence below.
 */
#include "engine/input/InputManager.h"
#include "engine/input/JoyMask.h"
#include "platform/VirtualKeys.h"
#include "tests/support/Headless.h"
#include "tests/support/InputFrames.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Create has to come before CreateKeyboard, which fails on a manager that was not created.
        // A failed ASSERT here also keeps the test body from running.
        ASSERT_EQ(input.Create(), InputManager::kOk);
        ASSERT_EQ(input.CreateKeyboard(0), InputManager::kOk);
    }
    void Frame() { test::InputFrame(sys, input); }

    // Members are initialised in declaration order, so the backend is installed before the manager
    // is constructed.
    HeadlessBackend& sys = test::InstallHeadless();
    InputManager input;
};

TEST_F(InputManagerTest, KeyIsReleasedForExactlyOneUpdate) {
    sys.PushKeyDown(VK_SPACE, DIK_SPACE);
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 1);
    EXPECT_EQ(input.IsKeyReleased(DIK_SPACE), 0);
    sys.PushKeyDown(VK_SPACE, DIK_SPACE, true); // auto-repeat changes nothing
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 1);
    EXPECT_EQ(input.IsKeyReleased(DIK_SPACE), 0);
    sys.PushKeyUp(VK_SPACE, DIK_SPACE);
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 0);
    EXPECT_EQ(input.IsKeyReleased(DIK_SPACE), 1);
    // Both this update and the one before it found the key up, so the release is no longer
    // reported.
    Frame();
    EXPECT_EQ(input.IsKeyReleased(DIK_SPACE), 0);
}

TEST_F(InputManagerTest, PressAndReleaseBetweenTwoUpdatesIsNotSeen) {
    // The keyboard is read as it is at the update, like a polled device.
    sys.PushKeyDown(VK_SPACE, DIK_SPACE);
    sys.PushKeyUp(VK_SPACE, DIK_SPACE);
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 0);
    EXPECT_EQ(input.IsKeyReleased(DIK_SPACE), 0);
}

TEST_F(InputManagerTest, SystemKeysArePolledToo) {
    sys.Push(plat::Key{VK_MENU, DIK_LMENU, true, false, true});
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_LMENU), 1);
}

TEST_F(InputManagerTest, InactiveWindowKeepsThePreviousState) {
    sys.PushKeyDown(VK_LEFT, DIK_LEFT);
    Frame();
    sys.Push(plat::Focus{false});
    // TakeEvents handles the focus change without touching the manager, so the next line can call
    // UpdateKeyboard itself and check its result, which Frame does not return.
    test::TakeEvents(sys);
    EXPECT_EQ(input.UpdateKeyboard(), InputManager::kFailed);
    EXPECT_EQ(input.IsKeyDown(DIK_LEFT), 1);
    sys.Push(plat::Focus{true});
    Frame();
    // No key-up was pushed. The state kept from before the focus loss serves as the previous one,
    // so this first update counts as the release.
    EXPECT_EQ(input.IsKeyDown(DIK_LEFT), 0); // released while away
    EXPECT_EQ(input.IsKeyReleased(DIK_LEFT), 1);
}

TEST_F(InputManagerTest, QueriesOutsideTheirRangeAnswerZero) {
    sys.PushKeyDown(VK_SPACE, DIK_SPACE);
    Frame();
    EXPECT_EQ(input.IsKeyDown(-1), 0);
    // Valid key indexes end at 255 and valid controller slots are 0 and 1, so these queries sit
    // just outside or well beyond the limits.
    EXPECT_EQ(input.IsKeyDown(256), 0);
    EXPECT_EQ(input.IsKeyReleased(1000), 0);
    EXPECT_EQ(input.IsJoyDown(2, 0xFFFF), 0);
    EXPECT_EQ(input.IsJoyReleased(-1, 0xFFFF), 0);
    EXPECT_EQ(input.UpdateJoystick(0), InputManager::kFailed); // controllers not started
    EXPECT_EQ(input.UpdateJoystick(2), InputManager::kFailed);
    input.Release();
    EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 0);
    EXPECT_EQ(input.UpdateKeyboard(), InputManager::kFailed);
}

TEST_F(InputManagerTest, NothingBeforeCreate) {
    InputManager fresh;
    EXPECT_EQ(fresh.CreateKeyboard(0), InputManager::kFailed);
    EXPECT_EQ(fresh.CreateJoysticks(), InputManager::kFailed);
    EXPECT_EQ(fresh.UpdateKeyboard(), InputManager::kFailed);
}

TEST_F(InputManagerTest, ControllersGiveMasksWithThePreviousUpdateKept) {
    ControllerState hat;
    // A hat at 27000 reads as left, and button 3 becomes bit 1 << 3, which is 0x08.
    hat.pov = 27000;
    hat.buttons[3] = 0x80;
    sys.Pads().Plug(10, hat);
    ASSERT_EQ(input.CreateJoysticks(), InputManager::kOk);
    EXPECT_EQ(input.m_nJoysticks, 1);
    EXPECT_EQ(input.IsJoyDown(0, JOY_LEFT), 1); // read once by CreateJoysticks
    EXPECT_EQ(input.IsJoyDown(0, 0x08), 1);
    EXPECT_EQ(input.IsJoyDown(1, 0xFFFF), 0);

    sys.Pads().SetState(10, ControllerState{});
    Frame();
    EXPECT_EQ(input.IsJoyDown(0, JOY_LEFT | 0x08), 0);
    EXPECT_EQ(input.IsJoyReleased(0, JOY_LEFT), 1);
    // One matching bit is enough: right was never down, yet the combined mask answers 1 because
    // left was released.
    EXPECT_EQ(input.IsJoyReleased(0, JOY_LEFT | JOY_RIGHT), 1);
    Frame();
    EXPECT_EQ(input.IsJoyReleased(0, JOY_LEFT), 0);

    // A second pad plugged in while playing gets slot 1.
    ControllerState stick;
    stick.y = -1000;
    sys.Pads().Plug(11, stick);
    Frame();
    EXPECT_EQ(input.IsJoyDown(1, JOY_UP), 1);
    EXPECT_EQ(input.UpdateJoystick(1), InputManager::kOk);
}

TEST_F(InputManagerTest, UnpluggedPadIsReleasedNotHeldForEver) {
    ControllerState fire;
    fire.buttons[3] = 0x80;
    sys.Pads().Plug(1, fire);
    input.CreateJoysticks();
    Frame();
    EXPECT_EQ(input.IsJoyDown(0, 0x08), 1);
    sys.Pads().Unplug(1);
    Frame();
    EXPECT_EQ(input.IsJoyDown(0, 0x08), 0);
    EXPECT_EQ(input.IsJoyReleased(0, 0x08), 1);
    EXPECT_EQ(input.UpdateJoystick(0), InputManager::kFailed);
    // The failed update still moves the state on: the previous mask is now empty too, so the
    // release is not reported twice.
    EXPECT_EQ(input.IsJoyReleased(0, 0x08), 0);
}

TEST_F(InputManagerTest, OnlyTheFirstTwoPadsAreUsed) {
    ControllerState a, b, c;
    a.buttons[0] = b.buttons[1] = c.buttons[2] = 0x80;
    sys.Pads().Plug(1, a);
    sys.Pads().Plug(2, b);
    sys.Pads().Plug(3, c);
    input.CreateJoysticks();
    EXPECT_EQ(input.m_nJoysticks, 2);
    EXPECT_EQ(input.IsJoyDown(0, 0x001), 1);
    EXPECT_EQ(input.IsJoyDown(1, 0x002), 1);
    // The sum is 0 only if neither slot shows button 2, the one held on the third pad.
    EXPECT_EQ(input.IsJoyDown(0, 0x004) + input.IsJoyDown(1, 0x004), 0);
}

} // namespace
