// A label: its text in font 0 two pixels down-right as a shadow, then in the enabled font (the
// disabled font when disabled), with the window's alignment in its rectangle. It sends the window
// events (enter, move, press, release, leave) like any window and never takes the mouse.
//
// Scenes build one in this order: id, PlaceFromLayout or SetPos and SetSize, SetText, SetFonts
// (3, 3, 2), SetAlign, then AddChild to a dialog.
#pragma once

#include "gui/Window.h"

class SpriteObj;

class StaticText : public Window {
public:
    StaticText();
    ~StaticText() override;

    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    int Render(Gf2D& gc) override;

    // Position and size from the layer's bounds at time 0 (sizes counted inclusively). 0 for a
    // null layer, else 1.
    virtual int PlaceFromLayout(const SpriteObj* layer);
    // The enabled and disabled fonts, and a third that the label does not draw with.
    void SetFonts(int enabled, int disabled, int third);

protected:
    int m_nEnabledFont = 0;
    int m_nDisabledFont = 1;
    int m_nThirdFont = 2;
};
