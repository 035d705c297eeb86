#include "frontend/MenuStates.h"

#include "engine/sprite/SpriteCollection.h"

const SpriteAction* FindSpriteAction(const SpriteCollection& collection, const char* sprite,
                                     const char* action) {
    const Sprite* s = collection.FindSprite(sprite);
    return s ? s->FindAction(action) : nullptr;
}

bool TimedStateEnds(const SpriteAction* action, float stateTime) {
    const float duration = action ? action->GetDuration() : 0.0f;
    return !(duration > stateTime);
}

void DrawScreenSprite(Gf2D& gc, const Sprite* sprite, float time) {
    if (sprite) sprite->Render(gc, 0, Vector2(0, 0), time);
}
