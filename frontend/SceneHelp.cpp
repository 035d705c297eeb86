/*
 * Shows one page with a back button and picks the following scene when that button is clicked. The
 * click reaches OnEvent from within ProcessControls; it stores the choice and switches the state,
 * and the state update later in the same ProcessScene hands the choice to m_NextScene. The
 * controls therefore have to be processed before the state, or leaving would take one frame more.
 */
#include "frontend/SceneHelp.h"

#include "engine/app/GameRun.h"
#include "frontend/MenuControls.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteDialog.h"

// Leaving has no drawing handler, so in that state Render draws just the cursor.
const MenuStateTable<SceneHelp> SceneHelp::kStates = {
    {&SceneHelp::Event0, &SceneHelp::Event1},
    {&SceneHelp::Render0, nullptr},
};

SceneHelp::SceneHelp() = default;

SceneHelp::~SceneHelp() = default;

int SceneHelp::Load() {
    m_nState = STATE_READING;
    m_Cursor.m_nAction = MenuCursor::kArrow;
    m_fStateTime = 0;
    m_ChosenScene.Empty();

    Framework* fw = GetFramework();
    m_HelpCollection.SetImageCache(fw ? &fw->m_ImageCache : nullptr);
    m_HelpCollection.LoadFromFile(kCollectionFile); // a failure is logged; nothing drawn then
    m_pBackground = m_HelpCollection.FindSprite(kPageSprite);
    LoadCursor();

    const Sprite* layout = m_HelpCollection.FindSprite("BG_POS");
    m_pPage = AddSpriteDialog(*this, ID_PAGE, m_pBackground, LayoutLayer(layout, "POS", 1), 1, 0);
    // The button is a child of the page: without a page there is none, and m_pBack stays null.
    if (m_pPage)
        m_pBack = AddSpriteButton(*m_pPage, m_HelpCollection, ID_BACK, "BACK_NORMAL", "BACK_ON",
                                  "BACK_PRESS", LayoutLayer(layout, "POS", 0));
    PlayMenuMusic(GetGameRun(), MUSIC_MAIN_MENU);
    return 1;
}

int SceneHelp::Unload() {
    // Takes the page and its button together, so both pointers are dropped with it, before the
    // collection they were built from is cleared.
    DeleteAllChildren();
    m_pPage = nullptr;
    m_pBack = nullptr;
    StopMenuMusic(GetGameRun(), MUSIC_MAIN_MENU);
    m_HelpCollection.Clear();
    m_pBackground = nullptr;
    UnloadCursor();
    return 1;
}

int SceneHelp::ProcessScene(float dt, int paused) {
    // A paused frame takes no clicks and leaves the state time where it was.
    if (paused) return 1;
    ProcessControls(dt); // a click on back chooses the next scene in here
    ReadMouse();
    return RunStateUpdate(*this, kStates, m_nState, dt);
}

int SceneHelp::Event0(float dt) {
    m_fStateTime += dt;
    return 1;
}

int SceneHelp::Event1(float) {
    m_NextScene = m_ChosenScene;
    return 1;
}

int SceneHelp::Render() {
    RunStateRender(*this, kStates, m_nState);
    DrawCursor(m_fStateTime);
    return 1;
}

int SceneHelp::Render0() {
    Framework* fw = GetFramework();
    if (!fw) return 1;
    fw->m_Gf2D.Clear(COLOR_BLACK);
    DrawScreenAction(fw->m_Gf2D, ActionOf(m_pBackground, "BG"), m_fTime);
    DrawControls();
    return 1;
}

int SceneHelp::OnEvent(int id, int event, intptr_t a, intptr_t b) {
    const bool own = id == ID_BACK;
    NoteControlEvent(id, event, own);
    if (own && event == GUIEVENT_BUTTON_CLICK) {
        PlayClick();
        GameRun* run = GetGameRun();
        if (run && (run->m_bHelpBeforePlay || run->m_bSurvivalAfterHelp)) {
            m_ChosenScene = "STD_GAMEPLAY";
            // The flags are used up here; left set, they would send a later visit from the menu
            // into play as well.
            run->m_bHelpBeforePlay = 0;
            run->m_bSurvivalAfterHelp = 0;
        } else {
            m_ChosenScene = "SCENE_MAIN_MENU";
        }
        m_fStateTime = 0;
        m_nState = STATE_LEAVING;
    }
    return MenuScene::OnEvent(id, event, a, b);
}
