#include "platform/KeyState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace plat;

std::vector<uint8_t> Read(const KeyState& keys) {
    std::vector<uint8_t> out(kKeyPositions, 0x55);
    EXPECT_TRUE(keys.Read(out.data()));
    return out;
}

TEST(KeyState, FollowsEveryKeyMessage) {
    KeyState keys;
    keys.Observe({WM_KEYDOWN, 'A', MakeKeyLParam(DIK_A)});
    keys.Observe({WM_SYSKEYDOWN, 0x12, MakeKeyLParam(DIK_LMENU)}); // Alt: a system key
    keys.Observe({WM_KEYDOWN, 0x26, MakeKeyLParam(DIK_UP, true)});
    keys.Observe({WM_KEYDOWN, 0, MakeKeyLParam(DIK_NONE)}); // a key without position
    auto state = Read(keys);
    EXPECT_EQ(state[DIK_A], 0x80);
    EXPECT_EQ(state[DIK_LMENU], 0x80);
    EXPECT_EQ(state[DIK_UP], 0x80);
    EXPECT_EQ(state[DIK_NONE], 0);
    EXPECT_EQ(state[DIK_SPACE], 0);

    keys.Observe({WM_KEYUP, 'A', MakeKeyLParam(DIK_A)});
    keys.Observe({WM_SYSKEYUP, 0x12, MakeKeyLParam(DIK_LMENU)});
    keys.Observe({WM_CHAR, 'a', MakeKeyLParam(DIK_SPACE)}); // not a key message
    state = Read(keys);
    EXPECT_EQ(state[DIK_A], 0);
    EXPECT_EQ(state[DIK_LMENU], 0);
    EXPECT_EQ(state[DIK_UP], 0x80);
    EXPECT_EQ(state[DIK_SPACE], 0);
}

TEST(KeyState, InactiveWindowReadsNothingAndReleasesEverything) {
    KeyState keys;
    keys.Observe({WM_KEYDOWN, ' ', MakeKeyLParam(DIK_SPACE)});
    keys.Observe({WM_ACTIVATE, WA_INACTIVE, 0});
    std::vector<uint8_t> out(kKeyPositions, 0x55);
    EXPECT_FALSE(keys.Read(out.data()));
    EXPECT_EQ(out[DIK_SPACE], 0x55); // nothing copied
    keys.Observe({WM_ACTIVATE, WA_ACTIVE, 0});
    EXPECT_EQ(Read(keys)[DIK_SPACE], 0); // the key went up while the window was away
}

} // namespace
