/*
 * Runs a real application with a single recording scene on the headless window. Messages are
 * queued on the back end, delivered into the framework's input, and turned into events by the
 * scene's controls during Update; the scene stores them and RunFrame hands them back. The harness
 * replaces the global application pointer while it lives, so harnesses that overlap must end in
 * reverse order.
 */
#include "tests/gui/GuiFixture.h"

#include "engine/app/MainLoop.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace guitest {

std::string KindName(int kind) {
    switch (kind) {
    case GUIEVENT_PRESS:
        return "PRESS";
    case GUIEVENT_RELEASE:
        return "RELEASE";
    case GUIEVENT_MOVE:
        return "MOVE";
    case GUIEVENT_ENTER:
        return "ENTER";
    case GUIEVENT_LEAVE:
        return "LEAVE";
    case GUIEVENT_DIALOG_PRESS:
        return "DIALOG_PRESS";
    case GUIEVENT_BUTTON_CLICK:
        return "BUTTON_CLICK";
    case GUIEVENT_EDIT_CHANGE:
        return "EDIT_CHANGE";
    case GUIEVENT_EDIT_ENTER:
        return "EDIT_ENTER";
    case GUIEVENT_CHECK_TOGGLE:
        return "CHECK_TOGGLE";
    case GUIEVENT_LIST_SELECT:
        return "LIST_SELECT";
    case GUIEVENT_SCROLL_UP:
        return "SCROLL_UP";
    case GUIEVENT_SCROLL_DOWN:
        return "SCROLL_DOWN";
    case GUIEVENT_SCROLL_MOVE:
        return "SCROLL_MOVE";
    default:
        return "kind " + std::to_string(kind);
    }
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, for example
// "{0x40011 LIST_SELECT 150,103}".
void PrintTo(const Event& e, std::ostream* os) {
    char id[16];
    std::snprintf(id, sizeof id, "0x%X", static_cast<unsigned>(e.id));
    *os << "{" << id << " " << KindName(e.kind) << " " << e.a << "," << e.b << "}";
}

Events ControlEvents(const Events& events) {
    Events out;
    for (const Event& e : events)
        if (e.id != 0) out.push_back(e);
    return out;
}

GuiTestScene::GuiTestScene() {
    m_Name = "SCENE_GUI_TEST";
}

int GuiTestScene::ProcessScene(float dt, int) {
    // The cast is unchecked: the scene must be owned by a Framework.
    Framework* owner = static_cast<Framework*>(GetOwner());
    // Reset first, so that the flag tells of this frame's processing only.
    lastAccept = 0;
    return WindowContainer::Process(dt, owner->m_Input, lastAccept, Vector2(0, 0));
}

int GuiTestScene::Render() {
    Gf2D& gf = static_cast<Framework*>(GetOwner())->m_Gf2D;
    gf.Clear(background);
    return Draw(gf);
}

int GuiTestScene::OnEvent(int id, int event, intptr_t a, intptr_t b) {
    // The handler gets this local copy, so it stays valid even if the handler clears or grows the
    // events list.
    const Event e{id, event, a, b};
    events.push_back(e);
    if (onEvent) onEvent(e);
    return WindowContainer::OnEvent(id, event, a, b);
}

namespace {

class FixtureApp : public Application {
public:
    // Keeps a reference to the harness's own pointer, which is still null here and is filled in by
    // CreateScenes.
    explicit FixtureApp(GuiTestScene*& scene) : m_rScene(scene) {}
    int CreateScenes(int) override {
        auto scene = std::make_unique<GuiTestScene>();
        // The raw pointer is taken before the move, after which the local unique_ptr is empty.
        m_rScene = scene.get();
        m_pFramework->AddScene(std::move(scene));
        m_pFramework->ChangeScene("SCENE_GUI_TEST");
        return 1;
    }

private:
    GuiTestScene*& m_rScene;
};

} // namespace

Msg Press(int x, int y) {
    return plat::Mouse{plat::MouseButton::Left, true, x, y};
}
Msg Release(int x, int y) {
    return plat::Mouse{plat::MouseButton::Left, false, x, y};
}
Msg Move(int x, int y) {
    return plat::Mouse{plat::MouseButton::None, false, x, y};
}
Msg KeyDown(uint32_t vk) {
    return plat::Key{vk, plat::DIK_NONE, true, false, false};
}
Msg KeyUp(uint32_t vk) {
    return plat::Key{vk, plat::DIK_NONE, false, false, false};
}
// Keeps the low 8 bits, so a negative char such as -23 is sent as 233.
Msg Char(int c) {
    return plat::Char{static_cast<uint8_t>(c)};
}

GuiHarness::GuiHarness() {
    m_pSystem = &test::InstallHeadlessWindow();
    m_pApp = std::make_unique<FixtureApp>(m_pScene);
    m_pPreviousApp = g_pApp;
    // The global is set before Init, so code that reaches the application through it during
    // start-up finds this one.
    g_pApp = m_pApp.get();
    m_pApp->Init();
    m_pApp->CreateGraphics(0);
    m_pApp->CreateScenes(0);
    m_pApp->Update(0, 0, 0); // enters the scene
}

// The global is restored last, so it still points to this application throughout the shutdown.
GuiHarness::~GuiHarness() {
    m_pApp->PostExit();
    m_pApp->ReleaseGraphics(0);
    m_pApp.reset();
    g_pApp = m_pPreviousApp;
}

void GuiHarness::Push(const Msg& m) {
    m_pSystem->Push(m);
}

void GuiHarness::Push(std::initializer_list<Msg> ms) {
    for (const Msg& m : ms) Push(m);
}

// Messages queued earlier with Push are delivered too, ahead of the ones given here.
Events GuiHarness::RunFrame(const std::vector<Msg>& input, float dt) {
    for (const Msg& m : input) Push(m);
    test::DeliverEvents(*m_pSystem);
    // Drops whatever was recorded since the last update, such as events a test sent to the scene
    // directly.
    m_pScene->events.clear();
    m_pApp->Update(dt, 0, 0);
    // Copied before Render, so the result holds the events of the update alone.
    Events got = m_pScene->events;
    m_pApp->Render(0);
    return got;
}

void GuiHarness::RunScript(const Script& script, float dt, bool controlsOnly) {
    for (size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const Events got = RunFrame(script[i].input, dt);
        // EXPECT_EQ does not stop the loop, so later frames still run after a mismatch.
        EXPECT_EQ(controlsOnly ? ControlEvents(got) : got, script[i].expected);
    }
}

} // namespace guitest
