/*
 * Turns a left press inside a bar into an event and draws one frame chosen by the enabled flag.
 * Process lets the window act first and looks for a press only while the action is unclaimed.
 * Render hands its frame to the virtual DrawFrame, which SpriteSlideBar replaces with a sprite
 * draw.
 */
#include "gui/SlideBar.h"

#include "engine/gfx/Gf2D.h"
#include "gui/MouseFrame.h"
#include "gui/SkinFrame.h"
#include "gui/SpriteFrame.h"

SlideBar::SlideBar() = default;

SlideBar::~SlideBar() = default;

int SlideBar::Process(float fElapsedTime, Input& input, int& bAcceptAction,
                      const Vector2& vOrigin) {
    if (!IsVisible()) return 1;
    Window::Process(fElapsedTime, input, bAcceptAction, vOrigin);
    // Already set on entry or by the base call, as for a disabled bar, the flag ends the work
    // before GUIEVENT_PRESS.
    if (bAcceptAction) return 1;
    const MouseFrame m = ReadMouseFrame(input, vOrigin);
    if (m.press && HitTestGlobal(m.point)) {
        bAcceptAction = 1;
        SendEvent(GUIEVENT_PRESS, m.point);
    }
    return 1;
}

int SlideBar::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    Sprite* frame = EnabledOrDisabledFrame(IsEnabled(), m_pNormalFrame, "SLIDEBAR_001_N",
                                           m_pDisabledFrame, "SLIDEBAR_001_D");
    if (!frame) return 1;
    SavedDrawState state(gc);
    DrawFrame(gc, frame, 0, 0, m_nWidth, m_nHeight, 0.0f, 1);
    return 1;
}

int SlideBar::SetNormalSprite(Sprite* sprite) {
    m_pNormalFrame = sprite;
    return 1;
}

int SlideBar::SetDisabledSprite(Sprite* sprite) {
    m_pDisabledFrame = sprite;
    return 1;
}

Sprite* SlideBar::GetNormalSprite() const {
    return m_pNormalFrame;
}

Sprite* SlideBar::GetDisabledSprite() const {
    return m_pDisabledFrame;
}

SpriteSlideBar::SpriteSlideBar() = default;

SpriteSlideBar::~SpriteSlideBar() = default;

// The normal sprite is tested even when the bar is disabled; without one, the rectangle alone
// decides.
int SpriteSlideBar::HitTest(const Vector2& localPoint) const {
    return SpriteOrRectHitTest(*this, m_pNormalFrame, localPoint, m_fAge);
}

int SpriteSlideBar::DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int, int, float time, int) {
    if (IsVisible()) DrawSpriteFrame(gc, sprite, x1, y1, time);
    return 1;
}
