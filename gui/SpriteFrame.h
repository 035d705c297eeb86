// What the sprite-drawn controls share: placing a window from a layout layer, sizing it from a
// sprite's bounds, drawing action 0 of a sprite as its frame and testing the mouse against the
// pictures of action 0. Every helper accepts a null or incomplete sprite and then does nothing
// (or reports that there is nothing to test), so a control whose sprite is absent draws nothing.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

class Gf2D;
class Sprite;
class SpriteObj;
class Window;

// The window's position becomes the top-left corner of the layer's bounds at time 0. 0 for a
// null layer (nothing changes), else 1.
int SetPosFromLayout(Window& window, const SpriteObj* layer);

// Layer 0 of action 0 when that layer has a picture 0, else null: the condition under which a
// sprite can give a control its size.
const SpriteObj* FramePictureLayer(const Sprite* sprite);

// The window's size becomes the bounds' width and height, counted inclusively.
void SetSizeFromBounds(Window& window, const Rect& bounds);

// Action 0 of the sprite at (x, y) at the time, when the sprite has an action 0. 1.
int DrawSpriteFrame(Gf2D& gc, const Sprite* sprite, int x, int y, float time);

// -1 when there is no action 0 to test; else whether action 0 drawn at the origin at the time
// has a layer that hits the local point (HITTEST_AUTO: keyed pictures hit only through their
// alpha plane).
int SpriteHitTest(const Sprite* sprite, const Vector2& localPoint, float time);

// The test of the sprite-drawn push controls and bars: a hit on the pictures of action 0, and
// otherwise (no action 0, or no layer hits) the window's rectangle, so a point in a transparent
// corner of the picture still counts when it lies in the control's rectangle.
int SpriteOrRectHitTest(const Window& window, const Sprite* sprite, const Vector2& localPoint,
                        float time);
