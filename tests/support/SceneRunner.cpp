/*
 * Takes the place of a main loop: the constructor brings the application up over the headless
 * window, Frame and Update step it once per call, and the destructor takes it down. The mouse, key
 * and text methods only queue events, which reach the application at the next Frame or Update.
 * Presented frames come in through a hook on the back end and collect in m_Frames, where Shot
 * finds the last one. From before Init until the application is destroyed, g_pApp points to it.
 */
#include "tests/support/SceneRunner.h"

#include "engine/app/MainLoop.h"
#include "tests/support/DumpBmp.h"
#include "tests/support/Headless.h"

#include <cstdlib>
#include <filesystem>

namespace test {

namespace {

class RunnerApp : public Application {
public:
    // GetGameRun casts the framework without a check, so it has to be a GameRun.
    RunnerApp() { m_pFramework = std::make_unique<GameRun>(); }
    int CreateScenes(int) override { return 1; }
};

} // namespace

SceneRunner::SceneRunner() : SceneRunner(std::make_unique<RunnerApp>(), false) {}

SceneRunner::SceneRunner(std::unique_ptr<Application> app) : SceneRunner(std::move(app), true) {}

SceneRunner::SceneRunner(std::unique_ptr<Application> app, bool bWholeStart) {
    m_pSystem = &InstallHeadlessWindow();
    // The hook captures this, so the destructor has to take it off the back end.
    m_pSystem->SetFrameHook([this](const uint16_t*, int) {
        if (!m_bKeepFrames) m_Frames.clear();
        m_Frames.push_back(m_pSystem->LastFrame());
    });
    m_pApp = std::move(app);
    m_pPreviousApp = g_pApp;
    g_pApp = m_pApp.get();
    m_pApp->Init();
    m_pApp->CreateGraphics(0);
    if (bWholeStart) {
        m_pApp->CreateScenes(0);
        m_pApp->InitInputAndSound(0);
    }
}

SceneRunner::~SceneRunner() {
    m_pApp->PostExit();
    m_pApp->ReleaseGraphics(0);
    // The application is destroyed while g_pApp still points to it, so code run by its destructor
    // can still use the global.
    m_pApp.reset();
    g_pApp = m_pPreviousApp;
    m_pSystem->SetFrameHook(nullptr);
}

void SceneRunner::Start(const char* key) {
    GetGameRun().ChangeScene(key);
}

void SceneRunner::Mouse(plat::MouseButton button, bool down, int x, int y) {
    m_pSystem->Push(plat::Mouse{button, down, x, y});
}

void SceneRunner::Press(int x, int y) {
    Mouse(plat::MouseButton::Left, true, x, y);
}
void SceneRunner::Release(int x, int y) {
    Mouse(plat::MouseButton::Left, false, x, y);
}
void SceneRunner::Move(int x, int y) {
    Mouse(plat::MouseButton::None, false, x, y);
}
void SceneRunner::RightPress(int x, int y) {
    Mouse(plat::MouseButton::Right, true, x, y);
}
void SceneRunner::RightRelease(int x, int y) {
    Mouse(plat::MouseButton::Right, false, x, y);
}
void SceneRunner::KeyDown(uint32_t vk, uint8_t position) {
    m_pSystem->PushKeyDown(vk, position);
}
void SceneRunner::KeyUp(uint32_t vk, uint8_t position) {
    m_pSystem->PushKeyUp(vk, position);
}
void SceneRunner::Type(std::string_view utf8) {
    m_pSystem->PushText(utf8);
}

int SceneRunner::Frame(float dt) {
    DeliverEvents(*m_pSystem);
    // The frame is drawn even when the result is 0, so the final frame of a run is captured too.
    const int result = m_pApp->Update(dt, 0, 0);
    m_pApp->Render(0);
    return result;
}

int SceneRunner::Update(float dt) {
    DeliverEvents(*m_pSystem);
    return m_pApp->Update(dt, 0, 0);
}

void SceneRunner::Shot(const std::string& name) const {
    const char* folder = std::getenv("MAROVANE_SCREENSHOT_DIR");
    if (!folder || !*folder || m_Frames.empty()) return;
    DumpBmp((std::filesystem::path(folder) / (name + ".bmp")).string(), m_Frames.back().data(),
            plat::kFrameWidth, plat::kFrameHeight, plat::kFrameWidth);
}

} // namespace test
