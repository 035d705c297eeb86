// The GUI framework's program-wide set-up and shutdown (its fonts, skin and image cache), called
// by the engine at its fixed places without the engine depending on the GUI layer: the program
// registers the two functions once, before start-up. GameApp::Init runs the set-up once the
// shared game object exists; the framework's destructor runs the shutdown. Without a
// registration both steps do nothing.
#pragma once

struct GuiHooks {
    int (*init)() = nullptr;
    int (*shutdown)() = nullptr;
};

void SetGuiHooks(const GuiHooks& hooks);
const GuiHooks& GetGuiHooks();

// The registered function's result, or 1 without one.
int RunGuiInit();
int RunGuiShutdown();
