// The three left-button and move records of one frame as every control reads them: which are
// flagged, and one point taken from each flagged record in the order press, move, release, so
// the last flagged one wins. The records are only read here; clearing them is the scene's
// business.
#pragma once

#include "engine/core/Vector2.h"

class Input;

struct MouseFrame {
    int press = 0;
    int move = 0;
    int release = 0;
    Vector2 point; // screen point: the record's point plus the origin; the origin alone when
                   // nothing is flagged

    bool Any() const { return press || move || release; }
};

MouseFrame ReadMouseFrame(const Input& input, const Vector2& vOrigin);

// The screen point as an event payload: truncated toward zero.
inline int TruncPoint(float v) {
    return static_cast<int>(v);
}
