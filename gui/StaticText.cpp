/*
 * Draws a label as a shadow with its text on top, and takes its position and size from a layout
 * layer; mouse handling is left to the base window.
 */
#include "gui/StaticText.h"

#include "engine/sprite/SpriteObj.h"
#include "gui/GuiSkin.h"
#include "gui/ShiftedText.h"
#include "gui/SpriteFrame.h"

StaticText::StaticText() = default;

StaticText::~StaticText() = default;

int StaticText::Process(float fElapsedTime, Input& input, int& bAcceptAction,
                        const Vector2& vOrigin) {
    if (IsVisible()) Window::Process(fElapsedTime, input, bAcceptAction, vOrigin);
    return 1;
}

int StaticText::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    DrawTextShifted(*this, gc, Vector2(2, 2), GUIFONT_BLACK);
    // The three nulls select the window's own text, alignment and client rectangle.
    DrawTextEx(gc, IsEnabled() ? m_nEnabledFont : m_nDisabledFont, nullptr, nullptr, nullptr);
    return 1;
}

int StaticText::PlaceFromLayout(const SpriteObj* layer) {
    // The helper's 0 for a null layer also guards the dereference below.
    if (!::SetPosFromLayout(*this, layer)) return 0;
    Rect bounds;
    layer->GetBounds(bounds, 0.0f);
    SetSizeFromBounds(*this, bounds);
    return 1;
}

void StaticText::SetFonts(int enabled, int disabled, int third) {
    m_nEnabledFont = enabled;
    m_nDisabledFont = disabled;
    m_nThirdFont = third;
}
