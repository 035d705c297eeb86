/*
 * Lets windows take position, size, drawing and hit testing from sprite data, so that the sprite
 * controls share one set of rules. The sprite helpers use action 0 and accept a null sprite.
 */
#include "gui/SpriteFrame.h"

#include "engine/sprite/Sprite.h"
#include "gui/Window.h"

int SetPosFromLayout(Window& window, const SpriteObj* layer) {
    if (!layer) return 0;
    Rect bounds;
    layer->GetBounds(bounds, 0.0f);
    window.SetPos(Vector2(static_cast<float>(bounds.left), static_cast<float>(bounds.top)));
    return 1;
}

const SpriteObj* FramePictureLayer(const Sprite* sprite) {
    const SpriteAction* action = sprite ? sprite->GetAction(0) : nullptr;
    const SpriteObj* layer = action ? action->GetLayer(0) : nullptr;
    // Callers measure the layer only when it has a picture 0; otherwise they keep their old size.
    return layer && layer->GetPicture(0) ? layer : nullptr;
}

void SetSizeFromBounds(Window& window, const Rect& bounds) {
    window.SetSize(
        Vector2(static_cast<float>(bounds.GetWidth()), static_cast<float>(bounds.GetHeight())));
}

int DrawSpriteFrame(Gf2D& gc, const Sprite* sprite, int x, int y, float time) {
    const SpriteAction* action = sprite ? sprite->GetAction(0) : nullptr;
    if (action) action->Render(gc, Vector2(static_cast<float>(x), static_cast<float>(y)), time);
    return 1;
}

int SpriteHitTest(const Sprite* sprite, const Vector2& localPoint, float time) {
    const SpriteAction* action = sprite ? sprite->GetAction(0) : nullptr;
    if (!action) return -1;
    // A result of 0 from the action counts as a hit, so the test is >= 0, not > 0.
    return action->HitTest(localPoint, Vector2(0, 0), time, HITTEST_AUTO) >= 0 ? 1 : 0;
}

int SpriteOrRectHitTest(const Window& window, const Sprite* sprite, const Vector2& localPoint,
                        float time) {
    if (SpriteHitTest(sprite, localPoint, time) == 1) return 1;
    // The qualified name bypasses virtual dispatch: the HitTest overrides call this function, so a
    // virtual call would recurse without end.
    return window.Window::HitTest(localPoint);
}
