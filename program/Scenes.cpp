// The scene table of the game: every scene of the program is registered here.
#include "engine/app/GameApp.h"
#include "frontend/SceneCredit.h"
#include "frontend/SceneEnding.h"
#include "frontend/SceneHelp.h"
#include "frontend/SceneHighScore.h"
#include "frontend/SceneLogo.h"
#include "frontend/SceneMainMenu.h"
#include "frontend/SceneSelectProfile.h"
#include "frontend/SceneSelectedState.h"
#include "frontend/SceneStory.h"
#include "frontend/SceneTitle.h"
#include "frontend/SceneUpgrade.h"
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
    // A switch to a key that is not registered (yet) ends the run, as "Exit" does.
    Register<SceneLogo>(*fw, "SCENE_LOGO");
    Register<SceneTitle>(*fw, "SCENE_TITLE");
    Register<SceneSelectProfile>(*fw, "SCENE_SELECT_PROFILE");
    Register<SceneMainMenu>(*fw, "SCENE_MAIN_MENU");
    Register<SceneUpgrade>(*fw, "SCENE_UPGRADE");
    Register<SceneSelectedState>(*fw, "SCENE_SELECTEDSTATE");
    Register<SceneHelp>(*fw, "SCENE_HELP");
    Register<SceneHighScore>(*fw, "SCENE_HIGH_SCORE");
    Register<SceneStory>(*fw, "SCENE_STORY");
    Register<SceneEnding>(*fw, "SCENE_ENDING");
    Register<SceneCredit>(*fw, "SCENE_CREDIT");
    Register<ScenePlay>(*fw, "STD_GAMEPLAY");
    fw->ChangeScene("SCENE_LOGO");
    return 1;
}
