// The real start-up, event loop and shutdown, run on the headless back end.
#include "engine/app/MainLoop.h"
#include "engine/app/Application.h"
#include "engine/audio/SoundDevice.h"
#include "platform/InstanceLock.h"
#include "platform/Report.h"
#include "platform/VirtualKeys.h"

#include "tests/support/Headless.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using test::EventLog;
using test::RecordingScene;

// What the application of one run does; reset by each test.
struct RunSetup {
    // Filled by the scene while RunGame works and read after it returns. It lives outside the
    // application because the last entry, "A.~", is written when the scene is destroyed.
    EventLog log;
    // Handed to the scene in CreateScenes, so a test must set it before RunGame. The lambdas refer
    // to locals of their test, so SetUp drops the old one before the next run.
    std::function<void(RecordingScene&)> onProcess;
    // Zero makes LoopApp::Init fail without running Application::Init.
    int initResult = 1;
    int processResult = 1;
} g_Run;

// The application these runs use: one recording scene named "A", set up from g_Run. The rest of
// its behaviour is the real Application's.
class LoopApp : public Application {
public:
    int Init() override { return g_Run.initResult ? Application::Init() : 0; }
    // The hooks are set before the scene is moved into the framework, because the local pointer is
    // empty afterwards. The scene is added first so that ChangeScene can find it by its name.
    int CreateScenes(int) override {
        auto scene = test::MakeScene("A", g_Run.log);
        scene->onProcess = g_Run.onProcess;
        scene->processResult = g_Run.processResult;
        m_pFramework->AddScene(std::move(scene));
        m_pFramework->ChangeScene("A");
        return 1;
    }
};

// RunGame takes this function instead of a finished object, so the application is created inside
// the run. It has no parameters, which is why a test's settings travel through g_Run.
std::unique_ptr<Application> MakeLoopApp() {
    return std::make_unique<LoopApp>();
}

class MainLoop : public ::testing::Test {
protected:
    // The scratch folder is entered before the run, as the tests use relative paths such as "Log".
    // The new back end comes before SetAutoIdle, which applies to that back end alone.
    void SetUp() override {
        g_Run = RunSetup{};
        dir.Enter();
        sys = &test::InstallHeadless();
        // Gives the loop idle passes beyond those a test pushes. The first test pushes no events
        // at all and needs them to reach its fourth frame.
        sys->SetAutoIdle(16, 50);
    }
    // A start-up that fails after opening the audio device leaves it open, as the process would
    // end there; the next test of this process must find it closed.
    void TearDown() override { ShutdownSoundDevice(); }

    // The time steps the scene's ProcessScene received, in order.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        // "A.Process(" has ten characters, so the step starts at index 10: an entry beginning
        // "A.Process(0.016" gives "0.016". Steps are compared as text with three decimals, which
        // avoids comparing floats.
        for (const std::string& e : g_Run.log)
            if (e.rfind("A.Process(", 0) == 0) steps.push_back(e.substr(10, 5));
        return steps;
    }
    // Counts entries equal to the whole text, unlike Steps, which matches a prefix.
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(g_Run.log.begin(), g_Run.log.end(), event));
    }

    test::ScratchDir dir{"mainloop"};
    // The back end installed last. A test that runs the game a second time installs another one
    // and must renew this pointer before scripting or checking it.
    plat::HeadlessBackend* sys = nullptr;
};

TEST_F(MainLoop, StartsShowsTheWindowAndEndsWhenTheSceneExits) {
    int frames = 0;
    // The exit is asked for from inside the scene, at its fourth call, so this run ends without a
    // Closed event.
    g_Run.onProcess = [&](RecordingScene& s) {
        if (++frames == 4) s.m_NextScene = "EXIT";
    };
    EXPECT_EQ(RunGame(MakeLoopApp), 0);
    EXPECT_TRUE(sys->WindowShown());
    EXPECT_TRUE(sys->Window().desktopFullScreen);
    EXPECT_EQ(sys->Window().width, 640);
    EXPECT_EQ(sys->Window().height, 480);
    EXPECT_EQ(g_Run.log.front(), "A.Load");
    EXPECT_EQ(Steps().front(), "0.000"); // the start-up update
    EXPECT_EQ(Count("A.Unload"), 1);     // by the switch to "EXIT"; PostExit finds no scene
    // The destructor's entry is last and already there when RunGame returns: the scene is unloaded
    // first and destroyed within the run.
    EXPECT_EQ(g_Run.log.back(), "A.~");
    EXPECT_TRUE(sys->CursorVisible()); // hidden for the run, shown again at the end
    EXPECT_GE(sys->FrameCount(), 2);   // the first paint and the frames of the loop
    EXPECT_TRUE(sys->MessageBoxes().empty());
}

TEST_F(MainLoop, ClosingTheWindowStillUnloadsTheScene) {
    sys->PushIdle(16);
    sys->PushIdle(16);
    sys->Push(plat::Closed{});
    sys->PushIdle(16); // Quit is taken before this pass
    EXPECT_EQ(RunGame(MakeLoopApp), 0);
    // The start-up update gets zero, and so does the first idle pass, which has no earlier pass to
    // measure from. The second pass comes 16 ms later and gets 0.016.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"0.000", "0.000", "0.016"}));
    EXPECT_EQ(Count("A.Unload"), 1); // through PostExit
    // The last idle pass is still in the script, which shows that the loop stopped before taking
    // it.
    EXPECT_FALSE(sys->ScriptEmpty());
}

TEST_F(MainLoop, TickWrapGivesASmallStep) {
    // The tick counter starts 16 ms before its 32-bit wrap. Adding 0x20 takes it to 0x10, and the
    // unsigned difference 0x10 - 0xFFFFFFF0 is 0x20, or 32 ms. A signed or wider subtraction would
    // give a huge or negative step.
    sys->PushSetTicks(0xFFFFFFF0u);
    sys->PushIdle(0);
    sys->PushIdle(0x20);
    sys->Push(plat::Closed{});
    RunGame(MakeLoopApp);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"0.000", "0.000", "0.032"}));
}

TEST_F(MainLoop, MinimisedWindowWaitsWithoutFramesAndResumesClamped) {
    sys->PushIdle(10);
    sys->Push(plat::Minimised{});
    sys->PushIdle(5000); // time passes while the loop waits for an event
    sys->PushIdle(5000);
    sys->Push(plat::Restored{});
    sys->PushIdle(0);
    sys->PushIdle(20);
    sys->Push(plat::Closed{});
    // Taken before the run so that the check below counts this run's passes alone.
    const int idleBefore = sys->IdlePassesTaken();
    RunGame(MakeLoopApp);
    // Start-up, the first idle pass, then after restoring: 10 s since the last idle pass,
    // clamped, and the next ordinary step.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"0.000", "0.000", "0.050", "0.020"}));
    // The three are the passes of 10, 0 and 20 ms; the two of 5000 ms are consumed by waiting
    // instead.
    EXPECT_EQ(sys->IdlePassesTaken() - idleBefore, 3); // no idle passes while minimised
    EXPECT_GE(sys->WaitsTaken(), 2);
}

TEST_F(MainLoop, WindowWithoutFocusPollsWithoutFrames) {
    sys->PushIdle(0);
    sys->Push(plat::Focus{false});
    // These 6000 ms cause no ProcessScene call, yet they move the time base along. If they did
    // not, the next step would be 6.020 s, clamped to 0.050, instead of 0.020.
    sys->PushIdle(3000);
    sys->PushIdle(3000);
    sys->Push(plat::Focus{true});
    sys->PushIdle(20);
    sys->Push(plat::Closed{});
    RunGame(MakeLoopApp);
    // The deactivated spell is not handed on: the first frame after it gets 20 ms.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"0.000", "0.000", "0.020"}));
}

TEST_F(MainLoop, KeyAndMouseEventsReachTheInputState) {
    std::vector<Point> clicks;
    g_Run.onProcess = [&](RecordingScene& s) {
        // The cast holds because CreateScenes added the scene to the application's Framework,
        // which makes that its owner.
        auto* fw = static_cast<Framework*>(s.GetOwner());
        if (fw->m_Input.m_LButtonDown.flag) clicks.push_back(fw->m_Input.m_LButtonDown.pos);
        // An x of -1 marks a character in the list of clicks, with its code in y; clamped mouse
        // points are never negative.
        if (fw->m_Input.m_Chars.GetCount()) clicks.push_back({-1, fw->m_Input.m_Chars.GetAt(0)});
    };
    sys->PushMouseAtWindowPixel(plat::MouseButton::Left, true, 639, 479);
    sys->PushIdle(16);
    sys->PushText("q");
    sys->PushIdle(16);
    // Nothing is pushed before this pass, so a click or character left over from an earlier frame
    // would add a fourth record.
    sys->PushIdle(16);
    sys->PushMouseAtWindowPixel(plat::MouseButton::Left, true, 900, -5); // clamped to the frame
    sys->PushIdle(16);
    sys->Push(plat::Closed{});
    RunGame(MakeLoopApp);
    ASSERT_EQ(clicks.size(), 3u); // each record is seen in one frame only
    EXPECT_EQ(clicks[0].x, 639);
    EXPECT_EQ(clicks[0].y, 479);
    EXPECT_EQ(clicks[1].y, 'q');
    EXPECT_EQ(clicks[2].x, 639);
    EXPECT_EQ(clicks[2].y, 0);
}

TEST_F(MainLoop, DoubleSizeWindowShowsTheFrameTwiceAsLarge) {
    // This file in the game folder selects the window of twice the size, so it must exist before
    // RunGame starts.
    dir.Write("Double.qvx", "");
    std::vector<Point> clicks;
    g_Run.onProcess = [&](RecordingScene& s) {
        auto* fw = static_cast<Framework*>(s.GetOwner());
        if (fw->m_Input.m_LButtonDown.flag) clicks.push_back(fw->m_Input.m_LButtonDown.pos);
        // The frame keeps its 640 by 480 pixels; the larger window only scales what is shown.
        EXPECT_EQ(fw->m_Gf2D.GetWidth(), 640);
        EXPECT_EQ(fw->m_Gf2D.GetHeight(), 480);
    };
    sys->PushMouseAtWindowPixel(plat::MouseButton::Left, true, 639, 479);
    sys->PushIdle(16);
    RunGame(MakeLoopApp);
    EXPECT_EQ(sys->Window().x, 100);
    EXPECT_EQ(sys->Window().y, 100);
    EXPECT_EQ(sys->Window().width, 1280);
    EXPECT_EQ(sys->Window().height, 960);
    EXPECT_FALSE(sys->Window().desktopFullScreen);
    ASSERT_EQ(clicks.size(), 1u);
    // Window pixels are halved on their way to the input state, rounding down: 639 / 2 is 319 and
    // 479 / 2 is 239.
    EXPECT_EQ(clicks[0].x, 319);
    EXPECT_EQ(clicks[0].y, 239);
}

TEST_F(MainLoop, AudioIsReadyDuringTheRunAndShutAfterIt) {
    std::vector<int> ready;
    // Sampled while the scene is processed, since the device is shut again by the time RunGame
    // returns.
    g_Run.onProcess = [&](RecordingScene&) { ready.push_back(IsSoundDeviceReady()); };
    sys->PushIdle(16);
    sys->Push(plat::Closed{});
    RunGame(MakeLoopApp);
    ASSERT_FALSE(ready.empty());
    EXPECT_EQ(ready.back(), 1);
    EXPECT_EQ(IsSoundDeviceReady(), 0);
    EXPECT_FALSE(sys->Audio().IsOpen());

    // Without sound hardware the run is the same, silent.
    ready.clear();
    // A new back end gives the second run its own script and audio state. g_Run is not reset, so
    // the same hook goes on filling the list, which is why the list was cleared.
    sys = &test::InstallHeadless();
    sys->Audio().SetDeviceAvailable(false);
    sys->PushIdle(16);
    sys->Push(plat::Closed{});
    EXPECT_EQ(RunGame(MakeLoopApp), 0);
    ASSERT_FALSE(ready.empty());
    EXPECT_EQ(ready.back(), 0);
}

TEST_F(MainLoop, StartUpFailuresReturnNonZero) {
    g_Run.initResult = 0;
    EXPECT_NE(RunGame(MakeLoopApp), 0);
    // Init fails before CreateScenes is reached, so no scene exists that could write to the log.
    EXPECT_TRUE(g_Run.log.empty());
    EXPECT_EQ(g_pApp, nullptr);

    // Without this reset initResult would still be 0, and the second run would fail for that
    // reason whether or not a window is available.
    g_Run = RunSetup{};
    sys = &test::InstallHeadless();
    sys->SetWindowAvailable(false);
    EXPECT_NE(RunGame(MakeLoopApp), 0);
}

TEST_F(MainLoop, FailedInitIsLogged) {
    std::filesystem::create_directory("Log");
    g_Run.initResult = 0;
    RunGame(MakeLoopApp);
    // The name of the log file depends on the day, so the text of all files in the folder is
    // joined and searched.
    std::string text;
    for (const auto& f : std::filesystem::directory_iterator("Log"))
        text += dir.Read("Log/" + f.path().filename().string());
    EXPECT_NE(text.find("\tFailed to create share data "), std::string::npos);
}

TEST_F(MainLoop, PlatformFailuresReachTheDailyLogDuringTheRunOnly) {
    std::filesystem::create_directory("Log");
    sys->SetWindowAvailable(false);
    // Asks for the exact exit code, where StartUpFailuresReturnNonZero accepts any value but zero.
    EXPECT_EQ(RunGame(MakeLoopApp), kExitNoWindow);
    plat::ReportFailure("after the run"); // the error stream only
    std::string text;
    for (const auto& f : std::filesystem::directory_iterator("Log"))
        text += dir.Read("Log/" + f.path().filename().string());
    EXPECT_NE(text.find("\tThe window could not be created: "), std::string::npos) << text;
    EXPECT_EQ(text.find("after the run"), std::string::npos);
}

TEST_F(MainLoop, SecondCopyEndsAtOnce) {
    // Holds the lock under the name RunGame asks for, so the run behaves as a second copy: it
    // returns 0, creates no window and makes no scene.
    plat::InstanceLock first;
    ASSERT_EQ(first.Acquire("marovane.lock"), plat::InstanceLock::Result::Acquired);
    EXPECT_EQ(RunGame(MakeLoopApp), 0);
    EXPECT_FALSE(sys->HasWindow());
    EXPECT_TRUE(g_Run.log.empty());
}

TEST_F(MainLoop, FailingPresentationEndsTheRun) {
    sys->SetPresentResult(false);
    // With up to 1000 automatic passes a loop that ignored the failure would log far more than
    // three steps, so the bound below tells the two apart.
    sys->SetAutoIdle(16, 1000);
    EXPECT_EQ(RunGame(MakeLoopApp), 0);
    EXPECT_LE(Steps().size(), 3u); // the loop stops at the first frame it cannot show
    EXPECT_EQ(Count("A.Unload"), 1);
}

// The dispatch of each platform event, without the loop: its effect on the loop's flags, the
// application's slots it reaches (mouse points clamped into the frame) and a quit request.
class SlotApp : public Application {
public:
    int CreateScenes(int) override { return 1; }
    int Render(int) override { return Note("render"); }
    int OnKeyDown(uint32_t vk) override { return Note("key down " + std::to_string(vk)); }
    int OnKeyUp(uint32_t vk) override { return Note("key up " + std::to_string(vk)); }
    int OnChar(int c) override { return Note("char " + std::to_string(c)); }
    int OnMouseMove(Point p) override { return Note("move", p); }
    int OnLButtonDown(Point p) override { return Note("left down", p); }
    int OnLButtonUp(Point p) override { return Note("left up", p); }
    int OnRButtonDown(Point p) override { return Note("right down", p); }
    int OnRButtonUp(Point p) override { return Note("right up", p); }
    // The slots reached so far, in order, separated by ", "; empty when the event reached none.
    std::string slots;

private:
    int Note(const std::string& s) {
        slots += (slots.empty() ? "" : ", ") + s;
        return 1;
    }
    // Adds the point to the text and passes it to the other overload, so a move to (10, 20) is
    // noted as "move 10,20".
    int Note(const std::string& s, Point p) {
        return Note(s + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
};

// The expected texts hold decimal codes: 'Q' is 81 and 0xA1 is 161. Key events with the alt flag
// set reach no slot. Mouse points are clamped on each axis by itself, so (-3, 700) becomes (0,
// 479).
TEST(EventDispatch, EachEventHasTheEffectOfItsKind) {
    using plat::MouseButton;
    struct Case {
        const char* what;
        plat::Event event;
        std::string slots;
        int active;    // g_bActive after it, from 1
        int activated; // g_bActivated after it, from 1
        bool quits;
    } cases[] = {
        {"minimised", plat::Minimised{}, "", 0, 1, false},
        {"restored", plat::Restored{}, "", 1, 1, false},
        {"focus lost", plat::Focus{false}, "", 1, 0, false},
        {"focus gained", plat::Focus{true}, "", 1, 1, false},
        {"expose", plat::Expose{}, "render", 1, 1, false},
        {"closed", plat::Closed{}, "", 1, 1, true},
        {"key down", plat::Key{'Q', plat::DIK_Q, true, false, false}, "key down 81", 1, 1, false},
        {"repeat", plat::Key{'Q', plat::DIK_Q, true, true, false}, "key down 81", 1, 1, false},
        {"key up", plat::Key{'Q', plat::DIK_Q, false, false, false}, "key up 81", 1, 1, false},
        {"alt down", plat::Key{0x12, plat::DIK_LMENU, true, false, true}, "", 1, 1, false},
        {"key with alt", plat::Key{'Q', plat::DIK_Q, true, false, true}, "", 1, 1, false},
        {"alt up", plat::Key{0x12, plat::DIK_LMENU, false, false, true}, "", 1, 1, false},
        {"char", plat::Char{0xA1}, "char 161", 1, 1, false},
        {"move", plat::Mouse{MouseButton::None, false, 10, 20}, "move 10,20", 1, 1, false},
        {"move out", plat::Mouse{MouseButton::None, false, 900, -5}, "move 639,0", 1, 1, false},
        {"left down", plat::Mouse{MouseButton::Left, true, -3, 700}, "left down 0,479", 1, 1,
         false},
        {"left up", plat::Mouse{MouseButton::Left, false, 639, 479}, "left up 639,479", 1, 1,
         false},
        {"right down", plat::Mouse{MouseButton::Right, true, 640, 480}, "right down 639,479", 1, 1,
         false},
        {"right up", plat::Mouse{MouseButton::Right, false, 0, 0}, "right up 0,0", 1, 1, false},
    };
    plat::HeadlessBackend& sys = test::InstallHeadless();
    // HandleEvent finds the application through this global, so the test swaps in its own and puts
    // the old pointer back at the end.
    Application* const previous = g_pApp;
    for (const Case& c : cases) {
        // A new application for each case starts with empty slots, so nothing noted by an earlier
        // case is compared.
        SlotApp app;
        g_pApp = &app;
        // Both flags start at 1 so that an event which clears one is seen to do so, and to leave
        // the other alone.
        g_bActive = 1;
        g_bActivated = 1;
        HandleEvent(c.event);
        EXPECT_EQ(app.slots, c.slots) << c.what;
        EXPECT_EQ(g_bActive, c.active) << c.what;
        EXPECT_EQ(g_bActivated, c.activated) << c.what;
        plat::Event next;
        // A quit request arrives as an event in the back end's queue. With an empty queue
        // TakeEvent gives false and IsQuit is not asked about an event that was never filled in.
        EXPECT_EQ(sys.TakeEvent(next) && plat::IsQuit(next), c.quits) << c.what;
        // Empties the queue, or a quit from this case would be counted for the next one.
        while (sys.TakeEvent(next)) {
        }
    }
    g_pApp = nullptr;
    HandleEvent(plat::Key{'Q', plat::DIK_Q, true, false, false}); // no application: nothing
    HandleEvent(plat::Expose{});
    g_pApp = previous;
    g_bActive = 0;
    g_bActivated = 0;
}

} // namespace
