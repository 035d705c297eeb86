// The state machine every menu scene runs: two tables of six handler methods, one for the frame's
// update and one for its drawing, chosen by the scene's state number (its position in both
// tables). A position a scene does not use holds no handler, which counts as an empty handler:
// it does nothing and returns 1. The scenes number their states each in their own way.
//
// A timed state lasts as long as a sprite action: it ends in the first update in which the
// action's duration is not greater than the state time (a missing action lasts 0, so its state
// ends at once).
#pragma once

class Gf2D;
class Sprite;
class SpriteAction;
class SpriteCollection;

constexpr int kMenuStateCount = 6;

template <class SceneType>
struct MenuStateTable {
    using Update = int (SceneType::*)(float dt);
    using Draw = int (SceneType::*)();
    Update update[kMenuStateCount] = {};
    Draw render[kMenuStateCount] = {};
};

// The handler of the state, or 1 for an empty position and a state outside the tables.
template <class SceneType>
int RunStateUpdate(SceneType& scene, const MenuStateTable<SceneType>& table, int state, float dt) {
    if (state < 0 || state >= kMenuStateCount || !table.update[state]) return 1;
    return (scene.*table.update[state])(dt);
}

template <class SceneType>
int RunStateRender(SceneType& scene, const MenuStateTable<SceneType>& table, int state) {
    if (state < 0 || state >= kMenuStateCount || !table.render[state]) return 1;
    return (scene.*table.render[state])();
}

// The named action of the named sprite of the collection, or null.
const SpriteAction* FindSpriteAction(const SpriteCollection& collection, const char* sprite,
                                     const char* action);
// Whether a state timed by the action is over at the state time.
bool TimedStateEnds(const SpriteAction* action, float stateTime);
// The same, and when it is over the state time starts again at 0 (for the state that follows).
bool EndTimedState(const SpriteAction* action, float& stateTime);

// Action 0 of the sprite at (0, 0) at the time: the scenes' full-screen pictures and the fade
// overlays drawn over them. Nothing for a null sprite.
void DrawScreenSprite(Gf2D& gc, const Sprite* sprite, float time);
// The same for an action found by name ("IN" of "FADE_IN", "BG" of a background). Nothing for a
// null action.
void DrawScreenAction(Gf2D& gc, const SpriteAction* action, float time);
