// The press of a push control (button, check box): a left press inside starts it, a release
// inside after it is the control's action (a click, a toggle), a release outside cancels it.
// While a press lasts the control takes every mouse event, so nothing else reacts to a press
// that began on it.
#pragma once

#include "engine/core/Vector2.h"
#include "gui/MouseFrame.h"

struct PressState {
    Vector2 point;   // screen point of the last press inside
    int pressed = 0; // the left button went down inside and is not yet released
    int shown = 0;   // pressed and the last mouse event was inside: the pressed look shows

    void Drop() { pressed = shown = 0; }
};

// One frame of mouse records for a control whose window step did not take the mouse. `inside`
// is whether the frame's point hits the control; onAction runs on a release inside a press,
// with the pressed look still shown. With hideOutside, any event outside while held hides the
// pressed look (a button); without it only the release does (a check box).
template <typename OnAction>
void TrackPress(PressState& s, const MouseFrame& m, bool inside, bool hideOutside,
                int& bAcceptAction, OnAction onAction) {
    if (m.Any()) {
        if (inside) {
            if (m.press) {
                s.point = m.point;
                s.pressed = 1;
                bAcceptAction = 1;
            }
            if (!s.pressed) return;
            s.shown = 1;
            if (m.release) {
                s.pressed = 0;
                bAcceptAction = 1;
                onAction();
                s.shown = 0;
            }
            if (m.move) bAcceptAction = 1;
        } else {
            if (!s.pressed) return;
            if (m.release) {
                s.pressed = 0;
                if (!hideOutside) s.shown = 0;
            }
            if (m.move) bAcceptAction = 1;
            if (hideOutside) s.shown = 0;
        }
    }
    if (s.pressed) bAcceptAction = 1;
}
