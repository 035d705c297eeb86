// The base of the menu scenes that are a Scene with a WindowContainer second base (main menu,
// profiles, shop, map, help, high scores, story, ending): the steps of a frame they share and the
// rules by which their events play sounds and set the cursor. Each scene calls the steps in the
// order its own states need; the usual frame is
//
//     int SceneHelp::ProcessScene(float dt, int paused) {
//         if (paused) return 1;
//         ProcessControls(dt);                   // events reach OnEvent from in here
//         ReadMouse();                           // the cursor's position; which records were set
//         return RunStateUpdate(*this, kStates, m_nState, dt);
//     }
//     int SceneHelp::Render() {
//         RunStateRender(*this, kStates, m_nState); // pictures, then DrawControls()
//         DrawCursor(m_fStateTime);
//         return 1;
//     }
//     int SceneHelp::OnEvent(int id, int event, intptr_t a, intptr_t b) {
//         const bool own = id == kBackId;
//         NoteControlEvent(id, event, own);      // mouse-over sound on ENTER, cursor action
//         if (own && event == GUIEVENT_BUTTON_CLICK) { PlayClick(); ... }
//         return MenuScene::OnEvent(id, event, a, b);
//     }
//
// Load calls LoadCursor (after the collections) and Unload calls UnloadCursor and
// DeleteAllChildren. A scene that overrides Render() also writes `using MenuScene::Render;`, so
// the container's Render (Gf2D&) stays visible beside it.
#pragma once

#include "engine/app/Scene.h"
#include "frontend/MenuCursor.h"
#include "gui/WindowContainer.h"

class Framework;
class GameRun;
class Sprite;

class MenuScene : public Scene, public WindowContainer {
public:
    MenuScene();
    ~MenuScene() override;
    // Both bases draw under the name Render: the scene's frame, and the container into a device.
    using Scene::Render;
    using WindowContainer::Render;

    // The framework owning the scene and the game's shared data; null before registration (or,
    // for GetGameRun, under a plain framework).
    Framework* GetFramework() const;
    GameRun* GetGameRun() const;

    const MenuCursor& GetCursor() const { return m_Cursor; }

protected:
    // The container's Process with dt, the framework's input, a fresh accepted flag 0 and the
    // origin (0, 0). The accepted flag it leaves (1 when a control took the mouse).
    int ProcessControls(float dt);
    // The cursor's read of the move, left-press and left-release records (each cleared); the
    // records that were flagged (MenuCursor::Records bits).
    unsigned ReadMouse();
    // The container on the framework's graphics device, when it is visible.
    void DrawControls();
    // The back buffer cleared to black, then the container: the screen of the story and the
    // ending, whose only control is their picture; then, when one is given, a fade over it
    // (action 0 at (0, 0) at the time).
    void RenderSceneGui(const Sprite* fade = nullptr, float time = 0);
    // The cursor's action at the mouse position at the time, drawn last.
    void DrawCursor(float time);
    // "data\MV_CURSOR.spr" through the framework's image cache, cursor action 0; and its end.
    void LoadCursor();
    void UnloadCursor();

    // The rules every event of the scene's tree follows: for one of the scene's own controls,
    // ENTER plays the mouse-over sound and every event sets the cursor action 1; an event of the
    // scene's own container (id 0) sets it 0; other ids change nothing.
    void NoteControlEvent(int id, int event, bool ownControl);
    // The click sound, played before a button acts (when the sound switch is on).
    void PlayClick() const;
    void PlayMouseOver() const;

    MenuCursor m_Cursor;
};
