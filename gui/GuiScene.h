// A scene that is also a GUI container and runs its GUI by itself. Each frame it takes the
// mouse records of the engine's Input into fields of its own, processes its controls (their
// events reach OnGuiEvent before the derived scene runs), calls the derived scene's OnProcess,
// and consumes the mouse records, the right-button ones included. Its drawing is the derived
// scene's OnRender with the controls on top. Derived scenes implement the hooks instead of the
// scene operations, and set the flags below directly.
//
// The mouse position is handed from one GUI scene to the next through the framework.
#pragma once

#include "engine/app/Scene.h"
#include "gui/WindowContainerCS.h"

#include <cstdint>

class Framework;

class GuiScene : public Scene, public WindowContainerCS {
public:
    GuiScene();
    ~GuiScene() override;

    // Takes the mouse position the previous GUI scene left, then OnLoad.
    int Load() override;
    // OnUnload, leaves the mouse position for the next GUI scene, and deletes every control
    // unless told not to (the console line stays). OnUnload's result.
    int Unload() override;
    // Captures the mouse, processes the controls, runs OnProcess, consumes the mouse records.
    // OnProcess's result; 0 also when processing the controls failed.
    int ProcessScene(float dt, int paused) override;
    // OnRender, then the controls. OnRender's result.
    int Render() override;
    using WindowContainerCS::Render;

    // OnGuiEvent, then the container's own OnEvent when that returned nonzero; 1 only when both
    // did.
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    // --- Hooks (each 1 by default) ------------------------------------------------------------
    virtual int OnLoad();
    virtual int OnUnload();
    virtual int OnProcess(float fElapsedTime, int paused);
    virtual int OnRender();
    virtual int OnGuiEvent(int id, int event, intptr_t a, intptr_t b);

    // The framework that owns the scene, or null before it is registered.
    Framework* GetFramework() const;

    // The mouse as captured this frame: the point of the last flagged record (in the order move,
    // left press, left release, right press, right release) and which records were flagged.
    Vector2 m_vMousePos;
    int m_bMouseMoved = 0;
    int m_bLButtonDown = 0;
    int m_bLButtonUp = 0;
    int m_bLButtonHeld = 0; // from a captured left press to the next captured left release
    int m_bRButtonDown = 0;
    int m_bRButtonUp = 0;
    int m_bRButtonHeld = 0;

    int m_bDrawGUI = 1;           // draw the controls after the scene
    int m_bAutoProcessGXT = 1;    // process the controls every frame
    int m_bDeleteGUIOnUnload = 1; // delete every control when the scene is unloaded
    int m_bCaptureMouse = 1;      // capture and consume the mouse records
    int m_nAcceptResult = 0;      // the accept flag the last automatic processing left

private:
    void CaptureMouse(Input& input);
};
