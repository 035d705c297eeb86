/*
 * Draws a check box in layers: the look for the checked state, its caption, then the press look
 * over both. Size and hit testing rest on the normal sprite in either state, so toggling the box
 * does not change which pictures are tested. The setters store pointers and change no geometry, so
 * SizeToSprite has to follow SetNormalSprite.
 */
#include "gui/SpriteCheckBox.h"

#include "engine/sprite/Sprite.h"
#include "gui/GuiSkin.h"
#include "gui/SpriteFrame.h"

SpriteCheckBox::SpriteCheckBox() = default;

SpriteCheckBox::~SpriteCheckBox() = default;

int SpriteCheckBox::HitTest(const Vector2& localPoint) const {
    return SpriteOrRectHitTest(*this, m_pNormalSprite, localPoint, m_fAge);
}

int SpriteCheckBox::Render(Gf2D& gc) {
    // The sprites come from FindSprite and may be null when the scene's collection lacks them:
    // each missing one is skipped, and the caption is drawn all the same.
    Sprite* look = m_bChecked ? m_pCheckedSprite : m_pNormalSprite;
    if (look) DrawFrame(gc, look, 0, 0, m_nWidth, m_nHeight, m_fAge, 0);
    DrawTextEx(gc, m_bChecked ? GUIFONT_WHITE : GUIFONT_BLACK, nullptr, nullptr, nullptr);
    // The press look is added, not swapped in. With no hover sprite the caption still changes, its
    // second copy covering the first.
    if (m_Press.shown) {
        if (m_pHoverSprite) DrawFrame(gc, m_pHoverSprite, 0, 0, m_nWidth, m_nHeight, m_fAge, 0);
        DrawTextEx(gc, GUIFONT_SKY, nullptr, nullptr, nullptr);
    }
    return 1;
}

int SpriteCheckBox::DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int, int, float time, int) {
    return DrawSpriteFrame(gc, sprite, x1, y1, time);
}

int SpriteCheckBox::SizeToSprite() {
    const SpriteAction* action = m_pNormalSprite ? m_pNormalSprite->GetAction(0) : nullptr;
    if (!action) return 1;
    Rect bounds;
    // The whole action is measured, not just layer 0: a layer 20 wide at x 0 and another 20 wide
    // at x 30 give a width of 50.
    action->GetBounds(bounds, 0.0f);
    SetSizeFromBounds(*this, bounds);
    return 1;
}

int SpriteCheckBox::SetPosFromLayout(const SpriteObj* layer) {
    return ::SetPosFromLayout(*this, layer);
}

int SpriteCheckBox::SetNormalSprite(Sprite* sprite) {
    m_pNormalSprite = sprite;
    return 1;
}

int SpriteCheckBox::SetHoverSprite(Sprite* sprite) {
    m_pHoverSprite = sprite;
    return 1;
}

int SpriteCheckBox::SetCheckedSprite(Sprite* sprite) {
    m_pCheckedSprite = sprite;
    return 1;
}

Sprite* SpriteCheckBox::GetNormalSprite() const {
    return m_pNormalSprite;
}

Sprite* SpriteCheckBox::GetHoverSprite() const {
    return m_pHoverSprite;
}

Sprite* SpriteCheckBox::GetCheckedSprite() const {
    return m_pCheckedSprite;
}
