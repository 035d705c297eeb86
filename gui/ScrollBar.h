// A vertical scroll bar: a container of four parts that keeps a position between 0 and a range
// (pixels of list scroll in a list box). Its parts, in drawing order, with ids of their own:
//
//   up arrow    SpriteButton    0x20001  (0, 0)    20 x 20
//   track       SpriteSlideBar  0x10001  (0, 20)   20 x 100
//   thumb       SpriteButton    0x20003  (0, 20)   20 x 10
//   down arrow  SpriteButton    0x20002  (0, 120)  20 x 20
//
// Holding an arrow, or the track on one side of the thumb, steps the position by one every
// frame and sends GUIEVENT_SCROLL_UP or GUIEVENT_SCROLL_DOWN at most once per 0.1 seconds;
// dragging the thumb sends GUIEVENT_SCROLL_MOVE when it changes the position. The parts report
// to the bar, which keeps their events; its own events go to its handler.
//
// The thumb slides over the track's free length (track height less thumb height) in range
// steps. With a range below 1, or a thumb at least as tall as the track, there is nothing to
// slide: the thumb stays put and a drag changes nothing. Only parts that are visible and enabled
// count as being under the pointer (a hidden or disabled part keeps a stale mouse-over flag).
#pragma once

#include "gui/WindowContainer.h"

class SpriteButton;
class SpriteSlideBar;

class ScrollBar : public WindowContainer {
public:
    static constexpr int kUpArrowId = 0x20001;
    static constexpr int kTrackId = 0x10001;
    static constexpr int kThumbId = 0x20003;
    static constexpr int kDownArrowId = 0x20002;
    static constexpr float kRepeatSeconds = 0.1f;

    ScrollBar();
    ~ScrollBar() override;

    // The window's size; the thumb moves to the track's position. 1.
    int SetSize(const Vector2& size) override;
    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    // Translated to the bar's position and clipped to its rectangle, like any window.
    int BeginRender(Gf2D& gc) override;
    int EndRender(Gf2D& gc) override;
    // The own flag; the thumb shows when the flag is set and the range is positive.
    void SetEnabled(int enabled) override;
    // The parts' events: a release ends holding and dragging, a leave ends holding. 1.
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    // With fewer than 1 step the position becomes 0 and the thumb goes to the top of the track
    // (below the up arrow); otherwise the thumb is placed for the position, which is kept even
    // when it exceeds the new range (the next step clamps it). 1.
    int SetRange(int steps);
    int GetRange() const { return m_nRange; }
    int GetPosition() const { return m_nPosition; }
    int IsActive() const { return m_bActive; }
    int IsDragging() const { return m_bDragging; }

    SpriteSlideBar* GetTrack() const { return m_pTrack; }
    SpriteButton* GetUpArrow() const { return m_pUpArrow; }
    SpriteButton* GetDownArrow() const { return m_pDownArrow; }
    SpriteButton* GetThumb() const { return m_pThumb; }

private:
    // The track's free length per step; 0 when there is nothing to slide.
    float ThumbStep() const;
    // The thumb at the place of the position, kept on the track.
    void PlaceThumb();
    void StepUp(const Vector2& point, int& bAcceptAction);
    void StepDown(const Vector2& point, int& bAcceptAction);
    void Drag(const Vector2& point);

    SpriteSlideBar* m_pTrack = nullptr; // the four parts are owned as children
    SpriteButton* m_pUpArrow = nullptr;
    SpriteButton* m_pDownArrow = nullptr;
    SpriteButton* m_pThumb = nullptr;
    int m_nRange = 0;
    int m_nPosition = 0;
    int m_bActive = 0;   // an arrow or the track is held
    int m_bDragging = 0; // the thumb is held
    int m_nLastY = 0;
    float m_fRepeatTimer = 0;
};
