// A plain bar that takes a left press inside it and reports it with GUIEVENT_PRESS; it keeps no
// value. An enabled bar thus reports a press inside twice in the frame: the window's own event,
// then its own. A disabled bar sends nothing and still takes the mouse (the window's disabled
// test). It draws its frames, or the skin's "SLIDEBAR_001_N" ("SLIDEBAR_001_D" when disabled),
// at time 0.
//
// SpriteSlideBar draws action 0 of its sprite instead (action 0 of the skin frame when it has
// none) and tests the mouse against the sprite's pictures; it is the scroll bar's track, whose
// own processing does the stepping.
#pragma once

#include "gui/Window.h"

class SlideBar : public Window {
public:
    SlideBar();
    ~SlideBar() override;

    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    int Render(Gf2D& gc) override;

    // Not owned; null means the skin's frame. 1.
    virtual int SetNormalSprite(Sprite* sprite);
    virtual int SetDisabledSprite(Sprite* sprite);
    virtual Sprite* GetNormalSprite() const;
    virtual Sprite* GetDisabledSprite() const;

protected:
    Sprite* m_pNormalFrame = nullptr;
    Sprite* m_pDisabledFrame = nullptr;
};

class SpriteSlideBar : public SlideBar {
public:
    SpriteSlideBar();
    ~SpriteSlideBar() override;

    int HitTest(const Vector2& localPoint) const override;
    // Action 0 of the sprite at (x1, y1) at the time, when the bar is visible. 1.
    int DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                  int fit) override;
};
