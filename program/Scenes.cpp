// The scene table of the game: every scene of the program is registered here.
#include "engine/app/GameApp.h"
#include "frontend/SceneLogo.h"
#include "frontend/SceneSelectProfile.h"
#include "game/play/ScenePlay.h"

#include <memory>

namespace {

template <class SceneType>
void Register(Framework& fw, const char* key) {
    auto scene = std::make_unique<SceneType>();
    scene->m_Name = key;
    fw.AddScene(std::move(scene));
}

} // namespace

int GameApp::CreateScenes(int) {
    Framework* fw = GetFramework();
    if (!fw) return 0;
    // The logo leads to "SCENE_TITLE"; until that scene is registered, the run ends after the
    // logo as an unregistered key ends it.
    Register<SceneLogo>(*fw, "SCENE_LOGO");
    Register<SceneSelectProfile>(*fw, "SCENE_SELECT_PROFILE");
    Register<ScenePlay>(*fw, "STD_GAMEPLAY");
    fw->ChangeScene("SCENE_LOGO");
    return 1;
}
