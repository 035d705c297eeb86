// The process entry of the game: start-up, the message and frame loop, and shutdown.
#pragma once

#include "platform/Messages.h"

#include <memory>

class Application;

using AppFactory = std::unique_ptr<Application> (*)();

// Runs the game with the installed platform back end: creates the application with createApp,
// the window and devices, loops until the run ends and shuts down in order. Returns 0 after a
// normal end (quit, or a switch to "EXIT") and a nonzero code when start-up failed.
int WinMain(AppFactory createApp);

// Hands one window message to the application.
int WndProc(const plat::Message& msg);

// Process-wide values of the run.
extern Application* g_pApp;
extern int g_bActive;    // 1 while the window is not minimised
extern int g_bActivated; // 1 while the window is the active one

const char* GetAppTitle();
int GetScreenWidth();
int GetScreenHeight();

// Exit codes of WinMain.
constexpr int kExitOk = 0;
constexpr int kExitNoWindow = 2;
constexpr int kExitInitFailed = 3;
