/*
 * Gives an edit box a sprite frame, a stored text rectangle and fonts that depend on its state.
 * Layout sets the position and the text rectangle but not the size, which SizeToSprite takes from
 * the normal frame.
 */
#include "gui/SpriteEditBox.h"

#include "engine/sprite/Sprite.h"
#include "gui/SpriteFrame.h"

#include <cstdlib>

SpriteEditBox::SpriteEditBox() = default;

SpriteEditBox::~SpriteEditBox() = default;

int SpriteEditBox::HitTest(const Vector2& localPoint) const {
    return SpriteOrRectHitTest(*this, GetNormalSprite(), localPoint, m_fAge);
}

int SpriteEditBox::DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int, int, float time, int) {
    return DrawSpriteFrame(gc, sprite, x1, y1, time);
}

Rect SpriteEditBox::GetTextRect() const {
    return m_TextRect;
}

int SpriteEditBox::SizeToSprite() {
    const SpriteObj* layer = FramePictureLayer(GetNormalSprite());
    if (!layer) return 1;
    Rect bounds;
    layer->GetBounds(bounds, 0.0f);
    SetSizeFromBounds(*this, bounds);
    return 1;
}

int SpriteEditBox::Layout(const SpriteObj* frameLayer, const SpriteObj* textLayer) {
    if (!frameLayer || !textLayer) return 0;
    Rect fb, tb;
    frameLayer->GetBounds(fb, 0.0f);
    textLayer->GetBounds(tb, 0.0f);
    SetPos(Vector2(static_cast<float>(fb.left), static_cast<float>(fb.top)));
    // Subtracting the frame's corner turns layout coordinates into box coordinates: a frame at
    // (100, 50) and text at (110, 56) give (10, 6).
    m_TextRect.SetXYWH(std::abs(tb.left - fb.left), std::abs(tb.top - fb.top), tb.GetWidth(),
                       tb.GetHeight());
    return 1;
}

void SpriteEditBox::SetFonts(int shadow, int text, int second) {
    m_nShadowFont = shadow;
    m_nTextFont = text;
    m_nSecondFont = second;
}

EditBox::TextFonts SpriteEditBox::GetTextFonts() const {
    TextFonts f;
    const bool enabled = IsEnabled() != 0;
    f.shadowed = true;
    f.shadow = m_nShadowFont;
    // Disabling swaps the two fonts: with the defaults, text and selection use 1 and 2 when
    // enabled, 2 and 1 when disabled.
    f.text = enabled ? m_nTextFont : m_nSecondFont;
    f.selection = enabled ? m_nSecondFont : m_nTextFont;
    // The caret depends on the selection alone, not on the enabled flag.
    f.caret = GetSelectionLength() > 0 ? m_nSecondFont : m_nShadowFont;
    return f;
}
