// The SDL controller path, driven by SDL's virtual pads.
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/VirtualPad.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace plat;
using sdl::VirtualPad;

// SDL's numbering of a known pad's controls.
enum { kLeftX = 0, kLeftY = 1 };
// These numbers differ from the positions in ControllerState::buttons: the tests below find the
// left shoulder (9) at 4, Back (4) at 6 and kMisc (15) at 11, while A and Y keep 0 and 3.
enum { kA = 0, kB = 1, kY = 3, kBack = 4, kLeftShoulder = 9, kMisc = 15 };
enum { kDpadUp = 11, kDpadDown = 12, kDpadLeft = 13, kDpadRight = 14 };

// The controllers are opened while no pad is attached, so the virtual pads that the tests create
// afterwards have to be picked up by Read.
class SdlControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Real pads on the machine would take the slots first.
        if (pads.Open() != 0) GTEST_SKIP() << "a real pad is attached";
    }
    SdlControllers pads;
    ControllerState state;
};

TEST_F(SdlControllersTest, KnownPadIsReadThroughTheFixedButtonTable) {
    VirtualPad pad(VirtualPad::Kind::KnownPad);
    ASSERT_TRUE(pad.Plugged());
    pad.SetButton(kY, true);
    pad.SetButton(kLeftShoulder, true);
    pad.SetButton(kMisc, true);
    pad.SetButton(kDpadUp, true);
    pad.SetButton(kDpadRight, true);
    pad.SetAxis(kLeftX, 32767);
    pad.SetAxis(kLeftY, -20000);
    ASSERT_TRUE(pads.Read(0, state));
    // Set are 3 for Y, 4 for the left shoulder and 11 for kMisc. The d-pad buttons appear in pov
    // only, not here.
    const uint8_t expected[kControllerButtons] = {0, 0, 0, 0x80, 0x80, 0, 0, 0, 0, 0, 0, 0x80};
    for (int i = 0; i < kControllerButtons; ++i) EXPECT_EQ(state.buttons[i], expected[i]) << i;
    // Hundredths of a degree clockwise from up: up and right together give 45 degrees.
    EXPECT_EQ(state.pov, 4500);
    EXPECT_EQ(state.x, 1000);
    // Full deflection is reached before the end of the axis, at 31129 in the raw joystick test
    // below: 20000 * 1000 / 31129 is about 642. Values beyond that stay at 1000.
    EXPECT_EQ(state.y, -642);
    EXPECT_FALSE(pads.Read(1, state));

    // Opposite d-pad directions cancel.
    pad.SetButton(kDpadRight, false);
    pad.SetButton(kDpadDown, true);
    ASSERT_TRUE(pads.Read(0, state));
    // Right was released above, so up and down are all that is held and nothing remains. Down with
    // left then gives 225 degrees.
    EXPECT_EQ(state.pov, kPovCentred);
    pad.SetButton(kDpadUp, false);
    pad.SetButton(kDpadLeft, true);
    ASSERT_TRUE(pads.Read(0, state));
    EXPECT_EQ(state.pov, 22500);
}

TEST_F(SdlControllersTest, UnknownJoystickIsReadRaw) {
    VirtualPad pad(VirtualPad::Kind::PlainJoystick);
    ASSERT_TRUE(pad.Plugged());
    pad.SetButton(0, true);
    // Without a known mapping, button numbers pass straight through: 11 stays 11, where a known
    // pad has d-pad up under that number.
    pad.SetButton(11, true);
    pad.SetHat(8); // left
    pad.SetAxis(0, -32768);
    pad.SetAxis(1, 31129);
    ASSERT_TRUE(pads.Read(0, state));
    EXPECT_EQ(state.buttons[0], 0x80);
    EXPECT_EQ(state.buttons[1], 0);
    EXPECT_EQ(state.buttons[11], 0x80);
    EXPECT_EQ(state.pov, 27000);
    EXPECT_EQ(state.x, -1000);
    EXPECT_EQ(state.y, 1000);
}

TEST_F(SdlControllersTest, PadsPluggedInAndOutArePickedUp) {
    EXPECT_FALSE(pads.Read(0, state));
    auto first = std::make_unique<VirtualPad>(VirtualPad::Kind::KnownPad);
    auto second = std::make_unique<VirtualPad>(VirtualPad::Kind::PlainJoystick);
    auto third = std::make_unique<VirtualPad>(VirtualPad::Kind::KnownPad);
    first->SetButton(kA, true);
    second->SetButton(1, true);
    third->SetButton(kBack, true);
    // Slots fill in the order of plugging in, so the third pad waits while two are taken.
    ASSERT_TRUE(pads.Read(0, state));
    EXPECT_EQ(state.buttons[0], 0x80);
    ASSERT_TRUE(pads.Read(1, state));
    EXPECT_EQ(state.buttons[1], 0x80);

    // The first pad goes: its slot empties and the waiting third pad takes it.
    first.reset();
    ASSERT_TRUE(pads.Read(0, state));
    EXPECT_EQ(state.buttons[6], 0x80); // Back of the third pad
    ASSERT_TRUE(pads.Read(1, state));
    EXPECT_EQ(state.buttons[1], 0x80); // the second keeps its slot

    second.reset();
    third.reset();
    EXPECT_FALSE(pads.Read(0, state));
    EXPECT_FALSE(pads.Read(1, state));
    // There are two slots, and an index beyond them reads as no pad.
    EXPECT_FALSE(pads.Read(2, state));

    pads.Close();
    // Plugged in while closed, this pad is ignored by Read; Open then finds it and returns 1, the
    // number of pads it opened.
    VirtualPad late(VirtualPad::Kind::KnownPad);
    EXPECT_FALSE(pads.Read(0, state)); // closed: no pads until opened again
    EXPECT_EQ(pads.Open(), 1);
}

} // namespace
