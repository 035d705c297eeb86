// The check box the scenes build from picture sprites (the options dialog's sound switches):
// action 0 of the normal or the checked sprite with the caption in font 0 or 1, and while the
// press shows action 0 of the hover sprite with the caption in font 3 on top (so "hover" is
// really the pressed look). The mouse is tested against the normal sprite's pictures and, where
// they do not hit, the box's rectangle.
//
// It is drawn whenever its container draws it, even when its own visible flag is cleared; a
// missing sprite draws nothing.
//
// Scenes build one in this order: id, the three sprites, SetPosFromLayout, SizeToSprite,
// SetEnabled (1), m_bChecked, then AddChild to a dialog.
#pragma once

#include "gui/CheckBox.h"

class SpriteObj;

class SpriteCheckBox : public CheckBox {
public:
    SpriteCheckBox();
    ~SpriteCheckBox() override;

    int HitTest(const Vector2& localPoint) const override;
    int Render(Gf2D& gc) override;
    // Action 0 of the sprite at (x1, y1) at the time. 1.
    int DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                  int fit) override;

    // The size of the bounds of action 0 of the normal sprite at time 0 (the union of its
    // layers), when it has an action 0. 1.
    virtual int SizeToSprite();
    // The top-left corner of the layer's bounds at time 0. 0 for a null layer, else 1.
    virtual int SetPosFromLayout(const SpriteObj* layer);
    // Not owned. 1.
    virtual int SetNormalSprite(Sprite* sprite);
    virtual int SetHoverSprite(Sprite* sprite);
    virtual int SetCheckedSprite(Sprite* sprite);
    virtual Sprite* GetNormalSprite() const;
    virtual Sprite* GetHoverSprite() const;
    virtual Sprite* GetCheckedSprite() const;

private:
    Sprite* m_pNormalSprite = nullptr;
    Sprite* m_pHoverSprite = nullptr;
    Sprite* m_pCheckedSprite = nullptr;
};
