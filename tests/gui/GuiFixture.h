// The GUI test fixture: a scene built the way the game builds its scenes (a Scene whose second
// base is a WindowContainer), run by a real application and framework over the headless back
// end. Scripted mouse and key events go through the engine's event dispatch into the framework's
// Input, each frame is the application's Update (the scene processes its controls, then the
// input frame ends) and Render (the scene draws into the back buffer, the frame is presented and
// captured), and every event that reaches the scene is recorded.
//
// Tests are tables of (input, expected events): see Script and RunScript.
#pragma once

#include "engine/app/Application.h"
#include "engine/app/Scene.h"
#include "gui/WindowContainer.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/EventText.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace guitest {

// One event as the scene's OnEvent received it.
struct Event {
    int id = 0;
    int kind = 0;
    intptr_t a = 0;
    intptr_t b = 0;
    bool operator==(const Event&) const = default;
};
std::string KindName(int kind);
void PrintTo(const Event& e, std::ostream* os);
using Events = std::vector<Event>;
// The events without those of the scene's own container (id 0, sent over the whole screen).
Events ControlEvents(const Events& events);

// The scene of the fixture: processes its controls with the framework's input each frame and
// draws them; records the events of its subtree.
class GuiTestScene : public Scene, public WindowContainer {
public:
    GuiTestScene();

    int Load() override { return 1; }
    int Unload() override { return 1; }
    int ProcessScene(float dt, int paused) override;
    int Render() override;
    using WindowContainer::Render; // the container's drawing into a device stays reachable
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    Events events;
    // Runs after every recorded event (a test may change the tree from a handler).
    std::function<void(const Event&)> onEvent;
    // Cleared before each frame's drawing, in this colour.
    Color background = COLOR_BLACK;
    // The accept flag the last processing left.
    int lastAccept = 0;
};

// One event of a script, in 640 x 480 frame units for the mouse.
using Msg = plat::Event;
Msg Press(int x, int y);
Msg Release(int x, int y);
Msg Move(int x, int y);
Msg KeyDown(uint32_t vk);
Msg KeyUp(uint32_t vk);
Msg Char(int c);

// One frame of a script: the events delivered before it and the events it must produce.
struct Frame {
    std::vector<Msg> input;
    Events expected;
};
using Script = std::vector<Frame>;

class GuiHarness {
public:
    GuiHarness();
    ~GuiHarness();
    GuiHarness(const GuiHarness&) = delete;
    GuiHarness& operator=(const GuiHarness&) = delete;

    GuiTestScene& Scene() { return *m_pScene; }
    Application& App() { return *m_pApp; }
    Framework& GetFramework() { return *m_pApp->GetFramework(); }
    Input& GetInput() { return GetFramework().m_Input; }
    Gf2D& Graphics() { return GetFramework().m_Gf2D; }
    plat::HeadlessBackend& System() { return *m_pSystem; }

    // Adds a window to the scene and returns it.
    template <typename T>
    T* Add(std::unique_ptr<T> window) {
        T* raw = window.get();
        return m_pScene->AddChild(std::unique_ptr<Window>(std::move(window))) ? raw : nullptr;
    }

    void Push(const Msg& m);
    void Push(std::initializer_list<Msg> ms);
    // Delivers every scripted event through the engine's event dispatch, then runs one update of
    // dt seconds and one render. Returns the events of that frame.
    Events RunFrame(const std::vector<Msg>& input = {}, float dt = 1.0f / 60.0f);
    // Runs each frame of the script and checks its events; a failure names the frame. With
    // controlsOnly, the scene's own events (id 0) are left out of the comparison.
    void RunScript(const Script& script, float dt = 1.0f / 60.0f, bool controlsOnly = false);

private:
    plat::HeadlessBackend* m_pSystem = nullptr;
    std::unique_ptr<Application> m_pApp;
    GuiTestScene* m_pScene = nullptr;
    Application* m_pPreviousApp = nullptr;
};

} // namespace guitest
