#include "engine/app/WinMain.h"

#include "engine/app/Application.h"
#include "engine/app/FrameClock.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Log.h"
#include "platform/InstanceLock.h"
#include "platform/Platform.h"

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

Point MousePoint(uint32_t lParam) {
    // The platform reports mouse positions in frame units already (scaled, so the double-size
    // window needs no halving here, and clamped). They are clamped again because the scenes
    // rely on it: no position outside the 640x480 frame ever reaches them.
    const int x = std::min(static_cast<int>(plat::LoWord(lParam)), GetScreenWidth() - 1);
    const int y = std::min(static_cast<int>(plat::HiWord(lParam)), GetScreenHeight() - 1);
    return Point(x, y);
}

} // namespace

int WndProc(const plat::Message& msg) {
    using namespace plat;
    Application* app = g_pApp;
    switch (msg.kind) {
    case WM_DESTROY:
        Current().PostQuit();
        break;
    case WM_SIZE:
        g_bActive = (msg.wParam == SIZE_MINIMIZED || msg.wParam == SIZE_MAXHIDE) ? 0 : 1;
        break;
    case WM_ACTIVATE:
        g_bActivated = LoWord(msg.wParam) != WA_INACTIVE ? 1 : 0;
        break;
    case WM_ACTIVATEAPP:
        g_bActivated = msg.wParam != 0 ? 1 : 0;
        break;
    case WM_PAINT:
        if (app) app->Render(0);
        break;
    case WM_KEYDOWN:
        if (app) app->OnKeyDown(msg.wParam, 0, 0);
        break;
    case WM_KEYUP:
        if (app) app->OnKeyUp(msg.wParam, 0, 0);
        break;
    // WM_SYSKEYDOWN and WM_SYSKEYUP (Alt and keys pressed with it) get no handling: the game
    // never sees system keys, only the polled keyboard does.
    case WM_CHAR:
        if (app) app->OnChar(static_cast<int>(msg.wParam & 0xFF));
        break;
    case WM_COMMAND:
        if (LoWord(msg.wParam) == IDCANCEL) {
            Current().PostQuit();
            return 1;
        }
        break;
    case WM_MOUSEMOVE:
        if (app) app->OnMouseMove(msg.wParam, MousePoint(msg.lParam), 0);
        break;
    case WM_LBUTTONDOWN:
        if (app) app->OnLButtonDown(msg.wParam, MousePoint(msg.lParam), 0);
        break;
    case WM_LBUTTONUP:
        if (app) app->OnLButtonUp(msg.wParam, MousePoint(msg.lParam), 0);
        break;
    case WM_RBUTTONDOWN:
        if (app) app->OnRButtonDown(msg.wParam, MousePoint(msg.lParam), 0);
        break;
    case WM_RBUTTONUP:
        if (app) app->OnRButtonUp(msg.wParam, MousePoint(msg.lParam), 0);
        break;
    default:
        break;
    }
    return 0;
}

int WinMain(AppFactory createApp) {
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
    plat::Message msg;
    for (;;) {
        bool got;
        if (g_bActive) {
            got = sys.TakeMessage(msg);
        } else {
            sys.WaitMessage(msg); // minimised: no frames and no idle passes
            got = true;
        }
        if (got) {
            if (msg.kind == plat::WM_QUIT) break;
            WndProc(msg);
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
