/*
 * Flips a checked flag on a completed press and draws the box with its marks. Process keeps the
 * press state and the flag; Render reads both and layers the marks over the frame.
 */
#include "gui/CheckBox.h"

#include "engine/gfx/Gf2D.h"
#include "engine/sprite/Sprite.h"
#include "gui/SkinFrame.h"

namespace {

// Both marks are actions of the frame sprite itself, so a sprite set as the normal or disabled
// frame must provide actions 9 and 10 as well.
constexpr int kCheckMarkAction = 9;
constexpr int kPressAction = 10;

} // namespace

CheckBox::CheckBox() = default;

CheckBox::~CheckBox() = default;

int CheckBox::Process(float fElapsedTime, Input& input, int& bAcceptAction,
                      const Vector2& vOrigin) {
    if (!IsVisible()) {
        // As for a button: a press must not outlive the box's hiding and toggle it later.
        m_Press.Drop();
        return 1;
    }
    Window::Process(fElapsedTime, input, bAcceptAction, vOrigin);
    if (bAcceptAction) return 1;
    const MouseFrame m = ReadMouseFrame(input, vOrigin);
    TrackPress(m_Press, m, m.Any() && HitTestGlobal(m.point), false, bAcceptAction, [&] {
        // Flipped before the event goes out, so a handler that reads the box sees the new state.
        m_bChecked = !m_bChecked;
        SendEvent(GUIEVENT_CHECK_TOGGLE, m.point);
    });
    return 1;
}

int CheckBox::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    Sprite* frame = EnabledOrDisabledFrame(IsEnabled(), m_pNormalFrame, "CHECKBOX_001_N",
                                           m_pDisabledFrame, "CHECKBOX_001_D");
    // The marks are drawn from the same sprite, so without a frame nothing can be shown.
    if (!frame) return 1;
    DrawFrame(gc, frame, 0, 0, m_nWidth, m_nHeight, 0.0f, 1);
    const Vector2 centre(static_cast<float>(m_nWidth) * 0.5f, static_cast<float>(m_nHeight) * 0.5f);
    SavedDrawState state(gc);
    if (m_Press.shown) frame->Render(gc, kPressAction, centre, m_fAge);
    if (m_bChecked) frame->Render(gc, kCheckMarkAction, centre, m_fAge);
    return 1;
}
