// The push button: a normal, highlight or pressed frame, the window's text as a caption, and
// GUIEVENT_BUTTON_CLICK when the left button is released over it after a press over it. While a
// press lasts the button takes every mouse event (PressState.h). Without sprites of its own it
// draws the skin frames "BUTTON_001_N", "BUTTON_001_H" and "BUTTON_001_P" as nine-slices.
//
// While the press shows, the content (clip included) moves by the press offset; with the frame
// staying in place (always, here) only the caption moves. A disabled button drops its press, and
// so does a hidden one: shown again, it waits for a fresh press.
//
// The owner reacts to the click (and usually plays its hover sound on GUIEVENT_ENTER).
#pragma once

#include "gui/PressState.h"
#include "gui/Window.h"

class Button : public Window {
public:
    Button();
    ~Button() override;

    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    // The window's translation and clip, then a saved state moved by the press offset while the
    // press shows.
    int BeginRender(Gf2D& gc) override;
    int EndRender(Gf2D& gc) override;
    // The frame of the state, then the caption: fonts 0 (3 under the pointer) when enabled,
    // font 1 one pixel down-right under font 2 when disabled. 1.
    int Render(Gf2D& gc) override;

    // Not owned. 1.
    virtual int SetNormalSprite(Sprite* sprite);
    virtual int SetHighlightSprite(Sprite* sprite);
    virtual int SetPressedSprite(Sprite* sprite);
    virtual Sprite* GetNormalSprite() const;
    virtual Sprite* GetHighlightSprite() const;
    virtual Sprite* GetPressedSprite() const;
    virtual Vector2 GetPressOffset() const;
    virtual int SetPressOffset(const Vector2& offset);

    int IsPressed() const { return m_Press.pressed; }
    int IsPressShown() const { return m_Press.shown; }

protected:
    // The pressed frame at the box's origin, held in place against the press offset when the
    // frame stays.
    void DrawPressedFrame(Gf2D& gc, Sprite* frame);
    // The highlight frame while the pointer is over the enabled button, else the normal one
    // (either may be null).
    Sprite* IdleFrame(Sprite* normal, Sprite* highlight) const;

    PressState m_Press;
    Sprite* m_pNormalSprite = nullptr;    // not owned
    Sprite* m_pHighlightSprite = nullptr; // not owned
    Sprite* m_pPressedSprite = nullptr;   // not owned
    int m_bFrameStays = 1;
    Vector2 m_PressOffset{1, 1};
};
