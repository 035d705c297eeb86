// The scene table of the game: every scene of the program is registered here.
#include "engine/app/GameApp.h"

int GameApp::CreateScenes(int) {
    Framework* fw = GetFramework();
    if (!fw) return 0;
    // No scene exists yet: with nothing registered, the first update finds no scene and the
    // run ends cleanly.
    fw->ChangeScene("SCENE_LOGO");
    return 1;
}
