// The container every GUI scene is built on. Besides its children it owns a console line: an
// edit box along the bottom of the screen, hidden until Shift+Ctrl+Space shows it (and gives it
// the focus) and hidden again by the next Shift+Ctrl+Space. It is not a child: it is processed
// before the children, so while focused it empties the character queue first, and drawn after
// them, over everything. Its events go to this container's OnEvent.
#pragma once

#include "gui/EditBox.h"
#include "gui/WindowContainer.h"

#include <cstdint>
#include <memory>

// The console line's id: 0xFFFF0101, which lies outside the int range as a literal.
constexpr int GUIID_CONSOLE_LINE = static_cast<int>(UINT32_C(0xFFFF0101));

class WindowContainerCS : public WindowContainer {
public:
    WindowContainerCS();
    ~WindowContainerCS() override;

    // The toggle (once per press of the three keys together), the console line, the container's
    // own window events, then the children; each step ends the processing when the mouse was
    // taken. Nothing when hidden or when the mouse is already taken. 1.
    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    // The children, then the console line on top. 1.
    int Render(Gf2D& gc) override;

    EditBox* GetConsoleLine() const { return m_pConsoleLine.get(); }

private:
    int m_bToggleLatch = 0; // the three keys were already down at the last processing
    std::unique_ptr<EditBox> m_pConsoleLine;
};
