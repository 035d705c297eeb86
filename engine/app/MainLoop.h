// The process entry of the game: start-up, the event and frame loop, and shutdown.
#pragma once

#include "platform/Events.h"

#include <memory>

class Application;

using AppFactory = std::unique_ptr<Application> (*)();

// Runs the game with the installed platform back end: creates the application with createApp,
// the window and devices, loops until the run ends and shuts down in order. Returns 0 after a
// normal end (quit, or a switch to "EXIT") and a nonzero code when start-up failed. (It stands
// in for the WinMain of a Windows program.)
int RunGame(AppFactory createApp);

// Hands one platform event to the application: the window's state to the loop's flags, keys,
// characters and the mouse (clamped into the 640 x 480 frame) to the application's slots, a
// close to a quit request and an expose to a render. (It stands in for a window procedure.)
void HandleEvent(const plat::Event& event);

// Process-wide values of the run.
extern Application* g_pApp;
extern int g_bActive;    // 1 while the window is not minimised
extern int g_bActivated; // 1 while the window is the active one

const char* GetAppTitle();
int GetScreenWidth();
int GetScreenHeight();

// Exit codes of RunGame.
constexpr int kExitOk = 0;
constexpr int kExitNoWindow = 2;
constexpr int kExitInitFailed = 3;
