// The help page ("SCENE_HELP"): one page from "data\Help.gan" with a back button, over a
// full-screen background. The main menu's help button comes here and back returns to the menu;
// survival and a campaign that starts anew come here first (GameRun::m_bSurvivalAfterHelp,
// m_bHelpBeforePlay), and then back clears both flags and starts play.
//
// States: 0 reading -> back clicked -> 1 leaving, which hands the chosen scene to the scene
// manager in the same frame. The background runs on the scene's own clock (Scene::m_fTime), the
// cursor on the state time.
#pragma once

#include "engine/core/String.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuScene.h"
#include "frontend/MenuStates.h"

class Sprite;
class SpriteDialog;
class SpriteButton;

class SceneHelp : public MenuScene {
public:
    static constexpr const char* kCollectionFile = "data\\Help.gan";
    // The page's frame (action 0) and, as its action "BG", the full-screen background.
    static constexpr const char* kPageSprite = "BACKGROUD";

    enum State { STATE_READING = 0, STATE_LEAVING = 1 };
    enum Id { ID_PAGE = 0x10001, ID_BACK = 0x10002 };

    SceneHelp();
    ~SceneHelp() override;
    using MenuScene::Render;

    // Starts reading, loads the collection and the cursor, builds the page and its back button,
    // starts the menu music when the switch is on. 1.
    int Load() override;
    // Deletes the controls, stops the music, clears the collection, frees the cursor. 1.
    int Unload() override;
    // The controls (whose back click chooses the next scene), the mouse, the state's update. 1.
    int ProcessScene(float dt, int paused) override;
    // The state's pictures, then the cursor. 1.
    int Render() override;
    // Back: where it leads by the two flags. Then the container's own. Its result.
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    int GetState() const { return m_nState; }
    float GetStateTime() const { return m_fStateTime; }
    const String& GetChosenScene() const { return m_ChosenScene; }

private:
    int Event0(float dt); // reading
    int Event1(float dt); // leaving
    int Render0();
    static const MenuStateTable<SceneHelp> kStates;

    SpriteDialog* m_pPage = nullptr;
    SpriteButton* m_pBack = nullptr;
    SpriteCollection m_HelpCollection;
    Sprite* m_pBackground = nullptr;
    float m_fStateTime = 0;
    String m_ChosenScene;
    int m_nState = STATE_READING;
};
