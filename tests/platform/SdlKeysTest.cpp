#include "platform/sdl/SdlKeys.h"
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

// SDL scancodes are USB HID usage numbers; keycodes of letters are their lower-case ASCII.
enum Scan {
    kA = 4,
    kQ = 20,
    kZ = 29,
    k1 = 30,
    k0 = 39,
    kReturn = 40,
    kEscape = 41,
    kBackspace = 42,
    kSpace = 44,
    kMinus = 45,
    kF1 = 58,
    kF12 = 69,
    kDelete = 76,
    kRight = 79,
    kLeft = 80,
    kKpMultiply = 85,
    kKpPlus = 87,
    kKpEnter = 88,
    kKp1 = 89,
    kKp4 = 92,
    kKp5 = 93,
    kKp0 = 98,
    kKpPeriod = 99,
    kF13 = 104,
    kF24 = 115,
    kLCtrl = 224,
    kLShift = 225,
    kLAlt = 226,
    kRShift = 229,
    kLGui = 227,
};

TEST(SdlKeys, TranslateToVirtualKeys) {
    using namespace plat;
    struct Case {
        int scancode, keycode;
        bool numLock;
        uint32_t vk;
    } cases[] = {
        {kQ, 'q', false, 'Q'},
        {kA, 'q', false, 'Q'},        // AZERTY: the layout's letter
        {kZ, 0x40000000, false, 'Z'}, // no letter on the key: its position
        {k1, '1', false, '1'},
        {k0, '0', false, '0'},
        {kReturn, '\r', false, VK_RETURN},
        {kKpEnter, 0, false, VK_RETURN},
        {kEscape, 27, false, VK_ESCAPE},
        {kBackspace, 8, false, VK_BACK},
        {kSpace, ' ', false, VK_SPACE},
        {kMinus, '-', false, VK_OEM_MINUS},
        {kF1, 0, false, VK_F1},
        {kF12, 0, false, VK_F1 + 11},
        {kF13, 0, false, VK_F1 + 12},
        {kF24, 0, false, VK_F1 + 23},
        {kDelete, 0, false, VK_DELETE},
        {kLeft, 0, false, VK_LEFT},
        {kRight, 0, false, VK_RIGHT},
        {kKp4, 0, true, VK_NUMPAD0 + 4},
        {kKp4, 0, false, VK_LEFT},
        {kKp1, 0, false, VK_END},
        {kKp5, 0, false, VK_CLEAR},
        {kKp0, 0, true, VK_NUMPAD0},
        {kKp0, 0, false, VK_INSERT},
        {kKpPeriod, 0, true, VK_DECIMAL},
        {kKpPeriod, 0, false, VK_DELETE},
        {kKpMultiply, 0, false, VK_MULTIPLY},
        {kKpPlus, 0, true, VK_ADD},
        {kLShift, 0, false, VK_SHIFT},
        {kRShift, 0, false, VK_SHIFT},
        {kLCtrl, 0, false, VK_CONTROL},
        {kLAlt, 0, false, VK_MENU},
        {kLGui, 0, false, VK_LWIN},
        {0, 0, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::VirtualKeyFromSdl(c.scancode, c.keycode, c.numLock), c.vk)
            << "scancode " << c.scancode;
}

TEST(SdlKeys, OnlyKeypadOperatorsDropTheirText) {
    EXPECT_TRUE(plat::sdl::IsKeypadOperator(kKpPlus));
    EXPECT_TRUE(plat::sdl::IsKeypadOperator(kKpPeriod));
    EXPECT_FALSE(plat::sdl::IsKeypadOperator(kKp1));
    EXPECT_FALSE(plat::sdl::IsKeypadOperator(kMinus));
}

TEST(SdlKeys, TextBecomesGameBytes) {
    using plat::sdl::GameBytesFromUtf8;
    EXPECT_EQ(GameBytesFromUtf8("Ab ~"), "Ab ~");
    EXPECT_EQ(GameBytesFromUtf8("\xC3\xA9"), "");           // é: not in the code page
    EXPECT_EQ(GameBytesFromUtf8("\xE0\xB8\x81"), "\xA1");   // Thai ko kai: TIS-620 0xA1
    EXPECT_EQ(GameBytesFromUtf8("\xF0\x9F\x98\x80x"), "x"); // emoji dropped
    EXPECT_EQ(GameBytesFromUtf8("a\x80"
                                "b\xE0\xB8"),
              "ab");                          // broken sequences dropped
    EXPECT_EQ(GameBytesFromUtf8("\t\n"), ""); // control characters dropped
}

} // namespace
