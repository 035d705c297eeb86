// Small windows for the routing tests: they log what they draw and can take the mouse like a
// control does.
#pragma once

#include "engine/gfx/Gf2D.h"
#include "engine/input/Input.h"
#include "gui/MouseFrame.h"
#include "gui/Window.h"
#include "gui/WindowContainer.h"

#include <string>
#include <vector>

namespace guitest {

using DrawLog = std::vector<std::string>;

// A window that takes every mouse event inside it (as buttons and dialogs do) when accepting is
// set, and logs its Render calls under its name.
class ProbeWindow : public Window {
public:
    ProbeWindow(int id, int x, int y, int w, int h, DrawLog* log = nullptr, const char* name = "")
        : m_pLog(log), m_Name(name) {
        m_nID = id;
        SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
        SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
    }
    int Process(float dt, Input& input, int& accept, const Vector2& origin) override {
        if (!IsVisible()) return 1;
        Window::Process(dt, input, accept, origin);
        if (accept || !accepting) return 1;
        const MouseFrame m = ReadMouseFrame(input, origin);
        if (m.Any() && HitTestGlobal(m.point)) accept = 1;
        return 1;
    }
    int Render(Gf2D&) override {
        if (m_pLog) m_pLog->push_back(m_Name);
        return 1;
    }
    // Exposes the event sending of the base.
    using Window::SendEvent;

    int accepting = 0;

private:
    DrawLog* m_pLog;
    std::string m_Name;
};

// A window that fills its rectangle with one colour.
class FillWindow : public Window {
public:
    FillWindow(int x, int y, int w, int h, Color colour) : m_Colour(colour) {
        SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
        SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
    }
    int Render(Gf2D& gc) override {
        gc.FillRectClipped(0, 0, m_nWidth, m_nHeight, m_Colour);
        return 1;
    }

private:
    Color m_Colour;
};

// A plain container at a position of its own, which it passes to its children through the
// window chain only (a plain container neither translates nor clips when drawing).
class ProbeContainer : public WindowContainer {
public:
    ProbeContainer(int id, int x, int y, int w, int h) {
        m_nID = id;
        SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
        SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
    }
};

} // namespace guitest
