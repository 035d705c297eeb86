// The fixture itself: key and character messages reach the controls through the framework's
// Input in the frame they are delivered, as the window procedure feeds it in the game.
#include "engine/input/Input.h"
#include "platform/VirtualKeys.h"
#include "tests/gui/GuiFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace guitest;

// Records, in each Process, the typed codes it takes from the queue and whether Shift is held.
class KeyProbe : public Window {
public:
    int Process(float dt, Input& input, int& accept, const Vector2& origin) override {
        Window::Process(dt, input, accept, origin);
        int code = 0;
        while (input.PopChar(&code)) codes.push_back(code);
        shiftHeld.push_back(input.m_KeyHeld[KEY_SHIFT]);
        return 1;
    }
    std::vector<int> codes;
    std::vector<int> shiftHeld;
};

TEST(GuiFixture, KeysAndCharactersReachTheControlsInTheirFrame) {
    GuiHarness gui;
    KeyProbe* probe = gui.Add(std::make_unique<KeyProbe>());
    gui.RunFrame({KeyDown(plat::VK_SHIFT), Char('a'), Char('B'), KeyDown(plat::VK_LEFT)});
    gui.RunFrame(); // the queue was emptied at the end of the frame; Shift is still held
    gui.RunFrame({KeyUp(plat::VK_SHIFT)});
    EXPECT_EQ(probe->codes, (std::vector<int>{'a', 'B', CHAR_LEFT}));
    EXPECT_EQ(probe->shiftHeld, (std::vector<int>{1, 1, 0}));
}

TEST(GuiFixture, MouseRecordsLastOneFrame) {
    GuiHarness gui;
    gui.RunFrame({Press(10, 10)});
    EXPECT_EQ(gui.GetInput().m_LButtonDown.flag, 0); // consumed by the end of the frame
    EXPECT_EQ(gui.RunFrame(), Events{});
}

} // namespace
