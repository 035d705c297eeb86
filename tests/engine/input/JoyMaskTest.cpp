#include "engine/input/JoyMask.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

plat::ControllerState State(int x, int y, int pov, std::initializer_list<int> buttons = {}) {
    plat::ControllerState s;
    s.x = x;
    s.y = y;
    s.pov = pov;
    for (int b : buttons) s.buttons[b] = 0x80;
    return s;
}

TEST(JoyMask, FoldsButtonsHatAndAxesIntoOneMask) {
    constexpr int C = plat::kPovCentred;
    struct Case {
        plat::ControllerState state;
        int mask;
    } cases[] = {
        {State(0, 0, C), 0},
        {State(0, 0, 4500), 0x9000}, // up and right
        {State(0, 0, 1000), 0},      // not one of the eight hat values
        {State(0, 0, 0), JOY_UP},
        {State(0, 0, 9000), JOY_RIGHT},
        {State(0, 0, 13500), JOY_DOWN | JOY_RIGHT},
        {State(0, 0, 18000), JOY_DOWN},
        {State(0, 0, 22500), JOY_DOWN | JOY_LEFT},
        {State(0, 0, 27000), JOY_LEFT},
        {State(0, 0, 31500), JOY_UP | JOY_LEFT},
        {State(0, 0, 36000), 0},
        {State(999, 0, C), 0}, // only the very end of the axis counts
        {State(1000, 0, C), JOY_RIGHT},
        {State(-1000, 0, C), JOY_LEFT},
        {State(0, -1000, C), JOY_UP},
        {State(0, 1000, C), JOY_DOWN},
        {State(0, -999, C), 0},
        {State(0, 0, C, {0, 3}), 0x009},
        {State(0, 0, C, {11}), 0x800},
        {State(1000, 0, 27000, {1}), JOY_RIGHT | JOY_LEFT | 0x002}, // nothing cancels here
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoyMaskOf(c.state), c.mask)
            << "x " << c.state.x << " y " << c.state.y << " pov " << c.state.pov;

    plat::ControllerState low = State(0, 0, C);
    low.buttons[2] = 0x7F; // a button counts only by the high bit of its byte
    EXPECT_EQ(JoyMaskOf(low), 0);
}

} // namespace
