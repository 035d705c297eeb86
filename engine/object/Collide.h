// The collision interface: every test is answered from one screen rectangle (edges inclusive),
// which the object gives through GetRect, except IsVecHit, the precise point test that ships
// answer with their pictures. The screen is (0, 0) to (639, 479).
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

// A set of test points: m_nCount points from m_pPoints.
struct Polygon {
    const Vector2* m_pPoints = nullptr;
    int m_nCount = 0;
};

class ICollide {
public:
    virtual ~ICollide();

    // The object's rectangle in screen coordinates; 0 when it has none, which every rectangle
    // test treats as a broken invariant and ends the program for (FatalError).
    virtual int GetRect(Rect& r) const = 0;
    virtual int IsVecInRect(const Vector2& p) const;
    // The base answers IsVecInRect.
    virtual int IsVecHit(const Vector2& p) const;
    // 1 when IsVecHit holds for any point moved by offset, tried in order.
    virtual int IsPolyInRect(const Polygon& poly, const Vector2& offset) const;
    // IsVecHit at start + dir x t for t = 0, step, 2 step, ... while t <= length; 0 for a negative
    // length. A step that is not positive tests t = 0 only, and the walk ends where float steps
    // stop adding up, so no length or step can keep it going for ever.
    virtual int IsLineInRect(const Vector2& start, const Vector2& dir, float length,
                             float step) const;
    // The rectangles share a pixel.
    virtual int IsRectIntersect(const Rect& other) const;
    // The rectangle overlaps the screen grown by the margins.
    virtual int IsRectIntersect(int marginX, int marginY) const;
    virtual int IsAllInScreen() const;

private:
    // GetRect, or the fatal error naming the test.
    Rect RectFor(const char* test) const;
};
