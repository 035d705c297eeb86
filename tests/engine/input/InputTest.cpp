/*
 * Checks how Input turns key messages into held and released indexes and a character queue, and
 * what of this outlives a frame. The first tests call an Input object directly. The last one
 * scripts messages for the whole main loop, where a scene copies the input state at each process
 * call and the test compares the copies after RunGame returns. Messages pushed before an idle step
 * are seen together by the frame that follows them.
 */
#include "engine/input/Input.h"
#include "engine/app/Application.h"
#include "engine/app/MainLoop.h"
#include "platform/VirtualKeys.h"
#include "tests/support/Headless.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lists the held indexes in ascending order, so expected lists are sorted whatever the order of
// the key presses.
std::vector<int> Held(const Input& in) {
    std::vector<int> out;
    for (int i = 0; i < Input::kKeyCount; ++i)
        if (in.m_KeyHeld[i]) out.push_back(i);
    return out;
}

// Empties the queue while reading it, so a second call on the same Input returns nothing new.
std::vector<int> Chars(Input& in) {
    std::vector<int> out;
    int c = 0;
    while (in.PopChar(&c)) out.push_back(c);
    return out;
}

TEST(Input, KeysSetTheirIndexesAndQueueOnlyEditingCodes) {
    using namespace plat;
    Input in;
    in.OnKeyDown('Q');
    EXPECT_EQ(Held(in), (std::vector<int>{15, 125}));
    in.OnKeyUp('Q');

    in.OnKeyDown(VK_NUMPAD0 + 4);
    // Index 15 is shared by Q and numpad 4. Q was released first, so 15 can only come from the
    // numpad key here.
    EXPECT_EQ(Held(in), (std::vector<int>{15, 65}));
    in.OnKeyUp(VK_NUMPAD0 + 4);

    in.OnKeyDown(VK_RETURN);
    EXPECT_EQ(Held(in), (std::vector<int>{10, 31}));
    in.OnKeyUp(VK_RETURN);
    EXPECT_TRUE(Held(in).empty());
    EXPECT_EQ(in.m_KeyReleased[KEY_PAD_SELECT], 1);
    EXPECT_EQ(in.m_KeyReleased[31], 1);

    in.OnKeyDown(VK_LEFT);
    EXPECT_EQ(Held(in), (std::vector<int>{8, 47}));
    in.OnKeyDown(VK_BACK);
    in.OnKeyDown(VK_BACK); // a repeat queues again
    // VK_F1 + 23 is code 135, or F24, the last function key, which sets index 100.
    in.OnKeyDown(VK_F1 + 23);
    in.OnKeyDown(VK_LWIN);
    EXPECT_EQ(Held(in), (std::vector<int>{8, 28, 47, 58, 100}));
    // Only the editing keys queued anything: no character for Q, numpad 4 or Return here.
    EXPECT_EQ(Chars(in), (std::vector<int>{CHAR_LEFT, CHAR_BACKSPACE, CHAR_BACKSPACE}));
}

TEST(Input, QueueAndIndexBounds) {
    Input in;
    EXPECT_EQ(in.PopChar(nullptr), 0);
    in.PushChar('a');
    in.PushChar(CHAR_HOME);
    EXPECT_EQ(in.PopChar(nullptr), 1); // dropped unread
    int c = 0;
    EXPECT_EQ(in.PopChar(&c), 1);
    EXPECT_EQ(c, CHAR_HOME);
    EXPECT_EQ(in.PopChar(&c), 0);
    in.SetKeyDown(-1);
    // kKeyCount is the first index past the end; it must be ignored just like -1.
    in.SetKeyDown(Input::kKeyCount);
    in.SetKeyUp(Input::kKeyCount);
    EXPECT_TRUE(Held(in).empty());
    in.PushChar('x');
    in.ClearChars();
    EXPECT_EQ(in.m_Chars.GetCount(), 0);
    // ClearChars gives the storage back as well, so the capacity falls to 0 and not only the
    // count.
    EXPECT_EQ(in.m_Chars.GetCapacity(), 0);
}

TEST(Input, EndFrameDropsCharactersAndLeftButtonButKeepsRightButtonAndReleases) {
    Input in;
    in.PushChar('a');
    // Every flag starts at 1, so a 0 after EndFrame can only have been put there by EndFrame.
    in.m_LButtonDown = {1, Point(3, 4)};
    in.m_LButtonUp = {1, Point(3, 4)};
    in.m_MouseMove = {1, Point(5, 6)};
    in.m_RButtonDown = {1, Point(7, 8)};
    in.m_RButtonUp = {1, Point(7, 8)};
    in.OnKeyDown(plat::VK_ESCAPE);
    in.OnKeyUp(plat::VK_ESCAPE);
    EXPECT_EQ(in.EndFrame(), 1);
    EXPECT_EQ(in.m_Chars.GetCount(), 0);
    EXPECT_EQ(in.m_LButtonDown.flag, 0);
    EXPECT_EQ(in.m_LButtonUp.flag, 0);
    EXPECT_EQ(in.m_MouseMove.flag, 0);
    EXPECT_EQ(in.m_MouseMove.pos.x, 5); // positions stay
    EXPECT_EQ(in.m_RButtonDown.flag, 1);
    EXPECT_EQ(in.m_RButtonUp.flag, 1);
    EXPECT_EQ(in.m_KeyReleased[KEY_ESCAPE], 1);
}

// The whole path: scripted key, text and mouse messages through the main loop.
struct Frame {
    std::vector<int> held;
    std::vector<int> chars;
    int rightDown = 0;
    int leftDown = 0;
    Point move;
};
// Global because the scene callback fills it inside RunGame, which builds the application through
// a factory and gives the test no object to ask.
std::vector<Frame> g_Frames;
test::EventLog g_Log;

class LoopApp : public Application {
public:
    int CreateScenes(int) override {
        auto scene = test::MakeScene("S", g_Log);
        scene->onProcess = [](test::RecordingScene& s) {
            Input& in = static_cast<Framework*>(s.GetOwner())->m_Input;
            Frame f{Held(in), {}, in.m_RButtonDown.flag, in.m_LButtonDown.flag, in.m_MouseMove.pos};
            // Copies the queue without popping, so the characters are still there for the loop
            // itself to drop at the end of the frame.
            f.chars.assign(in.m_Chars.begin(), in.m_Chars.end());
            g_Frames.push_back(f);
        };
        m_pFramework->AddScene(std::move(scene));
        m_pFramework->ChangeScene("S");
        return 1;
    }
};

std::unique_ptr<Application> MakeLoopApp() {
    return std::make_unique<LoopApp>();
}

class InputThroughTheLoop : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals outlive a single test, so frames and log entries of an earlier run are
        // removed first.
        g_Frames.clear();
        g_Log.clear();
        dir.Enter();
    }
    test::ScratchDir dir{"input-loop"};
    plat::HeadlessBackend& sys = test::InstallHeadless();
};

TEST_F(InputThroughTheLoop, CharactersLastOneFrameAndRightButtonStays) {
    using namespace plat;
    sys.PushIdle(16); // the first frame after start-up
    sys.PushKeyDown('Q', DIK_Q);
    sys.PushText("q");
    sys.PushKeyDown(VK_RETURN, DIK_RETURN);
    sys.PushText("ab");
    sys.Push(Mouse{MouseButton::Right, true, 10, 20});
    sys.Push(Mouse{MouseButton::Left, true, 10, 20});
    sys.Push(Mouse{MouseButton::None, false, 900, 700}); // beyond the frame: clamped
    sys.PushIdle(16);
    sys.PushKeyUp('Q', DIK_Q);
    sys.PushIdle(16);
    sys.Push(Closed{});
    ASSERT_EQ(RunGame(MakeLoopApp), 0);
    const auto& frames = g_Frames;
    // Frames are counted from the end, so extra frames at start-up do not matter: the last one
    // follows the release of Q, and the one before it saw all the typed input.
    ASSERT_GE(frames.size(), 4u);
    const auto& typed = frames[frames.size() - 2];
    EXPECT_EQ(typed.held, (std::vector<int>{10, 15, 31, 125}));
    EXPECT_EQ(typed.chars, (std::vector<int>{'q', 'a', 'b'})); // no Enter code for Return
    EXPECT_EQ(typed.rightDown, 1);
    EXPECT_EQ(typed.leftDown, 1);
    // The move to 900, 700 is clamped to the last pixel of a 640 by 480 frame, giving 639, 479.
    EXPECT_EQ(typed.move.x, 639);
    EXPECT_EQ(typed.move.y, 479);
    const auto& after = frames.back();
    EXPECT_TRUE(after.chars.empty());
    // Return was never released in the script, so its two indexes 10 and 31 stay held after Q's 15
    // and 125 are gone.
    EXPECT_EQ(after.held, (std::vector<int>{10, 31}));
    EXPECT_EQ(after.rightDown, 1); // until a reader clears it
    EXPECT_EQ(after.leftDown, 0);
}

} // namespace
