// Entry point: run the game from its own folder with the SDL back end.
#include "engine/app/GameApp.h"
#include "engine/app/GuiHooks.h"
#include "engine/app/MainLoop.h"
#include "gui/GuiSkin.h"
#include "platform/EventScript.h"
#include "platform/GameFolder.h"
#include "platform/sdl/SdlBackend.h"

#include <cstdio>
#include <memory>
#include <string>

int main() {
    // The game finds its data, profiles and logs relative to the folder it is installed in.
    if (!plat::EnterGameFolder()) std::fputs("marovane: cannot enter the game folder\n", stderr);
    // Tests and replays may name an input script for the run to play (platform/EventScript.h).
    std::string error;
    std::unique_ptr<plat::Backend> backend =
        plat::WithInputScript(std::make_unique<plat::SdlBackend>(), error);
    if (!backend) {
        std::fprintf(stderr, "marovane: %s\n", error.c_str());
        return 2;
    }
    plat::Install(std::move(backend));
    // The engine sets the GUI up at start-up and shuts it down with the framework.
    SetGuiHooks({InitGui, ShutdownGui});
    return RunGame(CreateApp);
}
