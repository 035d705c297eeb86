// Buttons: the press that a click needs, the mouse a held button takes, the frames and captions
// of each state, and sprite buttons' pictures, hit test and size.
#include "gui/Button.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "gui/GuiSkin.h"
#include "gui/SpriteButton.h"
#include "tests/gui/ControlData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace guitest;

constexpr int kButton = 0x10001;
constexpr int kOther = 0x10002;

template <typename T = Button>
std::unique_ptr<T> MakeButton(int id, int x, int y, int w, int h, const char* text = "") {
    auto b = std::make_unique<T>();
    b->m_nID = id;
    b->SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
    b->SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
    b->SetText(text);
    return b;
}

int CountKind(const Events& events, int id, int kind) {
    int n = 0;
    for (const Event& e : events) n += e.id == id && e.kind == kind;
    return n;
}

Box Shifted(Box b, int dx, int dy) {
    return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

// --- The press and the click -----------------------------------------------------------------

// One frame of a click sequence: a change to the button before it, then its messages.
struct Step {
    Step(std::vector<Msg> in, std::function<void(Button&)> change = {})
        : input(std::move(in)), before(std::move(change)) {}
    std::vector<Msg> input;
    std::function<void(Button&)> before;
};

TEST(ButtonPress, ClicksNeedAPressAndAReleaseInside) {
    const Msg in = Press(120, 110), out = Press(300, 300);
    const auto hide = [](Button& b) { b.SetVisible(0); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    };
    const Case cases[] = {
        {"press in, move out, move in, release in",
         {{{in}}, {{Move(300, 300)}}, {{Move(120, 110)}}, {{Release(120, 110)}}},
         1},
        {"press in, move out, release out", {{{in}}, {{Move(300, 300)}}, {{Release(300, 300)}}}, 0},
        {"press out, move in, release in", {{{out}}, {{Move(120, 110)}}, {{Release(120, 110)}}}, 0},
        {"press and release in one frame", {{{in, Release(120, 110)}}}, 1},
        {"press in, disable, release in",
         {{{in}}, {{Release(120, 110)}, [](Button& b) { b.SetEnabled(0); }}},
         0},
        // Hidden while held, the button forgets the press: shown again it needs a new one.
        {"press in, hide, show, release in",
         {{{in}}, {{}, hide}, {{Release(120, 110)}, [](Button& b) { b.SetVisible(1); }}},
         0},
        {"press in, hide, show, press and release in",
         {{{in}}, {{}, hide}, {{in, Release(120, 110)}, [](Button& b) { b.SetVisible(1); }}},
         1},
        {"press in, release in, release in again",
         {{{in}}, {{Release(120, 110)}}, {{Release(120, 110)}}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuiHarness gui;
        Button* b = gui.Add(MakeButton(kButton, 100, 100, 80, 30));
        int clicks = 0;
        for (const Step& s : c.steps) {
            if (s.before) s.before(*b);
            clicks += CountKind(gui.RunFrame(s.input), kButton, GUIEVENT_BUTTON_CLICK);
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(b->IsPressed(), 0);
        EXPECT_EQ(b->IsPressShown(), 0);
    }
}

TEST(ButtonPress, AHeldButtonTakesEveryEventAndClicksWithTheReleasePoint) {
    GuiHarness gui;
    Button* b = gui.Add(MakeButton(kButton, 100, 100, 80, 30));
    gui.RunScript({{{Press(120, 110)},
                    {{kButton, GUIEVENT_ENTER, 120, 110}, {kButton, GUIEVENT_PRESS, 120, 110}}},
                   {{Move(300, 300)}, {{kButton, GUIEVENT_LEAVE, 300, 300}}}},
                  1.0f / 60, true);
    EXPECT_EQ(gui.Scene().lastAccept, 1); // a move outside, taken while held
    EXPECT_EQ(b->IsPressShown(), 0);
    gui.RunFrame();
    EXPECT_EQ(gui.Scene().lastAccept, 1); // and frames without any record
    gui.RunScript(
        {{{Move(125, 112)},
          {{kButton, GUIEVENT_ENTER, 125, 112}, {kButton, GUIEVENT_MOVE, 125, 112}}},
         {{Release(130, 115)},
          {{kButton, GUIEVENT_RELEASE, 130, 115}, {kButton, GUIEVENT_BUTTON_CLICK, 130, 115}}}},
        1.0f / 60, true);
    // An idle button lets a plain move through to what lies behind it.
    gui.RunFrame({Move(121, 111)});
    EXPECT_EQ(gui.Scene().lastAccept, 0);
}

TEST(ButtonPress, TheLaterOfTwoOverlappingButtonsTakesThePressAndWhatFollows) {
    GuiHarness gui;
    Button* first = gui.Add(MakeButton(kOther, 100, 100, 80, 30));
    gui.Add(MakeButton(kButton, 150, 100, 80, 30));
    gui.RunScript({{{Press(160, 110)},
                    {{kButton, GUIEVENT_ENTER, 160, 110}, {kButton, GUIEVENT_PRESS, 160, 110}}},
                   {{Move(120, 110)}, {{kButton, GUIEVENT_LEAVE, 120, 110}}},
                   // The release outside cancels the press silently and is not taken: the first
                   // button sees it, but it never had the press.
                   {{Release(120, 110)},
                    {{kOther, GUIEVENT_ENTER, 120, 110}, {kOther, GUIEVENT_RELEASE, 120, 110}}}},
                  1.0f / 60, true);
    EXPECT_EQ(first->IsPressed(), 0);
}

TEST(ButtonPress, ADisabledButtonSendsNothingAndTakesTheMouseOverIt) {
    GuiHarness gui;
    Button* b = gui.Add(MakeButton(kButton, 100, 100, 80, 30));
    b->SetEnabled(0);
    EXPECT_EQ(ControlEvents(gui.RunFrame({Press(120, 110), Release(120, 110)})), Events{});
    EXPECT_EQ(gui.Scene().lastAccept, 1);
    gui.RunFrame({Move(300, 300)});
    EXPECT_EQ(gui.Scene().lastAccept, 0);
}

// --- Drawing ---------------------------------------------------------------------------------

// A skin whose three button frames have corners of different sizes, so that the state drawn
// shows in the size of the top-left corner.
class ButtonDrawing : public testing::Test {
protected:
    void SetUp() override {
        writers::GanCollection skin = DefaultSkin(data.Dir());
        const char* names[] = {"BUTTON_001_N", "BUTTON_001_H", "BUTTON_001_P"};
        const int corners[] = {8, 4, 6};
        for (auto& s : skin.sprites)
            for (int i = 0; i < 3; ++i)
                if (s && s->name == names[i])
                    s = WriteFrameSprite(data.Dir(), names[i], "GXT\\Data\\Btn",
                                         FrameShape{corners[i], 4, 5});
        data.LoadSkin(skin);
    }
    // The top-left corner as drawn: its size names the frame.
    Box Corner() { return BoxOf(gui.Graphics(), PiecePixel(0)); }
    Box Text(int font) { return BoxOf(gui.Graphics(), FontPixel(font)); }

    GuiDataScope data;
    GuiHarness gui;
};

TEST_F(ButtonDrawing, EachStateDrawsItsSkinFrameAndThePressMovesOnlyTheCaption) {
    Button* b = gui.Add(MakeButton(kButton, 100, 100, 80, 30, "AB"));
    gui.RunFrame();
    EXPECT_EQ(Corner(), (Box{100, 100, 107, 107}));
    const Box caption = Text(GUIFONT_BLACK);
    ASSERT_NE(caption.left, -1);
    gui.RunFrame({Move(150, 110)});
    EXPECT_EQ(Corner(), (Box{100, 100, 103, 103}));
    EXPECT_EQ(Text(GUIFONT_SKY), caption);
    gui.RunFrame({Press(150, 110)});
    EXPECT_EQ(Corner(), (Box{100, 100, 105, 105})); // the frame stays in place
    EXPECT_EQ(Text(GUIFONT_SKY), Shifted(caption, 1, 1));
    b->SetPressOffset(Vector2(-3, 3));
    gui.RunFrame();
    EXPECT_EQ(Corner(), (Box{100, 100, 105, 105}));
    EXPECT_EQ(Text(GUIFONT_SKY), Shifted(caption, -3, 3));
    gui.RunFrame({Release(150, 110)});
    EXPECT_EQ(Corner(), (Box{100, 100, 103, 103}));
    // A disabled button under the pointer shows its normal frame (its red caption would look
    // like the test frame's corner).
    b->SetText("");
    b->SetEnabled(0);
    gui.RunFrame();
    EXPECT_EQ(Corner(), (Box{100, 100, 107, 107}));
    EXPECT_TRUE(gui.Graphics().IsStackEmpty());
}

TEST_F(ButtonDrawing, OwnSpritesReplaceTheSkinState) {
    ImageCache cache;
    const auto own = LoadSprite(
        data.Dir(), WriteFrameSprite(data.Dir(), "OWN_H", "Data\\Own", FrameShape{2, 3, 2}), cache);
    Button* b = gui.Add(MakeButton(kButton, 100, 100, 80, 30));
    b->SetHighlightSprite(own.get());
    gui.RunFrame();
    EXPECT_EQ(Corner(), (Box{100, 100, 107, 107}));
    gui.RunFrame({Move(150, 110)});
    EXPECT_EQ(Corner(), (Box{100, 100, 101, 101}));
}

TEST_F(ButtonDrawing, ADisabledCaptionIsRedOverAWhiteCopy) {
    ShutdownGui(); // no frames: the red font shares its colour with the test frames' corners
    Button* b = gui.Add(MakeButton(kButton, 100, 100, 80, 30, "AB"));
    gui.RunFrame();
    const Box caption = Text(GUIFONT_BLACK);
    b->SetEnabled(0);
    gui.RunFrame();
    EXPECT_EQ(Text(GUIFONT_RED), caption);
    EXPECT_EQ(Text(GUIFONT_WHITE), Shifted(caption, 1, 1));
    EXPECT_EQ(Text(GUIFONT_BLACK).left, -1);
}

// --- Sprite buttons --------------------------------------------------------------------------

class SpriteButtons : public SpriteControlTest {
protected:
    const writers::Rgba normal = kLookA, highlight = kLookB, pressed = kLookC;
};

TEST_F(SpriteButtons, HitThePictureAndTheRectangle) {
    // The picture hangs 10 pixels left of the button's rectangle.
    const auto n = Solid("HANG", normal, 40, 20, -10);
    auto b = MakeButton<SpriteButton>(kButton, 100, 100, 1, 1);
    b->SetNormalSprite(n.get());
    b->SizeToSprite();
    EXPECT_EQ(b->GetSize(), Vector2(40, 20));
    gui.Add(std::move(b));
    struct Case {
        int x;
        int clicks;
    };
    for (const Case c : {Case{92, 1},   // on the picture, left of the rectangle
                         Case{135, 1},  // in the rectangle, right of the picture
                         Case{140, 1},  // the rectangle's right edge is included
                         Case{145, 0}}) // neither
        EXPECT_EQ(CountKind(gui.RunFrame({Press(c.x, 110), Release(c.x, 110)}), kButton,
                            GUIEVENT_BUTTON_CLICK),
                  c.clicks)
            << c.x;
}

TEST_F(SpriteButtons, TakeTheirSizeFromLayer0AndTheirPlaceFromALayout) {
    const auto two = LoadSprite(data.Dir(),
                                LayerSprite("TWO", {SolidLayer(data.Dir(), "L0", 40, 20, normal),
                                                    SolidLayer(data.Dir(), "L1", 60, 50, normal)}),
                                cache);
    const auto layout = Solid("WHERE", normal, 5, 5, 33);
    SpriteButton b;
    b.SizeToSprite();
    EXPECT_EQ(b.GetSize(), Vector2(1000, 1000)); // no sprite: unchanged
    b.SetNormalSprite(two.get());
    EXPECT_EQ(b.SizeToSprite(), 1);
    EXPECT_EQ(b.GetSize(), Vector2(40, 20));
    EXPECT_EQ(b.SetPosFromLayout(layout->GetAction(0)->GetLayer(0)), 1);
    EXPECT_EQ(b.GetPos(), Vector2(33, 0));
    EXPECT_EQ(b.SetPosFromLayout(nullptr), 0);
}

TEST_F(SpriteButtons, DrawTheStateSpriteWholeWithTheFrameInPlace) {
    const auto n = Solid("N", normal), h = Solid("H", highlight), p = Solid("P", pressed);
    auto b = MakeButton<SpriteButton>(kButton, 100, 100, 40, 20);
    b->SetNormalSprite(n.get());
    b->SetHighlightSprite(h.get());
    b->SetPressedSprite(p.get());
    b->SetPressOffset(Vector2(-3, 3));
    SpriteButton* button = gui.Add(std::move(b));
    const Box place{100, 100, 139, 119};
    gui.RunFrame();
    EXPECT_EQ(Of(normal), place);
    gui.RunFrame({Move(110, 110)});
    EXPECT_EQ(Of(highlight), place);
    gui.RunFrame({Press(110, 110)});
    EXPECT_EQ(Of(pressed), place);
    gui.RunFrame({Move(300, 300)}); // held outside: no press shown, not over
    EXPECT_EQ(Of(normal), place);
    gui.RunFrame({Release(300, 300)});
    // Sprite buttons are not clipped to their rectangle.
    button->SetSize(Vector2(10, 10));
    gui.RunFrame();
    EXPECT_EQ(Of(normal), place);
    // A state without a sprite draws no frame.
    button->SetHighlightSprite(nullptr);
    gui.RunFrame({Move(105, 105)});
    EXPECT_EQ(Of(normal).left, -1);
    EXPECT_TRUE(gui.Graphics().IsStackEmpty());
}

TEST_F(SpriteButtons, CaptionsHaveAShadowAndARaisedLookUnderThePointer) {
    const auto n = Solid("N", normal, 80, 30);
    SpriteButton* b = gui.Add(MakeButton<SpriteButton>(kButton, 100, 100, 80, 30, "AB"));
    b->SetNormalSprite(n.get());
    gui.RunFrame();
    const Box caption = Text(GUIFONT_SKY);
    ASSERT_NE(caption.left, -1);
    EXPECT_EQ(Text(GUIFONT_BLACK), Shifted(caption, 2, 2));
    const Box raised{caption.left - 1, caption.top - 1, caption.right + 2, caption.bottom + 2};
    gui.RunFrame({Move(110, 110)});
    EXPECT_EQ(Text(GUIFONT_WHITE), caption);
    EXPECT_EQ(Text(GUIFONT_BLACK), raised);
    b->SetEnabled(0);
    gui.RunFrame();
    EXPECT_EQ(Text(GUIFONT_RED), caption);
    EXPECT_EQ(Text(GUIFONT_BLACK), Shifted(caption, 2, 2));
    b->SetNormalSprite(nullptr);
    gui.RunFrame();
    EXPECT_EQ(Text(GUIFONT_WHITE), caption);
    EXPECT_EQ(Text(GUIFONT_BLACK), raised);
}

} // namespace
