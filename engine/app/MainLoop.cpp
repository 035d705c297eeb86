#include "engine/app/MainLoop.h"

#include "engine/app/Application.h"
#include "engine/app/FrameClock.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Log.h"
#include "platform/InstanceLock.h"
#include "platform/Platform.h"
#include "platform/Report.h"

#include <algorithm>

Application* g_pApp = nullptr;
int g_bActive = 0;
int g_bActivated = 0;

const char* GetAppTitle() {
    return "Marovane";
}
int GetScreenWidth() {
    return 640;
}
int GetScreenHeight() {
    return 480;
}

namespace {

// The lock file that keeps a second copy of the game from running in the same game folder.
constexpr const char* kInstanceLockFile = "marovane.lock";

std::unique_ptr<Application>& AppSlot() {
    static std::unique_ptr<Application> app;
    return app;
}

void DestroyApp() {
    AppSlot().reset();
    g_pApp = nullptr;
}

// Opens the main window: a 640x480 client area on the whole desktop, or in the double-size mode
// a 1280x960 window at (100, 100) showing the frame scaled twice.
bool CreateMainWindow(bool doubleSize) {
    plat::WindowSpec spec;
    if (doubleSize) {
        spec.x = 100;
        spec.y = 100;
        spec.width = GetScreenWidth() * 2;
        spec.height = GetScreenHeight() * 2;
        spec.desktopFullScreen = false;
    } else {
        spec.width = GetScreenWidth();
        spec.height = GetScreenHeight();
        spec.desktopFullScreen = true;
    }
    return plat::Current().OpenWindow(spec);
}

// Platform failures (no window, no renderer, no audio device) reach the daily log as well as the
// error stream, for as long as the game runs.
class PlatformFailuresLogged {
public:
    PlatformFailuresLogged() {
        plat::SetReportSink([](const std::string& line) { WriteLog(String(line.c_str())); });
    }
    ~PlatformFailuresLogged() { plat::SetReportSink(nullptr); }
    PlatformFailuresLogged(const PlatformFailuresLogged&) = delete;
    PlatformFailuresLogged& operator=(const PlatformFailuresLogged&) = delete;
};

// The one clamp of mouse positions: no position outside the 640x480 frame ever reaches the
// scenes, whatever the window's size and borders.
Point FramePoint(const plat::Mouse& m) {
    return Point(std::clamp(m.x, 0, GetScreenWidth() - 1),
                 std::clamp(m.y, 0, GetScreenHeight() - 1));
}

void HandleMouse(Application& app, const plat::Mouse& m) {
    const Point p = FramePoint(m);
    switch (m.button) {
    case plat::MouseButton::None:
        app.OnMouseMove(p);
        break;
    case plat::MouseButton::Left:
        m.down ? app.OnLButtonDown(p) : app.OnLButtonUp(p);
        break;
    case plat::MouseButton::Right:
        m.down ? app.OnRButtonDown(p) : app.OnRButtonUp(p);
        break;
    }
}

// Each event's effect; the application's slots are reached only while an application exists.
struct Dispatch {
    Application* app;
    void operator()(const plat::Quit&) const {} // taken by the loop itself
    void operator()(const plat::Closed&) const { plat::Current().PostQuit(); }
    void operator()(const plat::Minimised&) const { g_bActive = 0; }
    void operator()(const plat::Restored&) const { g_bActive = 1; }
    void operator()(const plat::Focus& f) const { g_bActivated = f.gained ? 1 : 0; }
    void operator()(const plat::Expose&) const {
        if (app) app->Render(0);
    }
    void operator()(const plat::Key& k) const {
        // Alt and keys pressed with it are the system's: only the polled keyboard sees them.
        if (!app || k.alt) return;
        k.down ? app->OnKeyDown(k.vk) : app->OnKeyUp(k.vk);
    }
    void operator()(const plat::Char& c) const {
        if (app) app->OnChar(c.byte);
    }
    void operator()(const plat::Mouse& m) const {
        if (app) HandleMouse(*app, m);
    }
};

} // namespace

void HandleEvent(const plat::Event& event) {
    std::visit(Dispatch{g_pApp}, event);
}

int RunGame(AppFactory createApp) {
    const PlatformFailuresLogged logged;
    plat::Backend& sys = plat::Current();
    g_bActive = 0;
    g_bActivated = 0;

    // The desktop's colour depth is left alone: the frame is converted when it is shown.

    plat::InstanceLock instance;
    if (instance.Acquire(kInstanceLockFile) == plat::InstanceLock::Result::HeldByAnother)
        return kExitOk; // another copy runs in this game folder

    AppSlot() = createApp();
    g_pApp = AppSlot().get();
    if (!g_pApp) return kExitInitFailed;

    if (!CreateMainWindow(g_pApp->m_bDoubleSize != 0)) {
        DestroyApp();
        return kExitNoWindow;
    }
    InitSoundDevice(); // the game runs silent when audio cannot start
    if (!g_pApp->Init()) {
        WriteLog("Failed to create share data");
        DestroyApp();
        return kExitInitFailed;
    }
    g_pApp->CreateGraphics(0);
    g_pApp->CreateScenes(0);
    g_pApp->InitInputAndSound(0);
    g_pApp->Update(0, 0, 0); // enters the first scene
    sys.ShowWindow();
    sys.SetCursorVisible(false); // scenes draw their own cursor

    FrameClock clock;
    plat::Event event;
    for (;;) {
        bool got;
        if (g_bActive) {
            got = sys.TakeEvent(event);
        } else {
            sys.WaitEvent(event); // minimised: no frames and no idle passes
            got = true;
        }
        if (got) {
            if (plat::IsQuit(event)) break;
            HandleEvent(event);
            continue;
        }
        const auto elapsed = clock.OnIdle(sys.Ticks(), g_bActive != 0, g_bActivated != 0);
        if (elapsed && (!g_pApp->Update(*elapsed, 0, 0) || !g_pApp->Render(0))) break;
    }

    g_pApp->PostExit();
    g_pApp->ReleaseGraphics(0);
    DestroyApp();
    ShutdownSoundDevice();
    sys.SetCursorVisible(true);
    return kExitOk;
}
