/*
 * Offers the mouse to the children first and acts only on what they leave; once a drag runs,
 * Process skips the children and moves the dialog itself. The drag state lives in m_bDragging and
 * m_LastDrag, and each step measures from the point the step before it stored.
 */
#include "gui/Dialog.h"

#include "engine/gfx/Gf2D.h"
#include "gui/MouseFrame.h"
#include "gui/SkinFrame.h"

Dialog::Dialog() = default;

Dialog::~Dialog() = default;

int Dialog::Process(float fElapsedTime, Input& input, int& bAcceptAction, const Vector2& vOrigin) {
    if (!IsEnabled()) m_bDragging = 0;
    if (!IsVisible()) {
        m_bDragging = 0;
        return 1;
    }
    const MouseFrame m = ReadMouseFrame(input, vOrigin);
    if (!m_bDragging) {
        if (!WindowContainer::Process(fElapsedTime, input, bAcceptAction, vOrigin)) return 0;
        if (bAcceptAction) return 1; // a child took the mouse
    }
    if (m_bDraggable && m_bDragging) {
        bAcceptAction = 1;
        if (!m.Any()) return 1;
        // With m_LastDrag at (100, 100) and the pointer at (103, 98), the dialog moves by (3, -2).
        SetPos(GetPos() + (m.point - m_LastDrag));
        m_LastDrag = m.point;
    }
    if (!m.Any()) return 1;
    if (!HitTestGlobal(m.point)) return 1; // tested where the move left the dialog
    if (m_bDraggable && m.press) {
        // A press while a drag still runs, as after a release outside, sends no second event.
        if (!m_bDragging) SendEvent(GUIEVENT_DIALOG_PRESS, m.point);
        m_bDragging = 1;
        m_LastDrag = m.point;
    }
    // Tested after the press, so a press and release read in one frame leave no drag running.
    if (m_bDraggable && m.release) m_bDragging = 0;
    bAcceptAction = 1;
    return 1;
}

int Dialog::BeginRender(Gf2D& gc) {
    Window::BeginRender(gc);
    gc.ResetClip();
    return 1;
}

int Dialog::EndRender(Gf2D& gc) {
    return Window::EndRender(gc);
}

int Dialog::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    if (Sprite* frame = FrameOrSkin()) DrawFrame(gc, frame, 0, 0, m_nWidth, m_nHeight, m_fAge, 1);
    return WindowContainer::Render(gc);
}

int Dialog::SetFrameSprite(Sprite* sprite) {
    m_pFrameSprite = sprite;
    return 1;
}

Sprite* Dialog::GetFrameSprite() const {
    return m_pFrameSprite;
}

void Dialog::SetDraggable(int draggable) {
    m_bDraggable = draggable;
}

Sprite* Dialog::FrameOrSkin() const {
    return OwnOrSkin(m_pFrameSprite, "DIALOG_001");
}
