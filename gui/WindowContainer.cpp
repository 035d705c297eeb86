/*
 * Owns child windows and passes input and drawing on to them. Input runs from the last added child
 * to the first and drawing the other way, so the window drawn on top is offered the mouse first.
 * Both walks hold a Walk, whose count in m_nWalking makes AddChild and DeleteAllChildren refuse
 * changes that would invalidate the iteration.
 */
#include "gui/WindowContainer.h"

#include "engine/core/Log.h"

WindowContainer::WindowContainer() = default;

WindowContainer::~WindowContainer() {
    // With the count at zero, DeleteAllChildren cannot refuse.
    m_nWalking = 0;
    DeleteAllChildren();
}

int WindowContainer::Process(float fElapsedTime, Input& input, int& bAcceptAction,
                             const Vector2& vOrigin) {
    if (!IsVisible()) return 1;
    Window::Process(fElapsedTime, input, bAcceptAction, vOrigin);
    // This also covers a flag set on entry: the container itself has aged by then, but its
    // children do not.
    if (bAcceptAction) return 1;
    ProcessChildren(fElapsedTime, input, bAcceptAction, vOrigin);
    return 1;
}

void WindowContainer::ProcessChildren(float fElapsedTime, Input& input, int& bAcceptAction,
                                      const Vector2& vOrigin) {
    // A count and not a flag, so that the end of a nested walk does not unlock the list for the
    // outer one.
    Walk walk(*this);
    const int count = GetChildCount();
    for (int i = count - 1; i >= 0; --i) {
        Window* child = m_Children[static_cast<size_t>(i)].get();
        if (!child) continue;
        // The child gets its own copy: it can set the flag but never clear it for the others.
        int accepted = bAcceptAction;
        child->Process(fElapsedTime, input, accepted, vOrigin);
        if (accepted) bAcceptAction = 1;
    }
}

int WindowContainer::BeginRender(Gf2D&) {
    return 1;
}

// Overridden together with BeginRender: popping here without a push would discard a state that an
// ancestor saved.
int WindowContainer::EndRender(Gf2D&) {
    return 1;
}

int WindowContainer::Render(Gf2D& gc) {
    // Draw does not test visibility, so this test is what keeps a hidden container's children off
    // the screen.
    if (!IsVisible()) return 1;
    DrawChildren(gc);
    return 1;
}

void WindowContainer::DrawChildren(Gf2D& gc) {
    Walk walk(*this);
    for (const std::unique_ptr<Window>& child : m_Children)
        if (child) child->Draw(gc);
}

int WindowContainer::IsContainer() const {
    return 1;
}

WindowContainer* WindowContainer::GetHandler() {
    if (m_pHandler) return m_pHandler;
    return m_pParent ? m_pParent->GetHandler() : this;
}

int WindowContainer::OnEvent(int, int, intptr_t, intptr_t) {
    return 1;
}

int WindowContainer::AddChild(Window* child) {
    // The parent test ensures a single owner; a window held by two lists would be deleted twice.
    if (!child || child->m_pParent) return 0;
    if (m_nWalking) {
        WriteLog("WindowContainer::AddChild refused while the children are processed or drawn");
        return 0;
    }
    child->m_pParent = this;
    m_Children.emplace_back(child);
    return 1;
}

int WindowContainer::AddChild(std::unique_ptr<Window> child) {
    if (!AddChild(child.get())) return 0;
    (void)child.release(); // now owned by m_Children
    return 1;
}

int WindowContainer::DeleteAllChildren() {
    if (m_nWalking) {
        WriteLog("WindowContainer::DeleteAllChildren refused while the children are processed "
                 "or drawn");
        return 0;
    }
    // Moved out first, so that a child's destructor finds the list already empty.
    std::vector<std::unique_ptr<Window>> children = std::move(m_Children);
    m_Children.clear();
    // Reset one by one because the vector's own destruction promises no order.
    for (std::unique_ptr<Window>& child : children) child.reset();
    return 1;
}

Window* WindowContainer::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return m_Children[static_cast<size_t>(index)].get();
}
