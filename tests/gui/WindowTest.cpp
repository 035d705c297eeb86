// The window base: geometry, inherited state, handler resolution and the events made from the
// mouse records.
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Probe.h"

#include <gtest/gtest.h>

namespace {

using namespace guitest;

struct HitCase {
    float x, y;
    int inside;
};

TEST(WindowGeometry, HitRectangleIncludesAllFourEdges) {
    Window w;
    w.SetSize(Vector2(10, 5));
    const HitCase cases[] = {
        {0, 0, 1},         {10, 5, 1}, {10.9f, 5, 1}, // truncated to the edge column
        {11, 0, 0},        {0, 6, 0},  {-0.5f, 0, 1}, // truncated toward zero: column 0
        {-0.5f, -0.9f, 1}, {-1, 0, 0}, {5, -1, 0},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(w.HitTest(Vector2(c.x, c.y)), c.inside) << c.x << "," << c.y;
}

TEST(WindowGeometry, PositionsAndSizesTruncateTowardZero) {
    Window w;
    w.SetPos(Vector2(3.9f, -2.7f));
    w.SetSize(Vector2(20.99f, 7.5f));
    EXPECT_EQ(w.GetPos(), Vector2(3, -2));
    EXPECT_EQ(w.GetSize(), Vector2(20, 7));
    const Rect r = w.GetRect();
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.top, -2);
    EXPECT_EQ(r.right, 23);
    EXPECT_EQ(r.bottom, 5);
    int x = -1, y = -1, cw = 0, ch = 0;
    w.GetClientRect(x, y, cw, ch);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(cw, 20);
    EXPECT_EQ(ch, 7);
}

TEST(WindowGeometry, ScreenPointsLoseThePositionsOfTheWholeChain) {
    WindowContainer root;
    auto mid = std::make_unique<ProbeContainer>(1, 100, 50, 300, 300);
    auto leaf = std::make_unique<ProbeWindow>(2, 10, 20, 30, 30);
    ProbeWindow* leafPtr = leaf.get();
    ProbeContainer* midPtr = mid.get();
    ASSERT_TRUE(midPtr->AddChild(std::move(leaf)));
    ASSERT_TRUE(root.AddChild(std::move(mid)));
    root.SetPos(Vector2(5, 5));

    EXPECT_EQ(leafPtr->GlobalToLocal(Vector2(120, 80)), Vector2(5, 5));
    EXPECT_EQ(leafPtr->LocalToGlobal(Vector2(5, 5)), Vector2(120, 80));
    EXPECT_TRUE(leafPtr->HitTestGlobal(Vector2(115, 75)));  // local (0, 0)
    EXPECT_TRUE(leafPtr->HitTestGlobal(Vector2(145, 105))); // local (30, 30)
    EXPECT_FALSE(leafPtr->HitTestGlobal(Vector2(146, 105)));
}

TEST(WindowState, EnabledAndVisibleNeedTheWholeParentChain) {
    WindowContainer root;
    auto mid = std::make_unique<WindowContainer>();
    auto leaf = std::make_unique<Window>();
    Window* l = leaf.get();
    WindowContainer* m = mid.get();
    m->AddChild(std::move(leaf));
    root.AddChild(std::move(mid));

    EXPECT_TRUE(l->IsEnabled());
    EXPECT_TRUE(l->IsVisible());
    root.SetEnabled(0);
    EXPECT_FALSE(l->IsEnabled());
    EXPECT_TRUE(l->IsVisible());
    root.SetEnabled(1);
    m->SetVisible(0);
    EXPECT_FALSE(l->IsVisible());
    EXPECT_TRUE(l->IsEnabled());
    m->SetVisible(1);
    l->SetEnabled(0);
    EXPECT_FALSE(l->IsEnabled());
    EXPECT_TRUE(m->IsEnabled()); // the own flag does not climb
}

TEST(WindowState, HandlerIsTheOwnOneElseTheParentsElseNoneForAWindow) {
    Window lone;
    EXPECT_EQ(lone.GetHandler(), nullptr);
    WindowContainer loneContainer;
    EXPECT_EQ(loneContainer.GetHandler(), &loneContainer);

    WindowContainer scene;
    auto box = std::make_unique<WindowContainer>();
    auto leaf = std::make_unique<Window>();
    Window* l = leaf.get();
    WindowContainer* b = box.get();
    b->AddChild(std::move(leaf));
    scene.AddChild(std::move(box));
    EXPECT_EQ(l->GetHandler(), &scene);
    EXPECT_EQ(b->GetHandler(), &scene);

    WindowContainer other;
    b->SetHandler(&other);
    EXPECT_EQ(l->GetHandler(), &other);
    EXPECT_EQ(l->GetOwnHandler(), nullptr);
    l->SetHandler(&scene);
    EXPECT_EQ(l->GetHandler(), &scene);
    EXPECT_EQ(l->GetOwnHandler(), &scene);
}

// Events of a 50 x 40 window at (100, 100) and of the scene's own container (id 0, which spans
// the whole screen and is processed before its children).
class WindowEvents : public testing::Test {
protected:
    void SetUp() override { win = gui.Add(std::make_unique<ProbeWindow>(7, 100, 100, 50, 40)); }
    GuiHarness gui;
    ProbeWindow* win = nullptr;
};

TEST_F(WindowEvents, MouseRecordsBecomeEventsInTheirOrder) {
    gui.RunScript({
        {{Move(10, 10)}, {{0, GUIEVENT_ENTER, 10, 10}, {0, GUIEVENT_MOVE, 10, 10}}},
        {{Move(110, 110)},
         {{0, GUIEVENT_MOVE, 110, 110},
          {7, GUIEVENT_ENTER, 110, 110},
          {7, GUIEVENT_MOVE, 110, 110}}},
        {{Press(120, 120)}, {{0, GUIEVENT_PRESS, 120, 120}, {7, GUIEVENT_PRESS, 120, 120}}},
        {{}, {}}, // no record: no event
        {{Move(10, 10)}, {{0, GUIEVENT_MOVE, 10, 10}, {7, GUIEVENT_LEAVE, 10, 10}}},
        // Press and release in one frame: enter, press, release, all at the release point.
        {{Press(120, 115), Release(130, 118)},
         {{0, GUIEVENT_PRESS, 130, 118},
          {0, GUIEVENT_RELEASE, 130, 118},
          {7, GUIEVENT_ENTER, 130, 118},
          {7, GUIEVENT_PRESS, 130, 118},
          {7, GUIEVENT_RELEASE, 130, 118}}},
        // A press outside and a move inside: the move's point serves both.
        {{Move(10, 10)}, {{0, GUIEVENT_MOVE, 10, 10}, {7, GUIEVENT_LEAVE, 10, 10}}},
        {{Press(10, 10), Move(150, 140)},
         {{0, GUIEVENT_MOVE, 150, 140},
          {0, GUIEVENT_PRESS, 150, 140},
          {7, GUIEVENT_ENTER, 150, 140},
          {7, GUIEVENT_MOVE, 150, 140},
          {7, GUIEVENT_PRESS, 150, 140}}},
    });
}

TEST_F(WindowEvents, AHiddenWindowNeitherAgesNorLeaves) {
    gui.RunFrame({Move(110, 110)}, 0.04f);
    EXPECT_FLOAT_EQ(win->GetAge(), 0.04f);
    EXPECT_TRUE(win->IsMouseOver());
    win->SetVisible(0);
    const Events hidden = gui.RunFrame({Move(10, 10)}, 0.04f);
    EXPECT_EQ(hidden, (Events{{0, GUIEVENT_MOVE, 10, 10}}));
    EXPECT_FLOAT_EQ(win->GetAge(), 0.04f);
    EXPECT_TRUE(win->IsMouseOver());
    win->SetVisible(1);
    gui.RunScript({{{Move(11, 11)}, {{0, GUIEVENT_MOVE, 11, 11}, {7, GUIEVENT_LEAVE, 11, 11}}}});
}

TEST_F(WindowEvents, ADisabledWindowUnderThePointTakesTheMouse) {
    // Added last, so processed first; it covers the origin (0, 0).
    ProbeWindow* cover = gui.Add(std::make_unique<ProbeWindow>(8, 0, 0, 20, 20));
    cover->SetEnabled(0);
    // Without any record the point is the origin, which the disabled window covers: it takes
    // the mouse in every such frame, and the window behind only ages.
    gui.RunFrame({}, 0.05f);
    EXPECT_EQ(gui.Scene().lastAccept, 1);
    EXPECT_FLOAT_EQ(win->GetAge(), 0.05f);
    gui.RunScript({
        // Away from it, the window behind gets the press; the disabled one sends nothing.
        {{Press(110, 110)},
         {{0, GUIEVENT_ENTER, 110, 110},
          {0, GUIEVENT_PRESS, 110, 110},
          {7, GUIEVENT_ENTER, 110, 110},
          {7, GUIEVENT_PRESS, 110, 110}}},
        {{Press(5, 5)}, {{0, GUIEVENT_PRESS, 5, 5}}},
    });
    EXPECT_EQ(gui.Scene().lastAccept, 1);
    EXPECT_TRUE(win->IsMouseOver()); // not offered the mouse, so no leave either

    cover->SetPos(Vector2(300, 300));
    gui.RunFrame();
    EXPECT_EQ(gui.Scene().lastAccept, 0);
}

TEST_F(WindowEvents, PayloadsCarryAPointerWhole) {
    // The edit events hand the handler a String* in the first payload; on a 64-bit system that
    // needs the full pointer width.
    String text("before");
    gui.Scene().onEvent = [](const Event& e) {
        if (e.kind == GUIEVENT_EDIT_CHANGE) *reinterpret_cast<String*>(e.a) = "rewritten";
    };
    win->SendEvent(GUIEVENT_EDIT_CHANGE, reinterpret_cast<intptr_t>(&text), 0);
    ASSERT_EQ(gui.Scene().events.size(), 1u);
    EXPECT_EQ(gui.Scene().events[0].a, reinterpret_cast<intptr_t>(&text));
    EXPECT_EQ(text, "rewritten");
}

TEST(WindowEventsAlone, AWindowWithoutHandlerOrParentSendsNothing) {
    ProbeWindow w(3, 0, 0, 10, 10);
    w.SendEvent(GUIEVENT_PRESS, 1, 1); // nowhere to go: must simply do nothing
    Input input;
    input.m_MouseMove = {1, Point(5, 5)};
    int accept = 0;
    EXPECT_EQ(w.Process(0.1f, input, accept, Vector2(0, 0)), 1);
    EXPECT_TRUE(w.IsMouseOver());
    EXPECT_EQ(accept, 0);
}

} // namespace
