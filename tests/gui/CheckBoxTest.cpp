// Check boxes and static text: the toggle and when it happens, the skin's check mark and press
// highlight, sprite check boxes with missing sprites, and labels that report but never take the
// mouse.
#include "gui/CheckBox.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/GuiSkin.h"
#include "gui/SpriteCheckBox.h"
#include "gui/StaticText.h"
#include "tests/gui/ControlData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace guitest;

constexpr int kBox = 0x20001;
constexpr int kText = 0x20002;
constexpr int kButton = 0x20003;

// Takes ownership of the control and gives it back, so one can be built, placed and passed on to
// gui.Add in a single expression.
template <typename T>
std::unique_ptr<T> Place(std::unique_ptr<T> w, int id, int x, int y, int width, int height,
                         const char* text = "") {
    w->m_nID = id;
    w->SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
    w->SetSize(Vector2(static_cast<float>(width), static_cast<float>(height)));
    w->SetText(text);
    return w;
}

// Covers x 100 to 139 and y 100 to 129, so the tests' (110, 110) lies inside and (300, 300)
// outside. Its centre is (120, 115), which the drawing tests rely on.
std::unique_ptr<CheckBox> MakeBox() {
    return Place(std::make_unique<CheckBox>(), kBox, 100, 100, 40, 30);
}

Box Shifted(Box b, int dx, int dy) {
    return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

// --- The toggle ------------------------------------------------------------------------------

TEST(CheckBoxToggle, FlipsBeforeItReportsSoTheHandlerReadsTheNewState) {
    // The handler copies m_bChecked at the moment the toggle event arrives, so a box that reported
    // first and flipped afterwards would give 0, 1 instead of 1, 0.
    GuiHarness gui;
    CheckBox* box = gui.Add(MakeBox());
    std::vector<int> seen;
    gui.Scene().onEvent = [&](const Event& e) {
        if (e.kind == GUIEVENT_CHECK_TOGGLE) seen.push_back(box->m_bChecked);
    };
    // The last step puts a press and a release into one frame and must still toggle. It expects no
    // second ENTER, because the pointer has stayed inside the box since the first step.
    gui.RunScript(
        {{{Press(110, 110)}, {{kBox, GUIEVENT_ENTER, 110, 110}, {kBox, GUIEVENT_PRESS, 110, 110}}},
         {{Release(112, 111)},
          {{kBox, GUIEVENT_RELEASE, 112, 111}, {kBox, GUIEVENT_CHECK_TOGGLE, 112, 111}}},
         {{Press(110, 110), Release(110, 110)},
          {{kBox, GUIEVENT_PRESS, 110, 110},
           {kBox, GUIEVENT_RELEASE, 110, 110},
           {kBox, GUIEVENT_CHECK_TOGGLE, 110, 110}}}},
        1.0f / 60, true);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    // A scene's own write changes the state and sends nothing.
    box->m_bChecked = 1;
    EXPECT_EQ(ControlEvents(gui.RunFrame()), Events{});
}

TEST(CheckBoxToggle, TogglesOnlyOnAReleaseInsideAPressThatBeganInside) {
    const Msg in = Press(110, 110);
    // Turns a captureless lambda into the std::function a Step holds. A plain {} in the table
    // leaves that function empty.
    const auto set = [](void (*f)(CheckBox&)) { return std::function<void(CheckBox&)>(f); };
    // One frame of a case: the change to the box comes first, then the frame runs with the input.
    struct Step {
        std::vector<Msg> input;
        std::function<void(CheckBox&)> before;
    };
    // The box starts unchecked and a case toggles it at most once, so checked is both the expected
    // final state and the expected number of toggle events.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int checked;
        int shownAfterStep1; // the pressed look after the first step that follows the press
    };
    // Unlike disabling, hiding drops the press: in the last case the look is already 0 in the
    // hidden frame, and the release after the box is shown again changes nothing.
    const Case cases[] = {
        {"press in, release out", {{{in}, {}}, {{Release(300, 300)}, {}}}, 0, 0},
        // Outside while held, the pressed look stays (unlike a button's).
        {"press in, move out, release in",
         {{{in}, {}}, {{Move(300, 300)}, {}}, {{Release(110, 110)}, {}}},
         1,
         1},
        {"press out, release in", {{{Press(300, 300)}, {}}, {{Release(110, 110)}, {}}}, 0, 0},
        // The press survives disabling; the disabled box only takes the release away from it.
        {"press in, disable, release in, enable, release in",
         {{{in}, {}},
          {{Release(110, 110)}, set([](CheckBox& b) { b.SetEnabled(0); })},
          {{Release(110, 110)}, set([](CheckBox& b) { b.SetEnabled(1); })}},
         1,
         1},
        {"press in, hide, show, release in",
         {{{in}, {}},
          {{}, set([](CheckBox& b) { b.SetVisible(0); })},
          {{Release(110, 110)}, set([](CheckBox& b) { b.SetVisible(1); })}},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps a press left over from one case out of the next.
        GuiHarness gui;
        CheckBox* box = gui.Add(MakeBox());
        int toggles = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // Calling an empty std::function throws, hence the test before the call.
            if (c.steps[i].before) c.steps[i].before(*box);
            for (const Event& e : gui.RunFrame(c.steps[i].input))
                toggles += e.kind == GUIEVENT_CHECK_TOGGLE;
            // Step 0 is the press itself, so index 1 is the first frame after it.
            if (i == 1) {
                EXPECT_EQ(box->IsPressShown(), c.shownAfterStep1);
            }
        }
        EXPECT_EQ(box->m_bChecked, c.checked);
        // Counting the events catches what the state alone would miss: two toggles would leave the
        // box at 0 again but count 2.
        EXPECT_EQ(toggles, c.checked);
    }
}

// --- Drawing ---------------------------------------------------------------------------------

const writers::Rgba kMark{200, 200, 40, 255};  // the check mark, action 9
const writers::Rgba kPress{40, 200, 200, 255}; // the press highlight, action 10

// A check-box skin frame: the nine frame actions, then the check mark and the press highlight,
// both centred on their anchor.
writers::SprSprite CheckFrame(const test::ScratchDir& dir, const std::string& name, int corner) {
    writers::SprSprite s =
        WriteFrameSprite(dir, name, "GXT\\Data\\Check", FrameShape{corner, 4, 5});
    // Appended after the nine frame actions, so the names 9 and 10 agree with the positions. A 6 x
    // 6 picture at -3, -3 spans -3 to 2 about the anchor; the 10 x 10 highlight spans -5 to 4.
    s.actions.push_back(
        writers::SingleLayerAction("9", SolidLayer(dir, name + "_MARK", 6, 6, kMark, -3, -3)));
    s.actions.push_back(
        writers::SingleLayerAction("10", SolidLayer(dir, name + "_PRESS", 10, 10, kPress, -5, -5)));
    return s;
}

// Each test calls LoadSkin before it adds its box. The data is declared ahead of the harness, so
// it is built first and destroyed last.
class CheckBoxDrawing : public testing::Test {
protected:
    // The normal frame gets corners of 8 pixels and the disabled one corners of 4, so the size of
    // the corner piece tells which frame was drawn.
    void LoadSkin(bool withDisabled) {
        writers::GanCollection skin = DefaultSkin(data.Dir());
        for (auto& s : skin.sprites) {
            if (s && s->name == "CHECKBOX_001_N") s = CheckFrame(data.Dir(), s->name, 8);
            // The disabled sprite's slot is emptied, not erased, which leaves the other sprites at
            // their indices. The explicit std::optional gives both arms of the conditional a
            // common type.
            if (s && s->name == "CHECKBOX_001_D")
                s = withDisabled ? std::optional(CheckFrame(data.Dir(), s->name, 4)) : std::nullopt;
        }
        data.LoadSkin(skin);
    }
    // A left edge of -1 in the result means that no pixel has the colour.
    Box Of(writers::Rgba c) { return BoxOf(gui.Graphics(), PixelOf(c)); }

    GuiDataScope data;
    GuiHarness gui;
};

TEST_F(CheckBoxDrawing, TheSkinFrameWithTheMarkAndTheHighlightAtTheCentre) {
    LoadSkin(true);
    CheckBox* box = gui.Add(MakeBox());
    gui.RunFrame();
    EXPECT_EQ(BoxOf(gui.Graphics(), PiecePixel(0)), (Box{100, 100, 107, 107}));
    EXPECT_EQ(Of(kMark).left, -1);
    EXPECT_EQ(Of(kPress).left, -1);
    box->m_bChecked = 1; // drawn at once
    gui.RunFrame();
    // The anchor is the box's centre (120, 115): 120 - 3 = 117 to 122 across, 115 - 3 = 112 to 117
    // down.
    EXPECT_EQ(Of(kMark), (Box{117, 112, 122, 117}));
    gui.RunFrame({Press(110, 110)});
    // The mark hides the middle of the highlight, but the outer edges stay visible and still give
    // the full 10 x 10 box.
    EXPECT_EQ(Of(kPress), (Box{115, 110, 124, 119})); // under the mark
    EXPECT_EQ(Of(kMark), (Box{117, 112, 122, 117}));
    // A release outside ends the press without a toggle, so the box is still checked for the
    // disabled frame below.
    gui.RunFrame({Release(300, 300)});
    EXPECT_EQ(Of(kPress).left, -1);
    box->SetEnabled(0);
    gui.RunFrame();
    EXPECT_EQ(BoxOf(gui.Graphics(), PiecePixel(0)), (Box{100, 100, 103, 103}));
    EXPECT_EQ(Of(kMark), (Box{117, 112, 122, 117}));
    EXPECT_TRUE(gui.Graphics().IsStackEmpty());
}

TEST_F(CheckBoxDrawing, ADisabledBoxWithoutADisabledFrameShowsTheNormalOne) {
    LoadSkin(false);
    CheckBox* box = gui.Add(MakeBox());
    box->SetEnabled(0);
    gui.RunFrame();
    EXPECT_EQ(BoxOf(gui.Graphics(), PiecePixel(0)), (Box{100, 100, 107, 107}));
}

// --- Sprite check boxes ----------------------------------------------------------------------

class SpriteCheckBoxes : public SpriteControlTest {
protected:
    // The box gets bare pointers, any of which may be null. The tests own the sprites and must
    // keep them alive while frames are run.
    SpriteCheckBox* Build(Sprite* n, Sprite* h, Sprite* c) {
        auto b = Place(std::make_unique<SpriteCheckBox>(), kBox, 100, 100, 40, 20, "AB");
        b->SetNormalSprite(n);
        b->SetHoverSprite(h);
        b->SetCheckedSprite(c);
        return gui.Add(std::move(b));
    }
    const writers::Rgba normal = kLookA, hover = kLookB, checked = kLookC;
};

TEST_F(SpriteCheckBoxes, DrawTheStateSpriteAndCaptionWithThePressedLookOnTop) {
    const auto n = Solid("N", normal), h = Solid("H", hover), c = Solid("C", checked);
    SpriteCheckBox* box = Build(n.get(), h.get(), c.get());
    EXPECT_EQ(box->GetHoverSprite(), h.get());
    EXPECT_EQ(box->GetCheckedSprite(), c.get());
    const Box place{100, 100, 139, 119};
    gui.RunFrame({Move(110, 110)}); // a plain mouse-over shows nothing of its own
    EXPECT_EQ(Of(normal), place);
    const Box caption = Text(GUIFONT_BLACK);
    // Stops here if no caption was drawn, since two empty boxes would compare equal below and
    // prove nothing.
    ASSERT_NE(caption.left, -1);
    gui.RunFrame({Press(110, 110)});
    // Sprite and font change together: normal with black, pressed with sky, checked with white.
    // The caption's box must stay the same in all three.
    EXPECT_EQ(Of(hover), place);
    EXPECT_EQ(Text(GUIFONT_SKY), caption);
    gui.RunFrame({Release(110, 110)});
    EXPECT_EQ(box->m_bChecked, 1);
    EXPECT_EQ(Of(checked), place);
    EXPECT_EQ(Text(GUIFONT_WHITE), caption);
    EXPECT_EQ(Of(hover).left, -1);
}

TEST_F(SpriteCheckBoxes, MissingSpritesDrawNothingButTheCaption) {
    const auto n = Solid("N", normal);
    SpriteCheckBox* box = Build(nullptr, nullptr, nullptr);
    gui.RunFrame({Press(110, 110)}); // unchecked and pressed: the normal and hover sprites
    EXPECT_NE(Text(GUIFONT_SKY).left, -1);
    gui.RunFrame({Release(110, 110)}); // checked: the checked sprite
    EXPECT_NE(Text(GUIFONT_WHITE).left, -1);
    box->SetNormalSprite(n.get());
    // Clears the check left by the release above, so that the next press finds the unchecked
    // state. With no hover sprite set, the normal one stays visible.
    box->m_bChecked = 0;
    gui.RunFrame({Press(110, 110)});
    EXPECT_EQ(Of(normal), (Box{100, 100, 139, 119}));
    EXPECT_TRUE(gui.Graphics().IsStackEmpty());
}

TEST_F(SpriteCheckBoxes, AreDrawnWhileHiddenThemselvesButNotInAHiddenDialog) {
    const auto n = Solid("N", normal);
    auto dialog = std::make_unique<Dialog>();
    // With the dialog at the origin, the child's place is the same in the dialog and on the
    // screen.
    dialog->SetPos(Vector2(0, 0));
    dialog->SetSize(Vector2(300, 300));
    Dialog* d = gui.Add(std::move(dialog));
    auto b = Place(std::make_unique<SpriteCheckBox>(), kBox, 100, 100, 40, 20);
    b->SetNormalSprite(n.get());
    // The pointer is taken before the move, as the dialog owns the box afterwards.
    SpriteCheckBox* box = b.get();
    d->AddChild(std::move(b));
    box->SetVisible(0);
    gui.RunFrame();
    EXPECT_EQ(Of(normal), (Box{100, 100, 139, 119}));
    d->SetVisible(0);
    gui.RunFrame();
    EXPECT_EQ(Of(normal).left, -1);
}

// The layers span x -5 to 40 and y 0 to 25, which gives 45 x 25. Without a sprite the size stays
// at 1000 x 1000.
TEST_F(SpriteCheckBoxes, TakeTheUnionOfAction0AsTheirSize) {
    const auto two =
        LoadSprite(data.Dir(),
                   LayerSprite("TWO", {SolidLayer(data.Dir(), "L0", 40, 20, normal),
                                       SolidLayer(data.Dir(), "L1", 10, 10, normal, -5, 15)}),
                   cache);
    SpriteCheckBox box;
    box.SizeToSprite();
    EXPECT_EQ(box.GetSize(), Vector2(1000, 1000));
    box.SetNormalSprite(two.get());
    EXPECT_EQ(box.SizeToSprite(), 1);
    EXPECT_EQ(box.GetSize(), Vector2(45, 25));
}

// --- Static text -----------------------------------------------------------------------------

TEST(StaticTexts, ReportTheWindowEventsAndNeverTakeTheMouse) {
    GuiHarness gui;
    // The label is added after the button, so it is offered the mouse first, and (120, 105) lies
    // in both. The button's press and click show that the label let the mouse through.
    gui.Add(Place(std::make_unique<Button>(), kButton, 100, 100, 80, 30));
    gui.Add(Place(std::make_unique<StaticText>(), kText, 90, 90, 50, 20, "Label"));
    gui.RunScript({{{Press(120, 105)},
                    {{kText, GUIEVENT_ENTER, 120, 105},
                     {kText, GUIEVENT_PRESS, 120, 105},
                     {kButton, GUIEVENT_ENTER, 120, 105},
                     {kButton, GUIEVENT_PRESS, 120, 105}}},
                   {{Release(120, 105)},
                    {{kText, GUIEVENT_RELEASE, 120, 105},
                     {kButton, GUIEVENT_RELEASE, 120, 105},
                     {kButton, GUIEVENT_BUTTON_CLICK, 120, 105}}}},
                  1.0f / 60, true);
}

TEST(StaticTexts, DrawAShadowThenTheFontOfTheirState) {
    GuiDataScope data;
    GuiHarness gui;
    StaticText* t = gui.Add(Place(std::make_unique<StaticText>(), kText, 100, 100, 80, 30, "AB"));
    Gf2D& gf = gui.Graphics();
    gui.RunFrame();
    // Default fonts: font 0 over its own shadow, one box reaching two pixels further.
    const Box both = BoxOf(gf, FontPixel(GUIFONT_BLACK));
    // Text and shadow are both black here, so the two pixels the shadow adds on the right and
    // below are taken off to get the text's own box.
    const Box text{both.left, both.top, both.right - 2, both.bottom - 2};
    t->SetEnabled(0);
    gui.RunFrame();
    EXPECT_EQ(BoxOf(gf, FontPixel(GUIFONT_WHITE)), text);
    EXPECT_EQ(BoxOf(gf, FontPixel(GUIFONT_BLACK)), Shifted(text, 2, 2));
    // The label is still disabled, and it is drawn in sky, not in the red passed third.
    t->SetFonts(GUIFONT_SKY, GUIFONT_SKY, GUIFONT_RED); // the scenes' fonts
    gui.RunFrame();
    EXPECT_EQ(BoxOf(gf, FontPixel(GUIFONT_SKY)), text);
    t->SetAlign(GUIALIGN_LEFT | GUIALIGN_TOP);
    gui.RunFrame();
    // The shift takes the text's left and top edges to 100, the corner of the control, and keeps
    // its size.
    EXPECT_EQ(BoxOf(gf, FontPixel(GUIFONT_SKY)), Shifted(text, 100 - text.left, 100 - text.top));
}

TEST(StaticTexts, TakePlaceAndSizeFromALayoutLayer) {
    GuiDataScope data;
    ImageCache cache;
    const auto layout = SolidSprite(data.Dir(), cache, "WHERE", 120, 16, {9, 9, 9, 255}, 30, 40);
    StaticText t;
    // A null layer is refused with 0 and leaves the size as it was; the real layer then supplies
    // its offset as the place and its picture's size as the size.
    EXPECT_EQ(t.PlaceFromLayout(nullptr), 0);
    EXPECT_EQ(t.GetSize(), Vector2(1000, 1000));
    EXPECT_EQ(t.PlaceFromLayout(layout->GetAction(0)->GetLayer(0)), 1);
    EXPECT_EQ(t.GetPos(), Vector2(30, 40));
    EXPECT_EQ(t.GetSize(), Vector2(120, 16));
}

} // namespace
