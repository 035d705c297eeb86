// Look-ups of the layout the menu scenes read from their sprite collections: sprites by name or
// by index, actions by name or by index, a layer of an action (its last one too) and an action's
// bounds. Every look-up accepts a collection that did not load and a missing sprite, action or
// layer: it then gives null (or false), which the control recipes (MenuControls.h) treat as
// "leave this step out".
//
//     const SpriteObj* yes = LayoutLayer(menu, "DIALOG_SMALL_POS", "POS", 0);
//     const SpriteObj* dialog = LastLayer(ActionOf(continues.FindSprite("DIALOG"), 1));
//     Vector2 corner;
//     if (ActionCorner(ActionOf(menu.FindSprite("DIALOG_SMALL_POS"), "DLG_POS"), corner)) ...
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

class Sprite;
class SpriteAction;
class SpriteCollection;
class SpriteObj;

// Sprite `index` of the collection in file order, or null (sprites used by index: the option
// dialog's frame, the ending's and the credits' layouts).
const Sprite* SpriteAt(const SpriteCollection& collection, int index);

// The action of the sprite by index or by name (names in any case), or null.
const SpriteAction* ActionOf(const Sprite* sprite, int action);
const SpriteAction* ActionOf(const Sprite* sprite, const char* action);

// Layer `layer` of the action, or null; its last layer, or null (also when that slot is empty).
const SpriteObj* LayerOf(const SpriteAction* action, int layer);
const SpriteObj* LastLayer(const SpriteAction* action);

// Layer `layer` of the action of a sprite, the action given by index or by name.
const SpriteObj* LayoutLayer(const Sprite* sprite, int action, int layer);
const SpriteObj* LayoutLayer(const Sprite* sprite, const char* action, int layer);
// The same with the sprite found by name in the collection.
const SpriteObj* LayoutLayer(const SpriteCollection& collection, const char* sprite, int action,
                             int layer);
const SpriteObj* LayoutLayer(const SpriteCollection& collection, const char* sprite,
                             const char* action, int layer);

// The union of the action's layers' bounds at the time; false (out set to 0, 0, 0, 0) when the
// action is null or no layer gives bounds.
bool ActionBounds(const SpriteAction* action, Rect& out, float time = 0);
// The top-left corner of those bounds at time 0: where a layout action places a dialog.
bool ActionCorner(const SpriteAction* action, Vector2& out);
// The bounds of one layer at time 0; false (out set to 0, 0, 0, 0) for a null layer or a layer
// without bounds (no picture or no offset key at that time).
bool LayerBounds(const SpriteObj* layer, Rect& out);
