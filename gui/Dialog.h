// A framed container: it draws a frame behind its children (its own frame sprite, or the skin's
// "DIALOG_001") as a nine-slice over its whole area, takes every mouse event inside itself so
// that nothing behind it reacts, and can be dragged with the left button. A dialog and its
// children are never clipped.
//
// Dragging: a left press on the dialog that none of its children took sends
// GUIEVENT_DIALOG_PRESS and starts a drag; while it lasts the dialog takes every mouse event and
// follows the pointer by the travel between successive points, and neither it nor its children
// are processed (nor age). A release inside ends the drag, as do hiding and disabling the
// dialog; a release outside does not.
#pragma once

#include "gui/WindowContainer.h"

class Sprite;

class Dialog : public WindowContainer {
public:
    Dialog();
    ~Dialog() override;

    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    // The window's translation and clip, then the clip reset.
    int BeginRender(Gf2D& gc) override;
    int EndRender(Gf2D& gc) override;
    // The frame (DrawFrame over 0, 0, width, height at the dialog's age, fitted), then the
    // children. Nothing when hidden; no frame when there is no sprite.
    int Render(Gf2D& gc) override;

    // Not owned; null means the skin's "DIALOG_001". 1.
    virtual int SetFrameSprite(Sprite* sprite);
    virtual Sprite* GetFrameSprite() const;
    virtual void SetDraggable(int draggable);

    int IsDragging() const { return m_bDragging; }

protected:
    // The own frame sprite, else the skin's "DIALOG_001", else null.
    Sprite* FrameOrSkin() const;

    Vector2 m_LastDrag; // screen point of the previous drag step
    int m_bDragging = 0;
    int m_bDraggable = 1;
    Sprite* m_pFrameSprite = nullptr; // not owned
};
