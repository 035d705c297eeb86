/*
 * Turns mouse input into a click event and draws the button to match. Process updates the press
 * state, and the drawing methods only read it: BeginRender shifts the content while the press
 * shows, Render picks the frame and the caption's fonts, and EndRender undoes the shift.
 * BeginRender and EndRender must therefore be called as a pair around Render.
 */
#include "gui/Button.h"

#include "engine/gfx/Gf2D.h"
#include "gui/GuiSkin.h"
#include "gui/ShiftedText.h"
#include "gui/SkinFrame.h"

Button::Button() = default;

Button::~Button() = default;

int Button::Process(float fElapsedTime, Input& input, int& bAcceptAction, const Vector2& vOrigin) {
    if (!IsVisible()) {
        // A press held while hidden would otherwise survive until the button shows again and
        // then click on a release without a fresh press.
        m_Press.Drop();
        return 1;
    }
    // This comes before the tracking below, so a button disabled in mid-press cannot click on the
    // release.
    if (m_Press.pressed && !IsEnabled()) m_Press.Drop();
    Window::Process(fElapsedTime, input, bAcceptAction, vOrigin);
    // Input already accepted by the base window's processing must not also start or finish a press
    // here.
    if (bAcceptAction) return 1;
    const MouseFrame m = ReadMouseFrame(input, vOrigin);
    TrackPress(m_Press, m, m.Any() && HitTestGlobal(m.point), true, bAcceptAction,
               [&] { SendEvent(GUIEVENT_BUTTON_CLICK, m.point); });
    return 1;
}

int Button::BeginRender(Gf2D& gc) {
    Window::BeginRender(gc);
    // Saved after the base window has set up its own state, so EndRender has to pop this one first
    // and only then call the base.
    gc.PushState();
    if (m_Press.shown) gc.Translate(m_PressOffset, 0);
    return 1;
}

int Button::EndRender(Gf2D& gc) {
    gc.PopState();
    return Window::EndRender(gc);
}

void Button::DrawPressedFrame(Gf2D& gc, Sprite* frame) {
    if (!frame) return;
    SavedOffset offset(gc);
    // With an offset of (1, 1) this cancels the shift from BeginRender for the frame alone; the
    // caption, drawn later, stays one pixel down-right.
    if (m_bFrameStays) gc.Translate(-m_PressOffset, 0);
    DrawFrame(gc, frame, 0, 0, m_nWidth, m_nHeight, m_fAge, 1);
}

Sprite* Button::IdleFrame(Sprite* normal, Sprite* highlight) const {
    return IsMouseOver() && IsEnabled() ? highlight : normal;
}

int Button::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    if (m_Press.shown) {
        DrawPressedFrame(gc, OwnOrSkin(m_pPressedSprite, "BUTTON_001_P"));
    } else if (Sprite* frame = IdleFrame(OwnOrSkin(m_pNormalSprite, "BUTTON_001_N"),
                                         OwnOrSkin(m_pHighlightSprite, "BUTTON_001_H"))) {
        DrawFrame(gc, frame, 0, 0, m_nWidth, m_nHeight, m_fAge, 1);
    }
    if (IsEnabled()) {
        DrawTextEx(gc, IsMouseOver() ? GUIFONT_SKY : GUIFONT_BLACK, nullptr, nullptr, nullptr);
    } else {
        // The white copy goes first so that the red text covers it and leaves only a shifted edge
        // visible.
        DrawTextShifted(*this, gc, Vector2(1, 1), GUIFONT_WHITE);
        DrawTextEx(gc, GUIFONT_RED, nullptr, nullptr, nullptr);
    }
    return 1;
}

int Button::SetNormalSprite(Sprite* sprite) {
    m_pNormalSprite = sprite;
    return 1;
}

int Button::SetHighlightSprite(Sprite* sprite) {
    m_pHighlightSprite = sprite;
    return 1;
}

int Button::SetPressedSprite(Sprite* sprite) {
    m_pPressedSprite = sprite;
    return 1;
}

Sprite* Button::GetNormalSprite() const {
    return m_pNormalSprite;
}

Sprite* Button::GetHighlightSprite() const {
    return m_pHighlightSprite;
}

Sprite* Button::GetPressedSprite() const {
    return m_pPressedSprite;
}

Vector2 Button::GetPressOffset() const {
    return m_PressOffset;
}

int Button::SetPressOffset(const Vector2& offset) {
    m_PressOffset = offset;
    return 1;
}
