#include "platform/sdl/SdlKeys.h"
#include "platform/ScanCodes.h"
#include "platform/VirtualKeys.h"
#include "tests/support/EventText.h"

#include <gtest/gtest.h>

#include <vector>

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

namespace {

using namespace plat;

// SDL_Keymod bits.
enum Mod : unsigned { kShift = 0x1, kCtrl = 0x40, kRCtrl = 0x80, kAlt = 0x100, kAltGr = 0x200 };
constexpr int kC = 6, kV = 25, kX = 27;

// The events of one key event, as test::Describe writes them, and whether text is dropped.
std::string Describe(const sdl::KeyTranslation& out) {
    std::string text = test::Describe(std::vector<Event>(out.events, out.events + out.count));
    if (out.dropText) text += " (drop text)";
    return text;
}

TEST(SdlKeys, KeyEventsBecomeGameKeysAndControlCodes) {
    struct Case {
        sdl::KeyEvent event;
        std::string events;
    } cases[] = {
        {{true, kQ, 'q', 0, false}, "key down 81 16"},
        {{true, kQ, 'q', kShift, true}, "key down 81 16 repeat"},
        {{false, kQ, 'q', 0, false}, "key up 81 16"},
        // Ctrl with a letter types its control code, the letter as the layout has it.
        {{true, kC, 'c', kCtrl, false}, "key down 67 46, char 3"},
        {{true, kV, 'v', kRCtrl, false}, "key down 86 47, char 22"},
        {{true, kX, 'x', kCtrl | kShift, false}, "key down 88 45, char 24"},
        {{true, kQ, 'a', kCtrl, false}, "key down 65 16, char 1"}, // AZERTY: A sits on Q
        {{false, kC, 'c', kCtrl, false}, "key up 67 46"},
        {{true, k1, '1', kCtrl, false}, "key down 49 2"},
        // Return (main and keypad) is VK_RETURN and types nothing of its own.
        {{true, kReturn, '\r', 0, false}, "key down 13 28"},
        {{true, kKpEnter, 0, 0, false}, "key down 13 156"},
        {{true, kBackspace, 8, 0, true}, "key down 8 14 repeat"},
        // Keypad operators: their text is dropped.
        {{true, kKpPlus, '+', 0x1000, false}, "key down 107 78 (drop text)"},
        {{true, kKpMultiply, '*', 0, false}, "key down 106 55 (drop text)"},
        {{true, kKp4, '4', 0x1000, false}, "key down 100 75"},
        {{true, kKp4, 0, 0, false}, "key down 37 75"}, // Num Lock off: the Left arrow
        // Alt and keys pressed with it are the system's: the game's key input ignores them.
        {{true, kLAlt, 0, kAlt, false}, "key down 18 56 alt (drop text)"},
        {{false, kLAlt, 0, 0, false}, "key up 18 56 alt"},
        {{true, kQ, 'q', kAlt, false}, "key down 81 16 alt (drop text)"},
        {{true, kC, 'c', kAlt | kCtrl, false}, "key down 67 46 alt (drop text)"},
        {{true, kQ, 'q', kAltGr, false}, "key down 81 16 alt"}, // AltGr's character is typed
        {{false, kQ, 'q', kAlt, false}, "key up 81 16"},
        {{false, kLCtrl, 0, kAlt, false}, "key up 17 29"}, // Ctrl never stays held
        // A key with a virtual-key code but no position, and one with neither.
        {{true, kF13, 0, 0, false}, "key down 124 0"},
        {{true, 258, 0, 0, false}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(sdl::TranslateKeyEvent(c.event)), c.events)
            << "scancode " << c.event.scancode << " mod " << c.event.modifiers;
}

} // namespace
