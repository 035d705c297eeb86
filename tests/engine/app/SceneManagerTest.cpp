/*
 * Drives a scene manager, and then an application built on one, with recording scenes that append
 * their load, unload, process and destruction events to a shared log. Most tests register scenes,
 * pick a starting one with ChangeScene and step with Update, then compare the log with the exact
 * event order expected. A scene asks for a switch by setting its m_NextScene, often from a hook
 * run during Load or Process, and the manager acts on that request during an update. The return
 * value of Update carries the other half of the contract: 1 to go on, 0 to end the run.
 */
#include "engine/app/SceneManager.h"
#include "engine/app/Application.h"

#include "tests/support/Headless.h"
#include "tests/support/RecordingScene.h"

#include <gtest/gtest.h>

namespace {

using test::EventLog;
using test::MakeScene;
using test::RecordingScene;

TEST(SceneManager, FirstRegistrationOfANameWinsAndTheDuplicateIsDeleted) {
    // The log is declared before the manager, so it outlives any scene that is destroyed along
    // with the manager and still writes to it.
    EventLog log;
    SceneManager m;
    EXPECT_EQ(m.AddScene(MakeScene("SCENE_TITLE", log)), 1);
    auto dup = MakeScene("SCENE_TITLE", log);
    // Marks the duplicate. The value 1 read back further down shows that the first scene is still
    // the registered one.
    dup->processResult = 7;
    EXPECT_EQ(m.AddScene(std::move(dup)), 0);
    EXPECT_EQ(log, EventLog{"SCENE_TITLE.~"});
    EXPECT_EQ(m.AddScene(nullptr), 0);
    ASSERT_NE(m.FindScene("SCENE_TITLE"), nullptr);
    EXPECT_EQ(static_cast<RecordingScene*>(m.FindScene("SCENE_TITLE"))->processResult, 1);
    EXPECT_EQ(m.FindScene("SCENE_TITLE")->GetOwner(), &m);
    EXPECT_EQ(m.GetSceneCount(), 1);
    EXPECT_TRUE(m.GetSceneName(0) == "SCENE_TITLE");
    // Valid indexes run from 0 to the count minus 1; one past the end and a negative index both
    // give an empty name.
    EXPECT_TRUE(m.GetSceneName(1).IsEmpty());
    EXPECT_TRUE(m.GetSceneName(-1).IsEmpty());
}

TEST(SceneManager, FindsEveryNameInTheSignedByteOrder) {
    EventLog log;
    SceneManager m;
    // Chosen to strain an ordered lookup: a byte above 127, which is negative as a signed char, a
    // name that is a prefix of another, both letter cases, and the empty name.
    const char* names[] = {"b", "\xC8", "a", "ab", "STD_GAMEPLAY", "SCENE_LOGO", "A", ""};
    for (const char* n : names) m.AddScene(MakeScene(n, log));
    for (const char* n : names) {
        Scene* s = m.FindScene(n);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_TRUE(s->m_Name == n);
    }
    // A proper prefix of a registered name must not count as a match.
    EXPECT_EQ(m.FindScene("SCENE_LOG"), nullptr);
}

TEST(SceneManager, ChainedSwitchInLoadRunsTheNextSceneWithNoTimeStep) {
    EventLog log;
    SceneManager m;
    auto logo = MakeScene("SCENE_LOGO", log);
    logo->onLoad = [](RecordingScene& s) { s.m_NextScene = "SCENE_MAIN_MENU"; };
    m.AddScene(std::move(logo));
    m.AddScene(MakeScene("SCENE_MAIN_MENU", log));
    m.ChangeScene("SCENE_LOGO");

    EXPECT_EQ(m.Update(0.03f, 0), 1);
    // The 0.03 passed in is dropped: the scene reached through the chain is processed with a zero
    // step, so its clock starts at exactly 0.
    EXPECT_EQ(log, (EventLog{"SCENE_LOGO.Load", "SCENE_LOGO.Unload", "SCENE_MAIN_MENU.Load",
                             "SCENE_MAIN_MENU.Process(0.000,t=0.000)"}));
    log.clear();
    // From here on steps arrive whole and add up in the scene's own clock: 0.030, then 0.030 +
    // 0.020 = 0.050.
    EXPECT_EQ(m.Update(0.03f, 0), 1);
    EXPECT_EQ(m.Update(0.02f, 0), 1);
    EXPECT_EQ(log, (EventLog{"SCENE_MAIN_MENU.Process(0.030,t=0.030)",
                             "SCENE_MAIN_MENU.Process(0.020,t=0.050)"}));
}

// A scene that is switched to and asks for another switch in its own Load is followed in the
// same update, as far as the chain goes, and a chain that reaches an unknown key ends the run.
TEST(SceneManager, SwitchAskedInTheLoadOfASceneSwitchedToIsFollowed) {
    EventLog log;
    SceneManager m;
    auto a = MakeScene("A", log);
    a->onProcess = [](RecordingScene& s) { s.m_NextScene = "B"; };
    auto b = MakeScene("B", log);
    b->onLoad = [](RecordingScene& s) { s.m_NextScene = "C"; };
    auto c = MakeScene("C", log);
    int loads = 0;
    c->onLoad = [&loads](RecordingScene& s) {
        // Only the second load of C asks for "EXIT", which is not registered, so the first chain
        // settles on C and the second one runs out.
        if (++loads == 2) s.m_NextScene = "EXIT";
    };
    c->onProcess = [](RecordingScene& s) { s.m_NextScene = "B"; };
    m.AddScene(std::move(a));
    m.AddScene(std::move(b));
    m.AddScene(std::move(c));
    m.ChangeScene("A");

    // Loads and processes A, whose hook asks for B. That request came from Process, so it is left
    // for the next update.
    EXPECT_EQ(m.Update(0.02f, 0), 1);
    log.clear();
    EXPECT_EQ(m.Update(0.02f, 0), 1);
    EXPECT_EQ(log,
              (EventLog{"A.Unload", "B.Load", "B.Unload", "C.Load", "C.Process(0.000,t=0.000)"}));
    log.clear();
    EXPECT_EQ(m.Update(0.02f, 0), 0);
    // There is no Process event: C, B, C and the unknown key are all walked within one update,
    // which returns 0 before any scene runs.
    EXPECT_EQ(log, (EventLog{"C.Unload", "B.Load", "B.Unload", "C.Load", "C.Unload"}));
    EXPECT_EQ(m.m_pCurrent, nullptr);
}

TEST(SceneManager, SwitchRequestedInProcessWaitsForTheNextUpdate) {
    EventLog log;
    SceneManager m;
    auto a = MakeScene("A", log);
    // The manager takes ownership in AddScene, so a raw pointer is kept to reach the scene
    // afterwards.
    RecordingScene* pa = a.get();
    m.AddScene(std::move(a));
    m.AddScene(MakeScene("B", log));
    m.ChangeScene("A");
    m.Update(0.01f, 0);
    pa->m_NextScene = "B";
    log.clear();
    EXPECT_EQ(m.Render(), 1); // pending: nothing drawn
    EXPECT_EQ(m.IsSceneSettled(), 0);
    EXPECT_EQ(m.Update(0.04f, 0), 1);
    EXPECT_EQ(log, (EventLog{"A.Unload", "B.Load", "B.Process(0.000,t=0.000)"}));
    // Leaving a scene puts its own clock back to zero, so time from an earlier visit does not
    // carry over.
    EXPECT_EQ(pa->m_fTime, 0.0f);
}

TEST(SceneManager, UnknownSceneEndsTheRunAfterTheUnload) {
    EventLog log;
    SceneManager m;
    auto a = MakeScene("A", log);
    a->onProcess = [](RecordingScene& s) { s.m_NextScene = "EXIT"; };
    m.AddScene(std::move(a));
    m.ChangeScene("A");
    // The update in which the scene asks for "EXIT" still returns 1. The next one unloads A, finds
    // no such scene and returns 0.
    EXPECT_EQ(m.Update(0.01f, 0), 1);
    EXPECT_EQ(m.Update(0.01f, 0), 0);
    EXPECT_EQ(log.back(), "A.Unload");
    EXPECT_EQ(m.GetCurrent(), nullptr);
    // With no current scene Render gives 0, unlike the 1 it gives while a switch is merely
    // pending.
    EXPECT_EQ(m.Render(), 0);
}

TEST(SceneManager, ChangeSceneToAnUnknownNameLeavesNoScene) {
    SceneManager m;
    // The bad name shows up as a 0 from the following Update.
    m.ChangeScene("SCENE_LOGO");
    EXPECT_EQ(m.Update(0.0f, 0), 0);
}

TEST(SceneManager, ProcessResultEndsTheRun) {
    EventLog log;
    SceneManager m;
    auto a = MakeScene("A", log);
    // The scene's own result is passed on by Update, so a scene can end the run without naming
    // another one.
    a->processResult = 0;
    m.AddScene(std::move(a));
    m.ChangeScene("A");
    EXPECT_EQ(m.Update(0.01f, 0), 0);
}

TEST(SceneManager, FramesPerSecondWaitsForAFullSecond) {
    EventLog log;
    SceneManager m;
    m.AddScene(MakeScene("A", log));
    m.ChangeScene("A");
    // 19 steps of 0.05 add up to 0.95 s, just short of the second, so no rate has been worked out
    // yet.
    for (int i = 0; i < 19; ++i) m.Update(0.05f, 0);
    EXPECT_EQ(m.m_fFps, 0.0f);
    m.Update(0.0625f, 0); // total passes one second with 20 updates
    // The rate divides by the time that really passed, not by one second: 20 / (0.95 + 0.0625) =
    // 20 / 1.0125, about 19.75. The frame counter then starts again from 0.
    EXPECT_NEAR(m.m_fFps, 20.0f / 1.0125f, 1e-3);
    EXPECT_EQ(m.m_nFrames, 0);
    m.Update(0.05f, 1); // paused: total time grows, play time does not
    EXPECT_NEAR(m.m_fTotalTime, 1.0625f, 1e-5);
    EXPECT_NEAR(m.m_fPlayTime, 1.0125f, 1e-5);
}

// An application whose scenes are the recording ones, with graphics on the headless back end.
class TestApp : public Application {
public:
    // Keeps a reference, so the log has to be declared before the application in each test.
    explicit TestApp(EventLog& log) : m_Log(log) {}
    int CreateScenes(int) override {
        // "A" is the only scene registered, so a request for any other name has no target.
        m_pFramework->AddScene(MakeScene("A", m_Log));
        m_pFramework->ChangeScene("A");
        return 1;
    }

private:
    EventLog& m_Log;
};

TEST(Application, ClampsTheTimeStepAndEndsTheInputFrame) {
    test::InstallHeadless();
    EventLog log;
    TestApp app(log);
    ASSERT_EQ(app.Init(), 1);
    app.CreateScenes(0);
    Input& in = app.GetFramework()->m_Input;
    in.PushChar('x');
    in.m_LButtonDown.flag = 1;
    in.m_RButtonDown.flag = 1;
    // The step of 0.2 reaches the scene as 0.05, while the 0.03 below is under the limit and
    // passes unchanged. The scene's clock therefore reads 0.050 and then 0.080.
    EXPECT_EQ(app.Update(0.2f, 0, 0), 1);
    EXPECT_EQ(app.Update(0.03f, 0, 0), 1);
    EXPECT_EQ(log, (EventLog{"A.Load", "A.Process(0.050,t=0.050)", "A.Process(0.030,t=0.080)"}));
    EXPECT_EQ(in.m_Chars.GetCount(), 0);
    EXPECT_EQ(in.m_LButtonDown.flag, 0);
    EXPECT_EQ(in.m_RButtonDown.flag, 1); // right-button records stay until read
}

TEST(Application, RenderDrawsNothingWhileASwitchIsPending) {
    auto& sys = test::InstallHeadless();
    sys.OpenWindow({});
    EventLog log;
    TestApp app(log);
    app.Init();
    app.CreateGraphics(0);
    app.CreateScenes(0);
    app.Update(0.0f, 0, 0);
    EXPECT_EQ(app.Render(0), 1);
    EXPECT_EQ(sys.FrameCount(), 1);
    // "B" is not registered, but that does not matter here: no update follows, and the pending
    // request alone stops the drawing.
    app.GetFramework()->GetCurrent()->m_NextScene = "B";
    log.clear();
    EXPECT_EQ(app.Render(0), 1);
    // The frame count stays at 1 although Render returned 1, so a skipped frame does not end the
    // run.
    EXPECT_EQ(sys.FrameCount(), 1);
    EXPECT_TRUE(log.empty());
}

TEST(Application, PostExitUnloadsTheCurrentScene) {
    test::InstallHeadless();
    EventLog log;
    TestApp app(log);
    app.Init();
    app.CreateScenes(0);
    app.Update(0.0f, 0, 0);
    log.clear();
    // Leaves the current scene null, which is what lets a second call pass without another unload
    // event.
    app.PostExit();
    EXPECT_EQ(log, EventLog{"A.Unload"});
    EXPECT_EQ(app.GetFramework()->GetCurrent(), nullptr);
    app.PostExit(); // nothing left to do
    EXPECT_EQ(log, EventLog{"A.Unload"});
}

} // namespace
