#include "platform/sdl/SdlKeys.h"
#include "platform/ScanCodes.h"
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

// The key positions the game's bindings use, and a sample of the rest of the set-1 table.
TEST(SdlKeys, ScancodesGiveTheirKeyPositions) {
    using namespace plat;
    struct Case {
        int scancode;
        uint8_t position;
    } cases[] = {
        // The thirteen positions the key bindings read.
        {82, DIK_UP},          // 0xC8
        {81, DIK_DOWN},        // 0xD0
        {80, DIK_LEFT},        // 0xCB
        {79, DIK_RIGHT},       // 0xCD
        {26, DIK_W},           // 0x11
        {22, DIK_S},           // 0x1F
        {kA, DIK_A},           // 0x1E
        {7, DIK_D},            // 0x20
        {kSpace, DIK_SPACE},   // 0x39
        {kLShift, DIK_LSHIFT}, // 0x2A
        {8, DIK_E},            // 0x12
        {kQ, DIK_Q},           // 0x10
        {kReturn, DIK_RETURN}, // 0x1C
        // Positions follow the key, not the layout or Num Lock.
        {kEscape, 0x01},
        {k1, 0x02},
        {k0, 0x0B},
        {kMinus, 0x0C},
        {kBackspace, 0x0E},
        {kZ, 0x2C},
        {kRShift, 0x36},
        {kLCtrl, 0x1D},
        {kLAlt, 0x38},
        {kF1, 0x3B},
        {kF12, 0x58},
        {kKpMultiply, 0x37},
        {kKp4, 0x4B},
        {kKp5, 0x4C},
        {kKp0, 0x52},
        {kKpPeriod, 0x53},
        {kKpPlus, 0x4E},
        {kKpEnter, 0x9C},
        {228, 0x9D}, // right Ctrl
        {230, 0xB8}, // right Alt
        {84, 0xB5},  // keypad divide
        {70, 0xB7},  // Print Screen
        {72, 0xC5},  // Pause
        {74, 0xC7},  // Home
        {75, 0xC9},  // Page Up
        {77, 0xCF},  // End
        {78, 0xD1},  // Page Down
        {73, 0xD2},  // Insert
        {kDelete, 0xD3},
        {kLGui, 0xDB},
        {231, 0xDC}, // right GUI
        {101, 0xDD}, // Application
        {100, 0x56}, // the ISO key beside left Shift
        {kF13, DIK_NONE},
        {0, DIK_NONE},
        {-1, DIK_NONE},
        {100000, DIK_NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::KeyPositionFromScancode(c.scancode), c.position)
            << "scancode " << c.scancode;
}

} // namespace
