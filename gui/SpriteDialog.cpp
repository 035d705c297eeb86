/*
 * Replaces a dialog's frame drawing, size and hit area with those of its sprite's action 0.
 */
#include "gui/SpriteDialog.h"

#include "engine/gfx/Gf2D.h"
#include "engine/sprite/Sprite.h"
#include "gui/SpriteFrame.h"

SpriteDialog::SpriteDialog() = default;

SpriteDialog::~SpriteDialog() = default;

int SpriteDialog::HitTest(const Vector2& localPoint) const {
    const int hit = SpriteHitTest(m_pFrameSprite, localPoint, m_fAge);
    // Zero is a real answer, a miss on the pictures, and must not reach the rectangle test; only
    // -1 (no action 0) does.
    return hit >= 0 ? hit : Window::HitTest(localPoint);
}

int SpriteDialog::BeginRender(Gf2D& gc) {
    gc.PushState();
    gc.Translate(GetPos(), 1);
    return 1;
}

int SpriteDialog::DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int, int, float time, int) {
    if (IsVisible()) DrawSpriteFrame(gc, sprite, x1, y1, time);
    return 1;
}

int SpriteDialog::SizeToSprite() {
    // A non-null layer also proves that the sprite and its action 0 exist, so the chain below
    // needs no checks.
    if (!FramePictureLayer(m_pFrameSprite)) return 1;
    Rect bounds;
    m_pFrameSprite->GetAction(0)->GetBounds(bounds, 0.0f);
    SetSizeFromBounds(*this, bounds);
    return 1;
}

int SpriteDialog::SetPosFromLayout(const SpriteObj* layer) {
    return ::SetPosFromLayout(*this, layer);
}
