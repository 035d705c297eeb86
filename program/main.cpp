// Entry point: run the game from its own folder with the SDL back end.
#include "engine/app/GameApp.h"
#include "engine/app/GuiHooks.h"
#include "engine/app/MainLoop.h"
#include "gui/GuiSkin.h"
#include "platform/GameFolder.h"
#include "platform/sdl/SdlBackend.h"

#include <cstdio>

int main() {
    // The game finds its data, profiles and logs relative to the folder it is installed in.
    if (!plat::EnterGameFolder()) std::fputs("marovane: cannot enter the game folder\n", stderr);
    plat::Install(std::make_unique<plat::SdlBackend>());
    // The engine sets the GUI up at start-up and shuts it down with the framework.
    SetGuiHooks({InitGui, ShutdownGui});
    return RunGame(CreateApp);
}
