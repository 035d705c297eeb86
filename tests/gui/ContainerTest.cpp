// Containers: ownership of children, the order in which they are offered the mouse and drawn,
// and the way events climb to the scene.
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Probe.h"

#include <gtest/gtest.h>

namespace {

using namespace guitest;

class ContainerRouting : public testing::Test {
protected:
    GuiHarness gui;
    DrawLog drawn;
};

TEST_F(ContainerRouting, TheLastAddedChildIsOfferedTheMouseFirstAndDrawnLast) {
    ProbeWindow* lower =
        gui.Add(std::make_unique<ProbeWindow>(1, 100, 100, 50, 50, &drawn, "lower"));
    ProbeWindow* upper =
        gui.Add(std::make_unique<ProbeWindow>(2, 120, 120, 50, 50, &drawn, "upper"));
    // Neither takes the mouse: both see it, the upper one first.
    gui.RunScript({{{Move(130, 130)},
                    {{0, GUIEVENT_ENTER, 130, 130},
                     {0, GUIEVENT_MOVE, 130, 130},
                     {2, GUIEVENT_ENTER, 130, 130},
                     {2, GUIEVENT_MOVE, 130, 130},
                     {1, GUIEVENT_ENTER, 130, 130},
                     {1, GUIEVENT_MOVE, 130, 130}}}});
    EXPECT_EQ(drawn, (DrawLog{"lower", "upper"}));

    // Both take the mouse like buttons: the upper one gets the press, the lower one only ages.
    lower->accepting = 1;
    upper->accepting = 1;
    const float lowerAge = lower->GetAge();
    gui.RunScript(
        {{{Press(140, 140)}, {{0, GUIEVENT_PRESS, 140, 140}, {2, GUIEVENT_PRESS, 140, 140}}},
         // Outside the upper one, the lower one is offered the mouse again.
         {{Press(105, 105)},
          {{0, GUIEVENT_PRESS, 105, 105},
           {2, GUIEVENT_LEAVE, 105, 105},
           {1, GUIEVENT_PRESS, 105, 105}}}},
        0.05f);
    EXPECT_FLOAT_EQ(lower->GetAge(), lowerAge + 0.1f);
    EXPECT_EQ(gui.Scene().lastAccept, 1);
}

TEST_F(ContainerRouting, ADisabledContainerUnderThePointerKeepsItsChildrenFromTheFrame) {
    ProbeContainer* box = gui.Add(std::make_unique<ProbeContainer>(0x10000, 0, 0, 200, 200));
    auto child = std::make_unique<ProbeWindow>(0x10001, 10, 10, 20, 20);
    ProbeWindow* c = child.get();
    box->AddChild(std::move(child));

    gui.RunFrame({Move(15, 15)}, 0.05f);
    EXPECT_FLOAT_EQ(c->GetAge(), 0.05f);
    box->SetEnabled(0);
    EXPECT_EQ(gui.RunFrame({Press(15, 15)}, 0.05f), (Events{{0, GUIEVENT_PRESS, 15, 15}}));
    EXPECT_FLOAT_EQ(c->GetAge(), 0.05f); // not even aged
    EXPECT_FLOAT_EQ(box->GetAge(), 0.1f);
    // Away from the disabled container its children are processed again (they only age: a
    // disabled chain sends nothing).
    gui.RunFrame({Move(500, 400)}, 0.05f);
    EXPECT_FLOAT_EQ(c->GetAge(), 0.1f);
}

TEST_F(ContainerRouting, AHiddenContainerNeitherAgesNorProcessesNorDraws) {
    ProbeContainer* box = gui.Add(std::make_unique<ProbeContainer>(0x10000, 0, 0, 200, 200));
    auto child = std::make_unique<ProbeWindow>(0x10001, 10, 10, 20, 20, &drawn, "child");
    ProbeWindow* c = child.get();
    box->AddChild(std::move(child));
    box->SetVisible(0);
    EXPECT_EQ(gui.RunFrame({Press(15, 15)}, 0.05f),
              (Events{{0, GUIEVENT_ENTER, 15, 15}, {0, GUIEVENT_PRESS, 15, 15}}));
    EXPECT_FLOAT_EQ(box->GetAge(), 0.0f);
    EXPECT_FLOAT_EQ(c->GetAge(), 0.0f);
    EXPECT_TRUE(drawn.empty());
}

TEST_F(ContainerRouting, EventsClimbToTheSceneUnlessAHandlerIsSetOnTheWay) {
    class Recorder : public WindowContainer {
    public:
        int OnEvent(int id, int event, intptr_t a, intptr_t b) override {
            got.push_back({id, event, a, b});
            return 1;
        }
        Events got;
    };
    ProbeContainer* page = gui.Add(std::make_unique<ProbeContainer>(0x30000, 0, 0, 640, 480));
    auto dialog = std::make_unique<ProbeContainer>(0x30004, 0, 0, 640, 480);
    ProbeContainer* d = dialog.get();
    page->AddChild(std::move(dialog));
    auto button = std::make_unique<ProbeWindow>(0x30001, 50, 50, 10, 10);
    ProbeWindow* b = button.get();
    d->AddChild(std::move(button));

    const Events got = gui.RunFrame({Press(55, 55)});
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), (Event{0x30001, GUIEVENT_PRESS, 55, 55})); // the grandchild's id

    Recorder recorder;
    d->SetHandler(&recorder);
    const Events after = gui.RunFrame({Release(55, 55)});
    // The scene hears its own container and the page; the dialog's subtree goes to its handler.
    EXPECT_EQ(after, (Events{{0, GUIEVENT_RELEASE, 55, 55}, {0x30000, GUIEVENT_RELEASE, 55, 55}}));
    EXPECT_EQ(recorder.got,
              (Events{{0x30004, GUIEVENT_RELEASE, 55, 55}, {0x30001, GUIEVENT_RELEASE, 55, 55}}));
    EXPECT_EQ(b->GetHandler(), &recorder);
}

TEST_F(ContainerRouting, AChildIsAddedOnceAndBelongsToOneContainer) {
    WindowContainer& scene = gui.Scene();
    ProbeWindow* w = gui.Add(std::make_unique<ProbeWindow>(1, 0, 0, 10, 10, &drawn, "w"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetParent(), &scene);
    EXPECT_EQ(scene.AddChild(w), 0); // a second time
    EXPECT_EQ(scene.AddChild(static_cast<Window*>(nullptr)), 0);
    WindowContainer other;
    EXPECT_EQ(other.AddChild(w), 0); // owned elsewhere: refused, never deleted twice
    EXPECT_EQ(other.GetChildCount(), 0);
    EXPECT_EQ(scene.GetChildCount(), 1);
    gui.RunFrame();
    EXPECT_EQ(drawn, (DrawLog{"w"}));
}

TEST_F(ContainerRouting, ChangingTheChildrenFromAHandlerDuringTheWalkIsRefused) {
    // A control that deletes the scene's children while the scene is walking them would delete
    // the window being processed: the container refuses until its walk is over.
    gui.Add(std::make_unique<ProbeWindow>(1, 0, 0, 100, 100));
    int deleteResult = -1;
    int addResult = -1;
    gui.Scene().onEvent = [&](const Event& e) {
        if (e.id != 1 || e.kind != GUIEVENT_PRESS) return;
        deleteResult = gui.Scene().DeleteAllChildren();
        addResult = gui.Scene().AddChild(std::make_unique<Window>());
    };
    gui.RunFrame({Press(10, 10)});
    EXPECT_EQ(deleteResult, 0);
    EXPECT_EQ(addResult, 0);
    EXPECT_EQ(gui.Scene().GetChildCount(), 1);
    gui.Scene().onEvent = nullptr;
    EXPECT_EQ(gui.Scene().DeleteAllChildren(), 1);
    EXPECT_EQ(gui.Scene().GetChildCount(), 0);
}

} // namespace
