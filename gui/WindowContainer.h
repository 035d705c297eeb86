// A window that owns child windows: it hands each frame's mouse input to them, topmost first,
// draws them in the order they were added, and receives the events of its subtree in OnEvent.
//
// Every scene that shows controls is a container without parent and without handler, so every
// event of its controls reaches its OnEvent unless a handler was set on the way (compound
// controls set themselves as the handler of their parts).
//
// A plain container neither translates nor clips: its children draw in its parent's coordinates,
// which is why plain containers sit at (0, 0). The child list must not change while Process or
// Render walks it; AddChild and DeleteAllChildren called from a handler during such a walk are
// refused (logged), so no window is deleted while it is being processed.
#pragma once

#include "gui/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

class WindowContainer : public Window {
public:
    WindowContainer();
    ~WindowContainer() override;

    // The container's own window events, then the children from the last added to the first:
    // once one takes the mouse (sets the accept flag), the later ones only age. A hidden
    // container does nothing; a disabled one under the pointer keeps the mouse from its
    // children. 1.
    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    // No translation and no clip of its own. 1.
    int BeginRender(Gf2D& gc) override;
    int EndRender(Gf2D& gc) override;
    // When visible, draws every child from the first added to the last. 1.
    int Render(Gf2D& gc) override;
    int IsContainer() const override;
    // The own handler; else the parent's; else this container. A compound control that passes
    // its parts' events on to GetHandler() must not do so when that is itself (no parent and
    // no handler), or an event would come back to it without end.
    WindowContainer* GetHandler() override;

    // Called by the controls of the subtree; scenes and compound controls override it. Its
    // result is not examined by the senders. 1.
    virtual int OnEvent(int id, int event, intptr_t a, intptr_t b);

    // Takes ownership of the child and makes this container its parent. 0, changing nothing, for
    // null, for a window that already belongs to a container (this one or another), and during
    // a walk of the children; the caller then keeps the window.
    int AddChild(Window* child);
    // The same for a window held by a unique_ptr; a refused window is deleted.
    int AddChild(std::unique_ptr<Window> child);
    // Deletes every child, first added first. 1; 0 (nothing deleted) during a walk.
    int DeleteAllChildren();

    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    Window* GetChild(int index) const;

protected:
    // Runs the children's Process as the container's step does (also for containers whose own
    // step differs, such as the console container).
    void ProcessChildren(float fElapsedTime, Input& input, int& bAcceptAction,
                         const Vector2& vOrigin);
    // Draws the children, first to last.
    void DrawChildren(Gf2D& gc);

private:
    // Marks the child list as being walked while it lives.
    class Walk {
    public:
        explicit Walk(WindowContainer& c) : m_Container(c) { ++m_Container.m_nWalking; }
        ~Walk() { --m_Container.m_nWalking; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        WindowContainer& m_Container;
    };

    std::vector<std::unique_ptr<Window>> m_Children; // in the order added: the drawing order
    int m_nWalking = 0;
};
