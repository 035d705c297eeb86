/*
 * Looks up sprite actions, times states by them and draws full-screen pictures; null is accepted
 * at each step, as nothing found, a zero length or nothing to draw.
 */
#include "frontend/MenuStates.h"

#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuLayout.h"

const SpriteAction* FindSpriteAction(const SpriteCollection& collection, const char* sprite,
                                     const char* action) {
    return ActionOf(sprite ? collection.FindSprite(sprite) : nullptr, action);
}

bool TimedStateEnds(const SpriteAction* action, float stateTime) {
    const float duration = action ? action->GetDuration() : 0.0f;
    // Equal times end the state too: with an action of 1.5 seconds, 1.4 goes on and 1.5 ends.
    return !(duration > stateTime);
}

bool EndTimedState(const SpriteAction* action, float& stateTime) {
    if (!TimedStateEnds(action, stateTime)) return false;
    stateTime = 0;
    return true;
}

void DrawScreenSprite(Gf2D& gc, const Sprite* sprite, float time) {
    if (sprite) sprite->Render(gc, 0, Vector2(0, 0), time);
}

void DrawScreenAction(Gf2D& gc, const SpriteAction* action, float time) {
    if (action) action->Render(gc, Vector2(0, 0), time);
}
