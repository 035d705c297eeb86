/*
 * Keeps the place, state and mouse handling of a single window. Process drives it: a visible
 * window ages, then reads the frame's mouse records, tests the point through GlobalToLocal and
 * compares the result with m_bMouseOver to choose its events. Coordinates, flags and the handler
 * are resolved by recursion through m_pParent at each call, so a change in an ancestor takes
 * effect at once.
 */
#include "gui/Window.h"

#include "engine/input/Input.h"
#include "gui/MouseFrame.h"
#include "gui/WindowContainer.h"

Window::Window() = default;

Window::~Window() = default;

// For a window at (10, 5) in a parent at (100, 50), the screen point (115, 60) becomes (105, 55)
// here and (5, 5) in the parent's step.
Vector2 Window::GlobalToLocal(const Vector2& point) const {
    const Vector2 q = point - GetPos();
    return m_pParent ? m_pParent->GlobalToLocal(q) : q;
}

Vector2 Window::LocalToGlobal(const Vector2& point) const {
    const Vector2 q = point + GetPos();
    return m_pParent ? m_pParent->LocalToGlobal(q) : q;
}

int Window::SetPos(const Vector2& pos) {
    m_nX = static_cast<int>(pos.x);
    m_nY = static_cast<int>(pos.y);
    return 1;
}

int Window::SetSize(const Vector2& size) {
    m_nWidth = static_cast<int>(size.x);
    m_nHeight = static_cast<int>(size.y);
    return 1;
}

Vector2 Window::GetPos() const {
    return {static_cast<float>(m_nX), static_cast<float>(m_nY)};
}

Vector2 Window::GetSize() const {
    return {static_cast<float>(m_nWidth), static_cast<float>(m_nHeight)};
}

Rect Window::GetRect() const {
    return Rect(m_nX, m_nY, m_nX + m_nWidth, m_nY + m_nHeight);
}

int Window::HitTestGlobal(const Vector2& screenPoint) const {
    return HitTest(GlobalToLocal(screenPoint));
}

// Truncation toward zero also lets in points just outside the near edges: -0.9 becomes 0 and hits,
// while -1 misses.
int Window::HitTest(const Vector2& localPoint) const {
    const int x = static_cast<int>(localPoint.x);
    const int y = static_cast<int>(localPoint.y);
    return 0 <= x && x <= m_nWidth && 0 <= y && y <= m_nHeight ? 1 : 0;
}

int Window::Process(float fElapsedTime, Input& input, int& bAcceptAction, const Vector2& vOrigin) {
    if (!IsVisible()) return 1;
    // Ageing comes before the accept test, so animations keep running while another window has the
    // mouse.
    m_fAge += fElapsedTime;
    if (bAcceptAction) return 1;
    const MouseFrame m = ReadMouseFrame(input, vOrigin);
    if (!IsEnabled()) {
        // Runs in every frame, with or without a record: a disabled window keeps the mouse
        // from whatever lies behind it.
        if (HitTestGlobal(m.point)) bAcceptAction = 1;
        return 1;
    }
    // Without a record the hover state stays as it is; ENTER and LEAVE arise only in frames that
    // have one.
    if (!m.Any()) return 1;
    if (HitTestGlobal(m.point)) {
        // The flag changes after the event is sent, so a handler calling IsMouseOver sees 0 during
        // ENTER and 1 during LEAVE. A press and a release in the same frame are sent in that
        // order.
        if (!m_bMouseOver) SendEvent(GUIEVENT_ENTER, m.point);
        m_bMouseOver = 1;
        if (m.move) SendEvent(GUIEVENT_MOVE, m.point);
        if (m.press) SendEvent(GUIEVENT_PRESS, m.point);
        if (m.release) SendEvent(GUIEVENT_RELEASE, m.point);
    } else {
        if (m_bMouseOver) SendEvent(GUIEVENT_LEAVE, m.point);
        m_bMouseOver = 0;
    }
    return 1;
}

String Window::GetText() const {
    return m_Text;
}

int Window::SetText(const String& text) {
    m_Text = text;
    return 1;
}

int Window::GetDefaultFont() const {
    return 0;
}

int Window::GetClientRect(int& x, int& y, int& w, int& h) const {
    x = 0;
    y = 0;
    w = m_nWidth;
    h = m_nHeight;
    return 1;
}

int Window::GetAlign() const {
    return m_nAlign;
}

int Window::SetAlign(int align) {
    m_nAlign = align;
    return 1;
}

void Window::SetEnabled(int enabled) {
    m_bEnabled = enabled;
}

void Window::SetVisible(int visible) {
    m_bVisible = visible;
}

int Window::IsEnabled() const {
    if (!m_bEnabled) return 0;
    return m_pParent ? m_pParent->IsEnabled() : 1;
}

// Hiding a parent leaves its children's own flags alone, so showing it again brings back only
// those that were visible themselves.
int Window::IsVisible() const {
    if (!m_bVisible) return 0;
    return m_pParent ? m_pParent->IsVisible() : 1;
}

int Window::IsMouseOver() const {
    return m_bMouseOver;
}

int Window::IsContainer() const {
    return 0;
}

WindowContainer* Window::GetHandler() {
    if (m_pHandler) return m_pHandler;
    return m_pParent ? m_pParent->GetHandler() : nullptr;
}

int Window::SetHandler(WindowContainer* handler) {
    m_pHandler = handler;
    return 1;
}

WindowContainer* Window::GetOwnHandler() const {
    return m_pHandler;
}

void Window::SendEvent(int event, intptr_t a, intptr_t b) {
    // The handler is looked up for each event; with none along the chain the event is dropped.
    if (WindowContainer* handler = GetHandler()) handler->OnEvent(m_nID, event, a, b);
}

void Window::SendEvent(int event, const Vector2& screenPoint) {
    SendEvent(event, TruncPoint(screenPoint.x), TruncPoint(screenPoint.y));
}
