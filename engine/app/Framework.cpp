#include "engine/app/Framework.h"

#include "engine/app/GuiHooks.h"

Framework::Framework() {
    m_Input.Clear();
}

Framework::~Framework() {
    // The scenes go first, while everything they may still hold pictures of, sounds in or
    // controls on exists: a sprite picture gives its image back to its cache when destroyed.
    Clear();
    m_SpriteCollection.Clear();
    m_Gf2D.Release();
    for (int i = 0; i < Input::kKeyCount; ++i) {
        m_Input.m_KeyHeld[i] = 0;
        m_Input.m_KeyReleased[i] = 0;
    }
    m_Input.m_LButtonDown = {};
    m_Input.m_LButtonUp = {};
    m_Input.m_MouseMove = {};
    RunGuiShutdown(); // the GUI's skin and its image cache
    m_ImageCache.Clear();
}

int Framework::Render() {
    if (!IsSceneSettled()) return 1;
    if (SceneManager::Render() == 0) return 0;
    m_pCurrent->PostRender();
    return m_Gf2D.Present();
}
