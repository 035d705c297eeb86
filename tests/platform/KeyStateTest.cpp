/*
 * Feeds events to a KeyState and reads back its table of one byte per key position, 0x80 for down
 * and 0 for up. Observe changes the table, Read copies it out, and a Focus event decides whether
 * Read delivers anything.
 */
#include "platform/KeyState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace plat;

std::vector<uint8_t> Read(const KeyState& keys) {
    // The filler is neither 0 nor 0x80, so a position that Read left unwritten would show.
    std::vector<uint8_t> out(kKeyPositions, 0x55);
    EXPECT_TRUE(keys.Read(out.data()));
    return out;
}

TEST(KeyState, FollowsEveryKeyEvent) {
    KeyState keys;
    keys.Observe(Key{'A', DIK_A, true, false, false});
    keys.Observe(Key{0x12, DIK_LMENU, true, false, true}); // Alt: the game's input ignores it
    keys.Observe(Key{0x26, DIK_UP, true, true, false});
    // Position DIK_NONE must stay 0, or keys without a position would show up as a held key.
    keys.Observe(Key{0, DIK_NONE, true, false, false}); // a key without position
    auto state = Read(keys);
    EXPECT_EQ(state[DIK_A], 0x80);
    EXPECT_EQ(state[DIK_LMENU], 0x80);
    EXPECT_EQ(state[DIK_UP], 0x80);
    EXPECT_EQ(state[DIK_NONE], 0);
    EXPECT_EQ(state[DIK_SPACE], 0);

    keys.Observe(Key{'A', DIK_A, false, false, false});
    keys.Observe(Key{0x12, DIK_LMENU, false, false, true});
    // A typed space must not press DIK_SPACE; only Key events move keys.
    keys.Observe(Char{' '}); // not a key event
    state = Read(keys);
    EXPECT_EQ(state[DIK_A], 0);
    EXPECT_EQ(state[DIK_LMENU], 0);
    EXPECT_EQ(state[DIK_UP], 0x80);
    EXPECT_EQ(state[DIK_SPACE], 0);
}

TEST(KeyState, WindowWithoutFocusReadsNothingAndReleasesEverything) {
    KeyState keys;
    keys.Observe(Key{' ', DIK_SPACE, true, false, false});
    keys.Observe(Focus{false});
    std::vector<uint8_t> out(kKeyPositions, 0x55);
    EXPECT_FALSE(keys.Read(out.data()));
    EXPECT_EQ(out[DIK_SPACE], 0x55); // nothing copied
    keys.Observe(Focus{true});
    EXPECT_EQ(Read(keys)[DIK_SPACE], 0); // the key went up while the window was away
}

} // namespace
