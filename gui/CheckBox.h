// A toggle: a left press and release over it flips m_bChecked and then reports
// GUIEVENT_CHECK_TOGGLE, so the handler reads the new state. Scenes also set and read
// m_bChecked directly; a write changes the drawing at once and sends nothing.
//
// It draws the skin frame "CHECKBOX_001_N" ("CHECKBOX_001_D" when disabled) as a nine-slice,
// with the skin frame's action 10 (press highlight) and action 9 (check mark) at its centre; no
// caption. Unlike a button, it keeps its press when disabled and keeps showing the press while
// the pointer is outside; a hidden box drops its press.
#pragma once

#include "gui/PressState.h"
#include "gui/Window.h"

class CheckBox : public Window {
public:
    CheckBox();
    ~CheckBox() override;

    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    int Render(Gf2D& gc) override;

    int IsPressed() const { return m_Press.pressed; }
    int IsPressShown() const { return m_Press.shown; }

    int m_bChecked = 0;

protected:
    // Nothing sets them: the skin frames are used.
    Sprite* m_pNormalFrame = nullptr;
    Sprite* m_pDisabledFrame = nullptr;
    PressState m_Press;
};
