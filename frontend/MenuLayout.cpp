/*
 * Walks from a collection to a sprite, an action, a layer and its bounds, each step passing on the
 * null of the step before. Callers can therefore nest the look-ups and test only the final result.
 */
#include "frontend/MenuLayout.h"

#include "engine/sprite/SpriteCollection.h"

const Sprite* SpriteAt(const SpriteCollection& collection, int index) {
    return collection.GetSprite(index);
}

const SpriteAction* ActionOf(const Sprite* sprite, int action) {
    return sprite ? sprite->GetAction(action) : nullptr;
}

const SpriteAction* ActionOf(const Sprite* sprite, const char* action) {
    return sprite && action ? sprite->FindAction(action) : nullptr;
}

const SpriteObj* LayerOf(const SpriteAction* action, int layer) {
    return action ? action->GetLayer(layer) : nullptr;
}

const SpriteObj* LastLayer(const SpriteAction* action) {
    // For an action without layers the index is 0 - 1 = -1, which is left to GetLayer to answer.
    return action ? action->GetLayer(action->GetLayerCount() - 1) : nullptr;
}

const SpriteObj* LayoutLayer(const Sprite* sprite, int action, int layer) {
    return LayerOf(ActionOf(sprite, action), layer);
}

const SpriteObj* LayoutLayer(const Sprite* sprite, const char* action, int layer) {
    return LayerOf(ActionOf(sprite, action), layer);
}

const SpriteObj* LayoutLayer(const SpriteCollection& collection, const char* sprite, int action,
                             int layer) {
    return LayoutLayer(sprite ? collection.FindSprite(sprite) : nullptr, action, layer);
}

const SpriteObj* LayoutLayer(const SpriteCollection& collection, const char* sprite,
                             const char* action, int layer) {
    return LayoutLayer(sprite ? collection.FindSprite(sprite) : nullptr, action, layer);
}

bool ActionBounds(const SpriteAction* action, Rect& out, float time) {
    // Cleared first because a null action skips GetBounds, and the caller's old rectangle would
    // otherwise remain.
    out = Rect();
    return action && action->GetBounds(out, time);
}

bool ActionCorner(const SpriteAction* action, Vector2& out) {
    Rect r;
    // On failure `out` is left untouched, unlike in ActionBounds, so a caller's preset corner
    // survives.
    if (!ActionBounds(action, r)) return false;
    out = Vector2(static_cast<float>(r.GetLeft()), static_cast<float>(r.GetTop()));
    return true;
}

bool LayerBounds(const SpriteObj* layer, Rect& out) {
    out = Rect();
    return layer && layer->GetBounds(out, 0);
}
