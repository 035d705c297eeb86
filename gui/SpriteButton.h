// The button the scenes build from picture sprites (their menu and dialog buttons, and the
// scroll bar's arrows and thumb): action 0 of the normal, highlight or pressed sprite with no
// skin fallback (a state without a sprite draws no frame), the mouse tested against the normal
// sprite's pictures and, where they do not hit, the button's rectangle. Sprite buttons are not
// clipped. The caption has a shadow two pixels down-right.
//
// Scenes build one in this order: id, SetEnabled (1), the three sprites, SetPosFromLayout,
// SizeToSprite, then AddChild to a dialog or the scene, and SetText for a caption.
#pragma once

#include "gui/Button.h"

class SpriteObj;

class SpriteButton : public Button {
public:
    SpriteButton();
    ~SpriteButton() override;

    int HitTest(const Vector2& localPoint) const override;
    // The button's translation and press shift, then the clip reset.
    int BeginRender(Gf2D& gc) override;
    int Render(Gf2D& gc) override;
    // Action 0 of the sprite at (x1, y1) at the time, when the button is visible. 1.
    int DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                  int fit) override;

    // The size of layer 0 of action 0 of the normal sprite at time 0, when that layer has a
    // picture 0; otherwise nothing changes. 1.
    virtual int SizeToSprite();
    // The top-left corner of the layer's bounds at time 0. 0 for a null layer, else 1.
    virtual int SetPosFromLayout(const SpriteObj* layer);
};
