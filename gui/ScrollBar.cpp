#include "gui/ScrollBar.h"

#include "gui/MouseFrame.h"
#include "gui/SlideBar.h"
#include "gui/SpriteButton.h"

#include <algorithm>
#include <memory>

namespace {

template <typename T>
T* AddPart(ScrollBar& bar, int id, int x, int y, int w, int h) {
    auto part = std::make_unique<T>();
    part->m_nID = id;
    part->SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
    part->SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
    part->SetEnabled(1);
    part->SetHandler(&bar);
    T* raw = part.get();
    bar.AddChild(std::move(part));
    return raw;
}

// Whether the pointer is over a part that can take it now: a hidden or disabled part is not
// processed, so its mouse-over flag is whatever it was when that began.
bool Hovered(const Window& part) {
    return part.IsMouseOver() && part.IsVisible() && part.IsEnabled();
}

} // namespace

ScrollBar::ScrollBar() {
    m_pUpArrow = AddPart<SpriteButton>(*this, kUpArrowId, 0, 0, 20, 20);
    m_pTrack = AddPart<SpriteSlideBar>(*this, kTrackId, 0, 20, 20, 100);
    m_pThumb = AddPart<SpriteButton>(*this, kThumbId, 0, 20, 20, 10);
    m_pDownArrow = AddPart<SpriteButton>(*this, kDownArrowId, 0, 120, 20, 20);
}

ScrollBar::~ScrollBar() = default;

int ScrollBar::SetSize(const Vector2& size) {
    Window::SetSize(size);
    m_pThumb->SetPos(m_pTrack->GetPos());
    return 1;
}

int ScrollBar::BeginRender(Gf2D& gc) {
    return Window::BeginRender(gc);
}

int ScrollBar::EndRender(Gf2D& gc) {
    return Window::EndRender(gc);
}

void ScrollBar::SetEnabled(int enabled) {
    m_bEnabled = enabled;
    m_pThumb->SetVisible(enabled && m_nRange > 0 ? 1 : 0);
}

int ScrollBar::OnEvent(int, int event, intptr_t, intptr_t) {
    if (event == GUIEVENT_RELEASE) m_bActive = m_bDragging = 0;
    if (event == GUIEVENT_LEAVE) m_bActive = 0;
    return 1;
}

int ScrollBar::SetRange(int steps) {
    m_nRange = steps;
    if (steps < 1) {
        m_pThumb->SetPos(
            Vector2(m_pTrack->GetPos().x, m_pUpArrow->GetPos().y + m_pUpArrow->GetSize().y));
        m_nPosition = 0;
    } else {
        PlaceThumb();
    }
    return 1;
}

float ScrollBar::ThumbStep() const {
    if (m_nRange < 1) return 0.0f;
    const float step = static_cast<float>(m_pTrack->GetHeight() - m_pThumb->GetHeight()) /
                       static_cast<float>(m_nRange);
    return step > 0.0f ? step : 0.0f;
}

void ScrollBar::PlaceThumb() {
    if (m_nRange < 1) return; // the thumb is hidden and has nowhere to go
    const Vector2 track = m_pTrack->GetPos();
    const float step = ThumbStep();
    int y = static_cast<int>(track.y);
    if (step > 0.0f) {
        const int lowest =
            static_cast<int>(track.y) + m_pTrack->GetHeight() - m_pThumb->GetHeight();
        y = static_cast<int>(
            static_cast<float>(static_cast<int>(static_cast<float>(m_nPosition) * step)) + track.y);
        // A position kept above a shrunk range would put the thumb below the track.
        y = std::clamp(y, static_cast<int>(track.y), lowest);
    }
    m_pThumb->SetPos(Vector2(track.x, static_cast<float>(y)));
}

void ScrollBar::StepUp(const Vector2& point, int& bAcceptAction) {
    // A position left above a shrunk range comes back into it with this step too.
    m_nPosition = std::max(0, std::min(m_nPosition, m_nRange) - 1);
    PlaceThumb();
    bAcceptAction = 1;
    if (m_fRepeatTimer > kRepeatSeconds) {
        SendEvent(GUIEVENT_SCROLL_UP, point);
        m_fRepeatTimer = 0;
    }
}

void ScrollBar::StepDown(const Vector2& point, int& bAcceptAction) {
    m_nPosition = std::min(m_nRange, m_nPosition + 1);
    PlaceThumb();
    bAcceptAction = 1;
    if (m_fRepeatTimer > kRepeatSeconds) {
        SendEvent(GUIEVENT_SCROLL_DOWN, point);
        m_fRepeatTimer = 0;
    }
}

void ScrollBar::Drag(const Vector2& point) {
    const float step = ThumbStep();
    if (step <= 0.0f) return; // nothing to slide: no position follows from the thumb
    const int old = m_nPosition;
    const Vector2 local = GlobalToLocal(point);
    const int d = static_cast<int>(local.y - m_pUpArrow->GetSize().y);
    if (d >= 0) m_nLastY = d;
    const Vector2 track = m_pTrack->GetPos();
    const float trackHeight = m_pTrack->GetSize().y;
    const float thumbHeight = m_pThumb->GetSize().y;
    int y = static_cast<int>(static_cast<float>(m_nLastY) + track.y - thumbHeight * 0.5f);
    if (static_cast<float>(y) > track.y + trackHeight - thumbHeight)
        y = static_cast<int>(track.y + trackHeight - thumbHeight);
    else if (static_cast<float>(y) < track.y)
        y = static_cast<int>(track.y);
    m_pThumb->SetPos(Vector2(track.x, static_cast<float>(y)));
    m_nPosition = static_cast<int>((static_cast<float>(y) - m_pUpArrow->GetSize().y) / step);
    if (static_cast<int>(static_cast<float>(y) + thumbHeight) >=
        static_cast<int>(track.y + trackHeight))
        m_nPosition = m_nRange;
    // A track that does not start right below the up arrow could give a position off the range.
    m_nPosition = std::clamp(m_nPosition, 0, m_nRange);
    if (m_nPosition != old) SendEvent(GUIEVENT_SCROLL_MOVE, point);
}

int ScrollBar::Process(float fElapsedTime, Input& input, int& bAcceptAction,
                       const Vector2& vOrigin) {
    if (!IsVisible()) {
        // Shown again, a stale hold would step without a press.
        m_bActive = m_bDragging = 0;
        return 1;
    }
    m_fRepeatTimer += fElapsedTime;
    const MouseFrame m = ReadMouseFrame(input, vOrigin);
    if (!WindowContainer::Process(fElapsedTime, input, bAcceptAction, vOrigin)) return 0;
    if (!IsEnabled()) {
        // A disabled bar drops its hold and its drag, as its buttons drop their presses.
        m_bActive = m_bDragging = 0;
        return 1;
    }
    const bool overUp = Hovered(*m_pUpArrow);
    const bool overDown = Hovered(*m_pDownArrow);
    const bool overThumb = Hovered(*m_pThumb);
    const bool overTrack = Hovered(*m_pTrack);
    if (overUp || overDown || overThumb || overTrack) {
        if (m.press) {
            m_bActive = 1;
            if (overThumb) m_bDragging = 1;
        }
        if (m.release) m_bActive = 0;
    }
    if (m_bDragging && m.release) {
        m_bDragging = 0;
        bAcceptAction = 1;
    }
    if (m_bActive) {
        // Held on the track: step towards the pointer until the thumb lies under it.
        bool up = false, down = false;
        if (overTrack) {
            const Vector2 local = GlobalToLocal(m.point);
            if (local.y >= 0.0f) m_nLastY = static_cast<int>(local.y);
            const Point probe(static_cast<int>(m_pThumb->GetPos().x), m_nLastY);
            if (!m_bDragging && !m_pThumb->GetRect().Contains(probe)) {
                const float centre = m_pThumb->GetPos().y + m_pThumb->GetSize().y * 0.5f;
                up = centre > static_cast<float>(m_nLastY);
                down = centre < static_cast<float>(m_nLastY);
            }
        }
        if (overUp || up) StepUp(m.point, bAcceptAction);
        if (overDown || down) StepDown(m.point, bAcceptAction);
    }
    if (m_bDragging) Drag(m.point);
    return 1;
}
