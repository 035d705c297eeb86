/*
 * Draws a button from picture sprites with a layered caption, and takes its size and place from
 * sprite data. BeginRender prepares the offset and clip, then Render picks one frame by press
 * state and paints the caption over it in two or three passes.
 */
#include "gui/SpriteButton.h"

#include "engine/gfx/Gf2D.h"
#include "engine/sprite/Sprite.h"
#include "gui/GuiSkin.h"
#include "gui/ShiftedText.h"
#include "gui/SpriteFrame.h"

SpriteButton::SpriteButton() = default;

SpriteButton::~SpriteButton() = default;

int SpriteButton::HitTest(const Vector2& localPoint) const {
    return SpriteOrRectHitTest(*this, m_pNormalSprite, localPoint, m_fAge);
}

int SpriteButton::BeginRender(Gf2D& gc) {
    Button::BeginRender(gc);
    // Comes after the base call, so that a clip set there is dropped and pictures may reach past
    // the rectangle.
    gc.ResetClip();
    return 1;
}

int SpriteButton::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    if (m_Press.shown) {
        DrawPressedFrame(gc, m_pPressedSprite);
    } else if (Sprite* frame = IdleFrame(m_pNormalSprite, m_pHighlightSprite)) {
        DrawFrame(gc, frame, 0, 0, m_nWidth, m_nHeight, m_fAge, 1);
    }
    // The caption: a shadow, then either the plain text or the raised look (a dark copy up-left
    // under white). A disabled button without sprites shows the raised look too.
    const bool raised = IsEnabled() ? IsMouseOver() != 0 : m_pNormalSprite == nullptr;
    // Order matters: the raised look lands at +2, -1 and 0 pixels, white last so that it stays on
    // top.
    DrawTextShifted(*this, gc, Vector2(2, 2), GUIFONT_BLACK);
    if (raised) {
        DrawTextShifted(*this, gc, Vector2(-1, -1), GUIFONT_BLACK);
        DrawTextEx(gc, GUIFONT_WHITE, nullptr, nullptr, nullptr);
    } else {
        DrawTextEx(gc, IsEnabled() ? GUIFONT_SKY : GUIFONT_RED, nullptr, nullptr, nullptr);
    }
    return 1;
}

int SpriteButton::DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int, int, float time, int) {
    if (IsVisible()) DrawSpriteFrame(gc, sprite, x1, y1, time);
    return 1;
}

int SpriteButton::SizeToSprite() {
    const SpriteObj* layer = FramePictureLayer(m_pNormalSprite);
    if (!layer) return 1;
    Rect bounds;
    layer->GetBounds(bounds, 0.0f);
    SetSizeFromBounds(*this, bounds);
    return 1;
}

int SpriteButton::SetPosFromLayout(const SpriteObj* layer) {
    // The leading :: is needed: the member of the same name hides the free helper, and the call
    // would not compile.
    return ::SetPosFromLayout(*this, layer);
}
