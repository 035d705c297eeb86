// The dialog the scenes build their pop-ups and full-screen pages from: it draws action 0 of its
// frame sprite at its origin instead of a nine-slice, takes its position and size from sprites,
// and takes the mouse only where the pictures of action 0 hit (HITTEST_AUTO), so clicks on its
// transparent parts fall through to what lies behind. Without a frame sprite it draws action 0
// of the skin's "DIALOG_001" and hits over its whole rectangle. It keeps the clip it inherits.
//
// Scenes build one in this order: id, SetFrameSprite, SetPosFromLayout, SizeToSprite,
// SetEnabled, SetVisible, SetDraggable, AddChild to the scene, then its buttons.
#pragma once

#include "gui/Dialog.h"

class SpriteObj;

class SpriteDialog : public Dialog {
public:
    SpriteDialog();
    ~SpriteDialog() override;

    int HitTest(const Vector2& localPoint) const override;
    // Translates to the position; no clip of its own.
    int BeginRender(Gf2D& gc) override;
    // Action 0 of the sprite at (x1, y1) at the time, when the dialog is visible; the rest of the
    // box is not used. 1.
    int DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                  int fit) override;

    // The size of the bounds of action 0 at time 0 (the union of its layers), when the frame
    // sprite has an action 0 whose layer 0 has a picture 0; otherwise nothing changes. 1.
    virtual int SizeToSprite();
    // The top-left corner of the layer's bounds at time 0. 0 for a null layer, else 1.
    virtual int SetPosFromLayout(const SpriteObj* layer);
};
