#include "engine/input/Input.h"
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Indexes(uint32_t vk) {
    const KeyIndexes k = KeyIndexesOf(vk);
    return std::vector<int>(k.index, k.index + k.count);
}

// Virtual-key code -> every engine index it sets, row by row of the index table.
TEST(KeyTable, VirtualKeysSetTheirIndexes) {
    struct Case {
        uint32_t vk;
        std::vector<int> indexes;
    } cases[] = {
        // The keypad group: punctuation, arrows, Return, and the keys that stand for 0..9 * #.
        {189, {0}},
        {187, {1}},
        {219, {2}},
        {221, {3}},
        {186, {4}},
        {222, {5}},
        {38, {48, 6}},  // Up: its run index and the group
        {40, {50, 7}},  // Down
        {37, {47, 8}},  // Left
        {39, {49, 9}},  // Right
        {13, {31, 10}}, // Return: index 31 and KEY_PAD_SELECT
        {'X', {132, 11}},
        {96, {61, 11}}, // X, numpad 0
        {'1', {12}},
        {97, {62, 12}},
        {'2', {13}},
        {98, {63, 13}},
        {'3', {14}},
        {99, {64, 14}},
        {'Q', {125, 15}},
        {100, {65, 15}}, // numpad 4: its own index and the group, not 42
        {'W', {131, 16}},
        {101, {66, 16}},
        {'E', {113, 17}},
        {102, {67, 17}},
        {'A', {109, 18}},
        {103, {68, 18}},
        {'S', {127, 19}},
        {104, {69, 19}},
        {'D', {112, 20}},
        {105, {70, 20}},
        {'Z', {134, 21}},
        {106, {71, 21}}, // numpad multiply
        {'C', {111, 22}},
        // The runs that follow the virtual-key codes.
        {1, {24}},
        {4, {27}},
        {8, {28}},
        {9, {29}},
        {12, {30}},
        {16, {32}},
        {17, {33}},
        {18, {34}},
        {19, {35}},
        {20, {36}},
        {27, {37}},
        {28, {38}},
        {31, {41}},
        {32, {42}},
        {33, {43}},
        {34, {44}},
        {35, {45}},
        {36, {46}},
        {41, {51}},
        {45, {55}},
        {46, {56}},
        {47, {57}},
        {91, {58}},
        {92, {59}},
        {93, {60}},
        {107, {72}},
        {108, {73}},
        {109, {74}},
        {110, {75}},
        {111, {76}},
        {112, {77}},
        {135, {100}}, // F1, F24
        {144, {101}},
        {145, {102}},
        {160, {103}},
        {165, {108}},
        {'B', {110}},
        {'Y', {133}}, // letters: VK + 44
        // Keys that only type characters (or nothing at all) set no index.
        {0, {}},
        {5, {}},
        {'0', {}},
        {'4', {}},
        {'9', {}},
        {188, {}},
        {190, {}},
        {191, {}},
        {192, {}},
        {220, {}},
        {226, {}},
        {136, {}},
        {255, {}},
        {256, {}},
        {0xFFFFFFFF, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Indexes(c.vk), c.indexes) << "VK " << c.vk;
}

TEST(KeyTable, EditingKeysQueueTheirCodes) {
    using namespace plat;
    struct Case {
        uint32_t vk;
        int code;
    } cases[] = {
        {VK_DELETE, CHAR_DELETE},
        {VK_BACK, CHAR_BACKSPACE},
        {VK_END, CHAR_END},
        {VK_HOME, CHAR_HOME},
        {VK_LEFT, CHAR_LEFT},
        {VK_UP, CHAR_UP},
        {VK_RIGHT, CHAR_RIGHT},
        {VK_DOWN, CHAR_DOWN},
        {VK_RETURN, 0},
        {VK_TAB, 0},
        {VK_ESCAPE, 0},
        {VK_INSERT, 0},
        {'A', 0},
    };
    for (const Case& c : cases) EXPECT_EQ(EditingCodeOf(c.vk), c.code) << "VK " << c.vk;
    EXPECT_EQ(CHAR_DELETE, 10000);
    EXPECT_EQ(CHAR_DOWN, 10007);
}

} // namespace
