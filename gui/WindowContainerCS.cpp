/*
 * Adds a toggled console line to a container, handling it apart from the child list: first in
 * Process, last in Render. The accept flag is checked after each stage, so a line that takes the
 * mouse stops the container and its children for that frame.
 */
#include "gui/WindowContainerCS.h"

#include "engine/input/Input.h"

WindowContainerCS::WindowContainerCS() : m_pConsoleLine(std::make_unique<EditBox>()) {
    m_pConsoleLine->m_nID = GUIID_CONSOLE_LINE;
    m_pConsoleLine->SetVisible(0);
    m_pConsoleLine->SetHandler(this);
    m_pConsoleLine->SetPos(Vector2(0, 450));
    m_pConsoleLine->SetSize(Vector2(640, 30));
    m_pConsoleLine->SetAlign(GUIALIGN_LEFT | GUIALIGN_TOP | GUIALIGN_BOTTOM);
}

WindowContainerCS::~WindowContainerCS() {
    // Deletes the line before the base destructor deletes the children.
    m_pConsoleLine.reset();
}

int WindowContainerCS::Process(float fElapsedTime, Input& input, int& bAcceptAction,
                               const Vector2& vOrigin) {
    if (!IsVisible() || bAcceptAction) return 1;
    if (input.m_KeyHeld[KEY_SHIFT] && input.m_KeyHeld[KEY_CONTROL] && input.m_KeyHeld[KEY_SPACE]) {
        // The latch limits a held combination to one toggle; releasing any of the three keys
        // rearms it.
        if (!m_bToggleLatch) {
            const int shown = m_pConsoleLine->IsVisible() ? 0 : 1;
            m_pConsoleLine->SetVisible(shown);
            m_pConsoleLine->SetFocus(shown);
        }
        m_bToggleLatch = 1;
    } else {
        m_bToggleLatch = 0;
    }
    m_pConsoleLine->Process(fElapsedTime, input, bAcceptAction, vOrigin);
    if (bAcceptAction) return 1;
    Window::Process(fElapsedTime, input, bAcceptAction, vOrigin);
    if (bAcceptAction) return 1;
    ProcessChildren(fElapsedTime, input, bAcceptAction, vOrigin);
    return 1;
}

int WindowContainerCS::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    DrawChildren(gc);
    m_pConsoleLine->Draw(gc);
    return 1;
}
