// The edit box drawn from a picture sprite (the name entry of the profile scene): action 0 of its
// frame at its origin instead of a nine-slice, a text rectangle of its own taken from a layout
// layer, and three fonts: every text (the whole text, the selection, the caret) is drawn first
// in the shadow font one pixel down and right, then in its own font. Editing, measuring and the
// selection fill are the edit box's.
#pragma once

#include "gui/EditBox.h"

class SpriteObj;

class SpriteEditBox : public EditBox {
public:
    SpriteEditBox();
    ~SpriteEditBox() override;

    // The pictures of action 0 of the normal frame, falling back to the rectangle.
    int HitTest(const Vector2& localPoint) const override;
    // Action 0 of the sprite at (x1, y1) at the time; the rest of the box is not used. 1.
    int DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                  int fit) override;
    // The stored text rectangle.
    Rect GetTextRect() const override;

    // The bounds of layer 0 of action 0 of the normal frame at time 0, when it has a picture 0;
    // otherwise nothing changes. 1.
    virtual int SizeToSprite();
    // The box at the frame layer's top-left corner, and the text rectangle where the text layer
    // lies relative to it, both from their bounds at time 0. 0 (nothing changes) when either
    // layer is null, else 1.
    virtual int Layout(const SpriteObj* frameLayer, const SpriteObj* textLayer);

    void SetFonts(int shadow, int text, int second);
    void SetTextRect(const Rect& r) { m_TextRect = r; }

protected:
    TextFonts GetTextFonts() const override;

private:
    Rect m_TextRect;
    int m_nShadowFont = 0;
    int m_nTextFont = 1;
    int m_nSecondFont = 2;
};
