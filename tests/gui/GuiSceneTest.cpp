// GUI scenes: the mouse they capture and consume, processing and drawing their controls, the
// console line, and what one GUI scene hands to the next.
#include "gui/GuiScene.h"
#include "platform/VirtualKeys.h"
#include "tests/gui/GuiData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"
#include "tests/gui/Probe.h"
#include "tests/support/SceneRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace guitest;

// What a GUI scene saw in its OnProcess.
struct Seen {
    int moved, lDown, lUp, lHeld, rDown, rUp, rHeld;
    Vector2 mouse;
    bool operator==(const Seen&) const = default;
};
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "{" << s.moved << s.lDown << s.lUp << s.lHeld << s.rDown << s.rUp << s.rHeld << " ("
        << s.mouse.x << "," << s.mouse.y << ")}";
}

class TestGuiScene : public GuiScene {
public:
    int OnLoad() override {
        mouseAtLoad = m_vMousePos;
        return 1;
    }
    int OnProcess(float, int) override {
        seen = {m_bMouseMoved,  m_bLButtonDown, m_bLButtonUp,   m_bLButtonHeld,
                m_bRButtonDown, m_bRButtonUp,   m_bRButtonHeld, m_vMousePos};
        if (next) m_NextScene = next;
        return 1;
    }
    int OnRender() override {
        ++renders;
        return 1;
    }
    int OnGuiEvent(int id, int event, intptr_t a, intptr_t b) override {
        events.push_back({id, event, a, b});
        if (event == GUIEVENT_EDIT_CHANGE)
            texts.push_back(reinterpret_cast<String*>(a)->GetBuffer());
        return guiResult;
    }

    Seen seen{};
    Vector2 mouseAtLoad{-1, -1};
    const char* next = nullptr;
    int renders = 0;
    std::vector<Event> events;
    std::vector<std::string> texts;
    int guiResult = 1;
};

// The GUI data loaded and one GUI scene, "A", entered.
class GuiSceneRun : public testing::Test {
protected:
    void SetUp() override {
        a = run.Add(std::make_unique<TestGuiScene>(), "A");
        run.Start("A");
        run.Frame();
    }
    Input& In() { return run.GetInput(); }

    GuiDataScope data{BlockFont(8, 8), "guiscene"};
    test::SceneRunner run;
    TestGuiScene* a = nullptr;
};

TEST_F(GuiSceneRun, CapturesTheMouseOfTheFrameAndConsumesEveryRecord) {
    // The last flagged record in the order move, left press, left release, right press, right
    // release gives the position: here the right press.
    run.Press(20, 30);
    run.Release(40, 50);
    run.RightPress(10, 10);
    run.Frame();
    EXPECT_EQ(a->seen, (Seen{0, 1, 1, 0, 1, 0, 1, Vector2(10, 10)}));
    EXPECT_EQ(In().m_RButtonDown.flag, 0); // consumed, though right-button records outlive frames

    run.Move(70, 80);
    run.Frame();
    EXPECT_EQ(a->seen, (Seen{1, 0, 0, 0, 0, 0, 1, Vector2(70, 80)}));
    run.Press(5, 6);
    run.RightRelease(7, 8);
    run.Frame();
    EXPECT_EQ(a->seen, (Seen{0, 1, 0, 1, 0, 1, 0, Vector2(7, 8)}));
    run.Frame();
    EXPECT_EQ(a->seen, (Seen{0, 0, 0, 1, 0, 0, 0, Vector2(7, 8)}));
}

TEST_F(GuiSceneRun, WithoutCaptureTheRecordsStayForLaterReaders) {
    a->m_bCaptureMouse = 0;
    run.RightPress(10, 10);
    run.Frame();
    EXPECT_EQ(a->seen, (Seen{}));
    EXPECT_EQ(In().m_RButtonDown.flag, 1);
}

TEST_F(GuiSceneRun, ControlsAreProcessedBeforeTheSceneAndDrawnAfterIt) {
    DrawLog log;
    auto probe = std::make_unique<ProbeWindow>(0x10001, 100, 100, 50, 50, &log, "probe");
    ProbeWindow* w = probe.get();
    a->AddChild(std::move(probe));
    run.Move(120, 120);
    run.Frame();
    EXPECT_EQ(a->events, (std::vector<Event>{{0, GUIEVENT_ENTER, 120, 120},
                                             {0, GUIEVENT_MOVE, 120, 120},
                                             {0x10001, GUIEVENT_ENTER, 120, 120},
                                             {0x10001, GUIEVENT_MOVE, 120, 120}}));
    EXPECT_GT(w->GetAge(), 0.0f);
    EXPECT_EQ(log.size(), 1u);

    // Automatic processing off: the control neither ages nor hears the mouse, but is drawn;
    // drawing off: it is not drawn, while the scene still draws itself.
    a->m_bAutoProcessGXT = 0;
    a->events.clear();
    const float age = w->GetAge();
    run.Move(130, 130);
    run.Frame();
    EXPECT_TRUE(a->events.empty());
    EXPECT_EQ(w->GetAge(), age);
    EXPECT_EQ(log.size(), 2u);
    a->m_bDrawGUI = 0;
    const int renders = a->renders;
    run.Frame();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(a->renders, renders + 1);
}

TEST_F(GuiSceneRun, OnEventPassesOnOnlyWhatTheSceneAccepts) {
    EXPECT_EQ(a->OnEvent(7, GUIEVENT_PRESS, 1, 2), 1);
    a->guiResult = 0;
    EXPECT_EQ(a->OnEvent(7, GUIEVENT_PRESS, 1, 2), 0);
    EXPECT_EQ(a->events.size(), 2u);
}

TEST_F(GuiSceneRun, TheNextGuiSceneTakesOverTheMousePositionAndTheControlsGo) {
    TestGuiScene* b = run.Add(std::make_unique<TestGuiScene>(), "B");
    a->AddChild(std::make_unique<ProbeWindow>(1, 0, 0, 10, 10));
    a->next = "B";
    run.Move(300, 200);
    run.Frame(); // A asks for B
    run.Frame(); // A unloads, B loads and runs without a record
    EXPECT_EQ(b->mouseAtLoad, Vector2(300, 200));
    EXPECT_EQ(b->seen.mouse, Vector2(300, 200));
    EXPECT_EQ(a->GetChildCount(), 0);
    ASSERT_NE(a->GetConsoleLine(), nullptr);

    // A scene told to keep its controls keeps them.
    b->m_bDeleteGUIOnUnload = 0;
    b->AddChild(std::make_unique<ProbeWindow>(1, 0, 0, 10, 10));
    a->next = nullptr;
    b->next = "A";
    run.Frame();
    run.Frame();
    EXPECT_EQ(b->GetChildCount(), 1);
}

// The console line: Shift+Ctrl+Space shows it once per press of the three keys, with the focus;
// it takes the typed characters before any control and is drawn over everything.
TEST_F(GuiSceneRun, TheConsoleLineTogglesOncePerPressAndTakesTheKeysFirst) {
    using namespace plat;
    EditBox* console = a->GetConsoleLine();
    EXPECT_EQ(console->GetID(), static_cast<int>(0xFFFF0101u));
    auto box = std::make_unique<EditBox>();
    box->SetPos(Vector2(100, 100));
    box->SetSize(Vector2(96, 24));
    box->SetFocus(1);
    EditBox* other = box.get();
    a->AddChild(std::move(box));
    a->AddChild(std::make_unique<FillWindow>(0, 0, 640, 480, Color(40, 80, 120)));

    run.KeyDown(VK_SHIFT);
    run.KeyDown(VK_CONTROL);
    run.KeyDown(VK_SPACE);
    run.Frame();
    EXPECT_TRUE(console->IsVisible());
    EXPECT_TRUE(console->IsFocused());
    EXPECT_EQ(PixelAt(run.Graphics(), 320, 465), PiecePixel(8)); // its frame, over the fill
    run.Frame();                                                 // still held: no second toggle
    EXPECT_TRUE(console->IsVisible());

    run.KeyUp(VK_CONTROL);
    run.KeyUp(VK_SHIFT);
    run.Type("a");
    run.Frame();
    EXPECT_EQ(std::string(console->GetText().GetBuffer()), "a");
    EXPECT_TRUE(other->GetText().IsEmpty());
    ASSERT_EQ(a->texts, std::vector<std::string>{"a"});
    EXPECT_EQ(a->events.back().id, GUIID_CONSOLE_LINE);

    run.KeyUp(VK_SPACE);
    run.Frame();
    run.KeyDown(VK_SHIFT);
    run.KeyDown(VK_CONTROL);
    run.KeyDown(VK_SPACE);
    run.Frame();
    EXPECT_FALSE(console->IsVisible());
    EXPECT_FALSE(console->IsFocused());
    EXPECT_EQ(PixelAt(run.Graphics(), 320, 465), Color(40, 80, 120).ToRGB565());
    run.KeyUp(VK_CONTROL);
    run.Type("b");
    run.Frame();
    EXPECT_EQ(std::string(other->GetText().GetBuffer()), "b"); // the keys reach the controls
}

} // namespace
