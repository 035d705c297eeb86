// The base of every GUI element: controls, dialogs, containers and the GUI side of the scenes.
//
// A window is a rectangle placed in its parent's coordinates, with an id, a text, own enabled and
// visible flags (both inherited along the parent chain) and an event handler. Once per frame the
// scene's top container calls Process, which hands the mouse records of the engine's Input down
// the tree; each window turns them into events for its handler (GuiEvents.h). Drawing runs in
// the window's own coordinates: Draw = BeginRender (translate and clip), Render, EndRender.
//
// Positions and sizes are integers; the hit rectangle includes all four edges, so a window w
// pixels wide answers for w + 1 columns.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/String.h"
#include "engine/core/Vector2.h"
#include "gui/GuiEvents.h"
#include "gui/GuiObject.h"

#include <cstdint>

class Gf2D;
class Input;
class Sprite;
class WindowContainer;

class Window : public GuiObject {
public:
    Window();
    ~Window() override;

    // --- Geometry -----------------------------------------------------------------------------
    // A screen point in this window's coordinates (the positions of the window and of all its
    // ancestors taken off), and back.
    virtual Vector2 GlobalToLocal(const Vector2& point) const;
    virtual Vector2 LocalToGlobal(const Vector2& point) const;
    // Each component truncated toward zero. 1.
    virtual int SetPos(const Vector2& pos);
    virtual int SetSize(const Vector2& size);
    virtual Vector2 GetPos() const;
    virtual Vector2 GetSize() const;
    // (x, y) to (x + width, y + height), in the parent's coordinates.
    virtual Rect GetRect() const;
    virtual int HitTestGlobal(const Vector2& screenPoint) const;
    // Both coordinates truncated toward zero, then 0 <= x <= width and 0 <= y <= height.
    // Sprite-drawn controls test their pictures instead.
    virtual int HitTest(const Vector2& localPoint) const;

    // --- Input --------------------------------------------------------------------------------
    // Ages the window and turns the frame's mouse records into ENTER, MOVE, PRESS, RELEASE and
    // LEAVE events. A disabled window under the point sets bAcceptAction, so that windows after
    // it in the frame only age; an enabled base window never sets it. vOrigin is added to the
    // records' points. Always 1.
    virtual int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                        const Vector2& vOrigin);

    // --- Drawing ------------------------------------------------------------------------------
    // Saves the device state, moves the origin to the window and clips to its rectangle. 1.
    virtual int BeginRender(Gf2D& gc);
    // Restores the state BeginRender saved. 1.
    virtual int EndRender(Gf2D& gc);
    // The window's own drawing; the base draws nothing. 1.
    virtual int Render(Gf2D& gc);
    // BeginRender, Render, EndRender; 0 as soon as one of them fails (a failed Render leaves
    // the state saved, which makes the frame's presentation fail). Does not test visibility.
    virtual int Draw(Gf2D& gc);

    // --- Text ---------------------------------------------------------------------------------
    virtual String GetText() const;
    virtual int SetText(const String& text);
    virtual int GetDefaultFont() const;
    // 0, 0, width, height. 1.
    virtual int GetClientRect(int& x, int& y, int& w, int& h) const;
    // DrawTextEx with the given text and flags.
    virtual int DrawText(Gf2D& gc, const String& text, int font, int flags, const Rect* rect);
    // Draws text aligned in a box with a GUI font. Null arguments mean: the window's text, its
    // alignment, its client rectangle. Font -1 is GetDefaultFont; a font index without a font
    // draws with font 0. 1.
    virtual int DrawTextEx(Gf2D& gc, int font, const String* text, const int* flags,
                           const Rect* rect);
    // A frame sprite over the box (x1, y1)-(x2, y2): the nine-slice frame (NineSlice.h).
    // Sprite-drawn controls draw one action of their sprite instead. Nothing for a null sprite.
    // 1.
    virtual int DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                          int fit);

    // --- State --------------------------------------------------------------------------------
    virtual int GetAlign() const;
    virtual int SetAlign(int align);
    // Set the own flag only.
    virtual void SetEnabled(int enabled);
    virtual void SetVisible(int visible);
    // The own flag and, with a parent, the parent's: true only when the whole chain is.
    virtual int IsEnabled() const;
    virtual int IsVisible() const;
    virtual int IsMouseOver() const;
    virtual int IsContainer() const;
    // The own handler; else the parent's handler; else null (a container answers itself).
    virtual WindowContainer* GetHandler();
    virtual int SetHandler(WindowContainer* handler);
    virtual WindowContainer* GetOwnHandler() const;

    WindowContainer* GetParent() const { return m_pParent; }
    float GetAge() const { return m_fAge; }
    int GetID() const { return m_nID; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // Assigned by the creator right after construction (GuiEvents.h gives the convention).
    int m_nID = 0;

protected:
    // OnEvent (id, event, a, b) on the handler, when there is one.
    void SendEvent(int event, intptr_t a, intptr_t b);
    // The same with a screen point, truncated toward zero.
    void SendEvent(int event, const Vector2& screenPoint);

    float m_fAge = 0; // seconds of Process while visible: the animation time of frames
    int m_bEnabled = 1;
    int m_bVisible = 1;
    int m_bMouseOver = 0;
    String m_Text;
    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 1000;
    int m_nHeight = 1000;
    WindowContainer* m_pParent = nullptr; // the container that owns this window
    int m_nAlign = GUIALIGN_CENTER;
    WindowContainer* m_pHandler = nullptr; // not owned

private:
    friend class WindowContainer; // sets the parent when it adopts the window
};
