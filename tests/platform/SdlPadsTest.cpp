#include "platform/sdl/SdlPads.h"
#include "platform/Controllers.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

TEST(SdlPads, AxesScaleAndSaturateNearTheEnds) {
    struct Case {
        int raw, scaled;
    } cases[] = {
        {0, 0},          {15564, 499},   {31128, 999}, // just short of the saturation zone
        {31129, 1000},                                 // 95% of full scale reads as fully pushed
        {32767, 1000},   {-31128, -999}, {-31129, -1000},
        {-32768, -1000}, // SDL's range is one longer on the negative side
    };
    for (const Case& c : cases) EXPECT_EQ(sdl::AxisFromSdl(c.raw), c.scaled) << c.raw;
}

TEST(SdlPads, HatBitsGiveTheEightDirections) {
    enum { U = 1, R = 2, D = 4, L = 8 };
    struct Case {
        int bits, pov;
    } cases[] = {
        {0, kPovCentred},     {U, 0},
        {U | R, 4500},        {R, 9000},
        {D | R, 13500},       {D, 18000},
        {D | L, 22500},       {L, 27000},
        {U | L, 31500},       {U | D, kPovCentred},
        {L | R, kPovCentred}, {U | D | L, 27000}, // up and down cancel, left stays
    };
    for (const Case& c : cases) EXPECT_EQ(sdl::PovFromHat(c.bits), c.pov) << c.bits;
}

TEST(SdlPads, GameButtonsFollowTheUsualPadLayout) {
    // SDL_GameControllerButton numbers: A 0, B 1, X 2, Y 3, Back 4, Guide 5, Start 6,
    // left stick 7, right stick 8, left shoulder 9, right shoulder 10, Misc 15; invalid -1.
    const int expected[kControllerButtons] = {0, 1, 2, 3, 9, 10, 4, 6, 7, 8, 5, 15};
    for (int i = 0; i < kControllerButtons; ++i)
        EXPECT_EQ(sdl::ControllerButtonFor(i), expected[i]) << "button " << i;
    EXPECT_EQ(sdl::ControllerButtonFor(12), -1);
    EXPECT_EQ(sdl::ControllerButtonFor(-1), -1);
}

} // namespace
