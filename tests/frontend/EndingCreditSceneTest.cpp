// The ending and the credits run frame by frame: the ending's half-speed states and its page
// starting again once through, the credits' speed, their restart and what ends them, and both
// without their data.
#include "engine/app/GameRun.h"
#include "frontend/SceneCredit.h"
#include "frontend/SceneEnding.h"
#include "platform/VirtualKeys.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/BlockFont.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kStep = 1.0f / 32;
const writers::Rgba kGrey{90, 90, 110, 255};

writers::SprSprite Timed(const test::ScratchDir& dir, const std::string& name,
                         const std::string& action, float seconds) {
    return fetest::TimedSprite(dir, name, action, 640, 480, kGrey, seconds);
}

// A layer 40 x 60 at (100, 200), drawn as nothing.
writers::SprLayer Window(const test::ScratchDir& dir) {
    writers::SprLayer w = fetest::SolidLayer(dir, "window", 40, 60, {0, 0, 0, 255}, 100, 200);
    w.pictures[0]->keyFlag = 1;
    return w;
}

// Seven lines of the 4 x 8 block font: a page 64 rows tall.
std::string SevenLines() {
    std::string text;
    for (int i = 0; i < 7; ++i) text += "aaaaaaaaaa\n";
    return text;
}

class Ending : public testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        run.Add(test::MakeScene("SCENE_MAIN_MENU", log), "SCENE_MAIN_MENU");
    }
    template <class SceneType>
    SceneType* Start(const char* key) {
        SceneType* scene = run.Add(std::make_unique<SceneType>(), key);
        run.Start(key);
        return scene;
    }
    std::string Current() { return run.GetGameRun().GetCurrent()->GetName().GetBuffer(); }

    test::ScratchDir dir{"ending"};
    test::EventLog log;
    test::SceneRunner run;
};

TEST_F(Ending, EveryStateTakesTwiceItsLengthAndThePageRisesAtTwelveAndAHalfRows) {
    // The window's sprite first (used by index), then the picture and fades: 0.25, 0.5, 0.25 s.
    writers::GanCollection gan;
    gan.sprites.push_back(
        writers::SprSprite{"TEXT_POS", {writers::SprAction{"0", {Window(dir), Window(dir)}}}});
    gan.sprites.push_back(Timed(dir, "BACKGROUND", "BG", 0.5f));
    gan.sprites.push_back(Timed(dir, "FADE_IN", "IN", 0.25f));
    gan.sprites.push_back(Timed(dir, "FADE_OUT", "OUT", 0.25f));
    fetest::WriteGan(dir, "data/Ending.gan", gan);
    fetest::WriteBlockFont(dir, 4, 8, {"GXT/Data/NewFont_Red_2.gif"});
    dir.Write("Data/MV_Ending.txt", SevenLines());
    SceneEnding* ending = Start<SceneEnding>("SCENE_ENDING");

    // 16 frames of fade-in, 32 of picture, 16 of fade-out: each twice its length; clicks and
    // keys change nothing.
    std::vector<int> states;
    for (int i = 1; i <= 63; ++i) {
        if (i % 7 == 0) {
            run.Press(120, 230);
            run.Release(120, 230);
            run.KeyDown(plat::VK_RETURN);
        }
        run.Frame(kStep);
        states.push_back(ending->GetState());
        ASSERT_STREQ(ending->GetNextScene().GetBuffer(), "") << i;
    }
    std::vector<int> expected;
    for (int i = 1; i <= 63; ++i) expected.push_back(i < 16 ? 0 : i < 48 ? 2 : 1);
    EXPECT_EQ(states, expected);
    // After 63 frames (1.97 s, 0.98 s of the half-speed clock) the page has risen 24 rows.
    const Rect& window = ending->GetTextRect();
    EXPECT_EQ(window.GetLeft(), 100);
    EXPECT_EQ(window.GetTop(), 200);
    EXPECT_EQ(ending->GetScroll().GetStart().y, -50 - 60 - 200);
    EXPECT_EQ(ending->GetScroll().GetOffset().y, -310 + 24);
    EXPECT_EQ(ending->GetPage().GetHeight(), 64);
    run.Frame(kStep);
    EXPECT_STREQ(ending->GetNextScene().GetBuffer(), SceneEnding::kNextScene);
    run.Frame(kStep);
    EXPECT_EQ(Current(), "SCENE_MAIN_MENU");
}

TEST_F(Ending, ThePageStartsAgainFromBelowOnceThrough) {
    writers::GanCollection gan;
    gan.sprites.push_back(
        writers::SprSprite{"TEXT_POS", {writers::SprAction{"0", {Window(dir), Window(dir)}}}});
    gan.sprites.push_back(Timed(dir, "BACKGROUND", "BG", 100.0f));
    fetest::WriteGan(dir, "data/Ending.gan", gan);
    fetest::WriteBlockFont(dir, 4, 8, {"GXT/Data/NewFont_Red_2.gif"});
    dir.Write("Data/MV_Ending.txt", SevenLines());
    SceneEnding* ending = Start<SceneEnding>("SCENE_ENDING");
    // From -310 the offset passes the page's 64 rows after 375 rows: 15 s of the half-speed
    // clock, 30 real seconds (960 frames).
    run.Frame(kStep);
    int restarted = 0;
    int previous = ending->GetScroll().GetOffset().y;
    for (int frame = 2; frame <= 1000 && !restarted; ++frame) {
        run.Frame(kStep);
        const int now = ending->GetScroll().GetOffset().y;
        if (now < previous) restarted = frame;
        previous = now;
    }
    EXPECT_EQ(restarted, 960);
    EXPECT_EQ(ending->GetScroll().GetOffset().y, -310);
    EXPECT_EQ(ending->GetState(), SceneEnding::STATE_PICTURE);
}

TEST_F(Ending, WithoutItsCollectionTheEndingReturnsToTheMenuAfterThreeFrames) {
    SceneEnding* ending = Start<SceneEnding>("SCENE_ENDING");
    for (int i = 0; i < 2; ++i) {
        run.Frame(kStep);
        EXPECT_STREQ(ending->GetNextScene().GetBuffer(), "");
    }
    run.Frame(kStep);
    EXPECT_STREQ(ending->GetNextScene().GetBuffer(), "SCENE_MAIN_MENU");
    EXPECT_EQ(ending->GetTextRect().GetWidth(), 1); // no window: all zero
}

// "data\Credit.gan": sprite 0 with a still background as action 0 and the window as layer 0 of
// "RECT"; the credits in the block font, glyphs inside "Data\Font2.qvf".
void WriteCredits(const test::ScratchDir& dir) {
    writers::GanCollection gan;
    writers::SprSprite credits = fetest::SolidSprite(dir, "CREDITS", 640, 480, {10, 30, 60, 255});
    credits.actions.push_back(writers::SprAction{"RECT", {Window(dir)}});
    gan.sprites.push_back(credits);
    fetest::WriteGan(dir, "data/Credit.gan", gan);
    const writers::QvfFont font = writers::PackFont(test::BlockFont(4, 8));
    const writers::Bytes qvf = writers::WriteQvf(font, writers::QvfForm::RunsInFile);
    dir.Write("Data/Font2.qvf", std::string(qvf.begin(), qvf.end()));
    dir.Write("Data/Credits.txt", SevenLines());
}

TEST_F(Ending, TheCreditsRiseFortyRowsASecondAndStartAgainPastThePage) {
    WriteCredits(dir);
    SceneCredit* credits = Start<SceneCredit>("SCENE_CREDIT");
    for (int i = 0; i < 32; ++i) run.Frame(kStep);
    EXPECT_EQ(credits->GetScroll().GetOffset().y, -310 + 40);
    EXPECT_EQ(credits->GetPage().GetHeight(), 64);
    // The offset passes 64 after 375 rows, 9.375 s; then it is back at the start.
    int restarted = 0;
    for (int frame = 33; frame <= 400 && !restarted; ++frame) {
        run.Frame(kStep);
        if (credits->GetScroll().GetOffset().y == -310) restarted = frame;
    }
    EXPECT_EQ(restarted, 300);
    // The background, action 0 of sprite 0, is drawn under the window.
    const std::vector<uint16_t>& f = run.Frames().back();
    EXPECT_EQ(f[10 * 640 + 10], Color(10, 30, 60).ToRGB565());
}

TEST_F(Ending, HoldingReturnOrALeftPressEndsTheCreditsARightClickDoesNot) {
    WriteCredits(dir);
    const struct {
        const char* name;
        int input; // 0 right click, 1 Return held, 2 left press
        bool leaves;
    } rows[] = {{"right click", 0, false}, {"Return held", 1, true}, {"left press", 2, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SceneCredit* credits = run.Add(std::make_unique<SceneCredit>(), "SCENE_CREDIT");
        if (!credits)
            credits = dynamic_cast<SceneCredit*>(run.GetGameRun().FindScene("SCENE_CREDIT"));
        run.Start("SCENE_CREDIT");
        for (int i = 0; i < 4; ++i) run.Frame(kStep);
        if (r.input == 0) {
            run.RightPress(120, 230);
            run.RightRelease(120, 230);
        } else if (r.input == 1) {
            run.KeyDown(plat::VK_RETURN); // and not released
        } else {
            run.Move(300, 300);
            run.Press(120, 230);
        }
        run.Frame(kStep);
        EXPECT_EQ(credits->GetNextScene().GetBuffer() == std::string("SCENE_MAIN_MENU"), r.leaves);
        run.Frame(kStep);
        EXPECT_EQ(Current(), r.leaves ? "SCENE_MAIN_MENU" : "SCENE_CREDIT");
        if (!r.leaves) continue;
        // The menu finds the key and the mouse records cleared.
        const Input& in = run.GetGameRun().m_Input;
        EXPECT_EQ(in.m_KeyHeld[KEY_PAD_SELECT], 0);
        EXPECT_EQ(in.m_KeyReleased[KEY_PAD_SELECT], 0);
        EXPECT_EQ(in.m_LButtonDown.flag, 0);
        EXPECT_EQ(in.m_LButtonUp.flag, 0);
        EXPECT_EQ(in.m_MouseMove.flag, 0);
        run.KeyUp(plat::VK_RETURN);
        run.Frame(kStep);
    }
}

TEST_F(Ending, WithoutItsDataTheCreditsWaitForReturnOrAClick) {
    SceneCredit* credits = Start<SceneCredit>("SCENE_CREDIT");
    for (int i = 0; i < 64; ++i) run.Frame(kStep);
    EXPECT_STREQ(credits->GetNextScene().GetBuffer(), "");
    EXPECT_EQ(credits->GetTextRect().GetWidth(), 1);
    run.Press(10, 10);
    run.Frame(kStep);
    EXPECT_STREQ(credits->GetNextScene().GetBuffer(), "SCENE_MAIN_MENU");
}

} // namespace
