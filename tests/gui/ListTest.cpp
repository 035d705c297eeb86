// Lists and list boxes: the row under the pointer, selection and hover, scrolling limits, the
// sprite list's text rectangle, icons and frame, and the list box's layout, its events and a
// list that follows its scroll bar.
#include "engine/gfx/ImageCache.h"
#include "engine/input/Input.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "gui/GuiSkin.h"
#include "gui/ItemList.h"
#include "gui/ListBox.h"
#include "gui/ScrollBar.h"
#include "gui/SlideBar.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteList.h"
#include "tests/gui/ControlData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"

#include <gtest/gtest.h>

namespace {

using namespace guitest;

constexpr int kList = 0x40011;
constexpr int kListBox = 0x40012;

template <typename T>
T* AddList(GuiHarness& gui, int rows, int x = 100, int y = 100, int w = 200, int h = 100) {
    auto list = std::make_unique<T>();
    list->m_nID = kList;
    list->SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
    list->SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
    for (int i = 0; i < rows; ++i) list->AddRow(String("Row ") + String(i, 10));
    return gui.Add(std::move(list));
}

int Selected(ItemList& list) {
    return *list.GetSelectionPtr();
}

// --- Item lists ------------------------------------------------------------------------------

TEST(ItemLists, APressSelectsTheRowUnderItAndAlwaysReports) {
    GuiHarness gui;
    ItemList* list = AddList<ItemList>(gui, 5);
    // Row i covers local y 15 i + 3 to 15 i + 17.
    struct Case {
        int y; // local
        int selected;
    };
    for (const Case c : {Case{3, 0}, Case{17, 0}, Case{18, 1}, Case{62, 3}, Case{77, 4},
                         Case{78, 4},   // below the last row: no change
                         Case{0, 0}}) { // the top margin counts as row 0
        SCOPED_TRACE(c.y);
        const Events got = ControlEvents(gui.RunFrame({Press(150, 100 + c.y)}));
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back(), (Event{kList, GUIEVENT_LIST_SELECT, 150, 100 + c.y}));
        EXPECT_EQ(Selected(*list), c.selected);
        EXPECT_EQ(gui.Scene().lastAccept, 1);
    }
}

TEST(ItemLists, AMoveSetsTheHoverRowAndLeavingClearsIt) {
    GuiHarness gui;
    ItemList* list = AddList<ItemList>(gui, 5);
    struct Case {
        Msg input;
        int hover;
    };
    for (const Case c : {Case{Move(150, 135), 2}, Case{Move(150, 190), -1}, Case{Move(150, 104), 0},
                         Case{Move(50, 104), -1}}) {
        gui.RunFrame({c.input});
        EXPECT_EQ(list->GetHoverRow(), c.hover) << test::Describe(c.input);
    }
    EXPECT_EQ(Selected(*list), -1); // moves never select
}

TEST(ItemLists, ScrollWithinTheRowsAndPickRowsWhereTheyAreDrawn) {
    GuiHarness gui;
    ItemList* list = AddList<ItemList>(gui, 5, 100, 100, 200, 50); // 44 pixels show 75
    list->ScrollDown(40);
    EXPECT_EQ(list->GetScrollOffset().y, 0.0f); // past the end: undone
    list->ScrollDown(31);
    EXPECT_EQ(list->GetScrollOffset().y, -31.0f);
    list->ScrollDown(1);
    EXPECT_EQ(list->GetScrollOffset().y, -31.0f);
    list->ScrollUp(10);
    EXPECT_EQ(list->GetScrollOffset().y, -21.0f);
    list->ScrollUp(30);
    EXPECT_EQ(list->GetScrollOffset().y, -21.0f);
    gui.RunFrame({Press(150, 103)}); // 21 pixels into the rows: row 1
    EXPECT_EQ(Selected(*list), 1);
    list->ResetScroll();
    EXPECT_EQ(list->GetScrollOffset(), Vector2(0, 0));
}

TEST(ItemLists, DrawTheBarsAndRowsInsideTheirMargin) {
    GuiDataScope data;
    ShutdownGui(); // no frame: the selection green is also a test frame's corner colour
    GuiHarness gui;
    ItemList* list = AddList<ItemList>(gui, 3);
    gui.RunFrame({Press(150, 120), Release(150, 120)}); // row 1
    gui.RunFrame({Move(150, 104)});                     // hover row 0
    Gf2D& gf = gui.Graphics();
    EXPECT_EQ(BoxOf(gf, Color(0, 255, 0).ToRGB565()), (Box{103, 118, 296, 132}));
    EXPECT_EQ(BoxOf(gf, Color(128, 128, 128).ToRGB565()), (Box{103, 103, 296, 117}));
    const Box text = BoxOf(gf, FontPixel(GUIFONT_BLACK));
    EXPECT_GE(text.left, 103);
    EXPECT_EQ(text.top, 103 + (16 - 8) / 2); // centred in row 0's box, one pixel taller
    EXPECT_LE(text.bottom, 147);
    list->SetEnabled(0);
    gui.RunFrame();
    EXPECT_EQ(BoxOf(gf, FontPixel(GUIFONT_RED)), text);
    EXPECT_TRUE(gf.IsStackEmpty());
}

// --- Sprite lists ----------------------------------------------------------------------------

TEST(SpriteLists, TakeOnlyPointsInsideTheTextRectangle) {
    GuiHarness gui;
    SpriteList* list = AddList<SpriteList>(gui, 5);
    Rect text;
    text.SetXYWH(10, 10, 150, 60);
    list->SetTextRect(text);
    struct Case {
        int x, y; // local
        int selected;
        int reported;
    };
    for (const Case c :
         {Case{5, 20, -1, 0}, // beside the text rectangle: not a row
          Case{20, 24, 0, 1}, Case{20, 25, 1, 1}, Case{160, 70, 4, 1}, Case{161, 70, 4, 0}}) {
        const Events got = ControlEvents(gui.RunFrame({Press(100 + c.x, 100 + c.y)}));
        int reports = 0;
        for (const Event& e : got) reports += e.kind == GUIEVENT_LIST_SELECT;
        EXPECT_EQ(reports, c.reported) << c.x << "," << c.y;
        EXPECT_EQ(Selected(*list), c.selected) << c.x << "," << c.y;
    }
    list->ScrollDown(1);
    EXPECT_EQ(list->GetScrollOffset().y, -1.0f); // 75 rows' pixels against 61 shown
    list->ScrollDown(13);
    EXPECT_EQ(list->GetScrollOffset().y, -14.0f);
    list->ScrollDown(1);
    EXPECT_EQ(list->GetScrollOffset().y, -14.0f);
}

using SpriteListData = SpriteControlTest;

TEST_F(SpriteListData, IconsIndentTheTextAndRaiseTheRows) {
    const auto icon = SolidSprite(data.Dir(), cache, "ICON", 12, 20, {40, 80, 120, 255});
    SpriteList* list = AddList<SpriteList>(gui, 0);
    Rect text;
    text.SetXYWH(10, 10, 150, 80);
    list->SetTextRect(text);
    list->AddItem("A", nullptr);
    EXPECT_EQ(list->GetRowHeight(), 15);
    list->AddItem("B", icon->GetAction(0));
    EXPECT_EQ(list->GetRowHeight(), 20);
    EXPECT_EQ(list->GetItemSize(), Vector2(12, 20));
    list->InsertItem("C", 0, icon->GetAction(0));
    EXPECT_EQ(list->GetItemSprite(0), icon->GetAction(0));
    EXPECT_EQ(list->GetItemSprite(1), nullptr);
    EXPECT_EQ(*list->GetRow(2), String("B"));
    gui.RunFrame();
    // The icons at the text rectangle's left edge, rows 20 apart.
    EXPECT_EQ(BoxOf(gui.Graphics(), PixelOf({40, 80, 120, 255})), (Box{110, 110, 121, 169}));
    EXPECT_EQ(list->RemoveItem(5), 0);
    EXPECT_EQ(list->RemoveItem(0), 1);
    EXPECT_EQ(list->GetItemSprite(0), nullptr);
    EXPECT_EQ(list->GetRowCount(), 2);
}

TEST_F(SpriteListData, DrawTheirFrameFromTheLayoutsListLayer) {
    const writers::Rgba colours[5] = {{200, 0, 0, 255},
                                      {0, 200, 0, 255},
                                      {0, 0, 200, 255},
                                      {200, 200, 0, 255},
                                      {0, 200, 200, 255}};
    std::vector<writers::SprLayer> layers;
    for (int i = 0; i < 5; ++i)
        layers.push_back(SolidLayer(data.Dir(), "LAYER" + std::to_string(i), 10 + i, 10, colours[i],
                                    20.0f * static_cast<float>(i), 0));
    const auto five = LoadSprite(data.Dir(), LayerSprite("FIVE", layers), cache);
    layers.resize(3);
    const auto three = LoadSprite(data.Dir(), LayerSprite("THREE", layers), cache);
    SpriteList* list = AddList<SpriteList>(gui, 0);
    list->SetNormalSprite(five.get());
    gui.RunFrame();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CountOf(gui.Graphics(), PixelOf(colours[i])), i == 4 ? 14 * 10 : 0) << i;
    list->SetNormalSprite(three.get());
    gui.RunFrame();
    EXPECT_EQ(BoxOf(gui.Graphics(), PixelOf(colours[0])), (Box{100, 100, 109, 109}));
    EXPECT_EQ(CountOf(gui.Graphics(), PixelOf(colours[1])), 0);
    list->SetEnabled(0); // no disabled frame, and no skin fallback
    gui.RunFrame();
    EXPECT_EQ(CountOf(gui.Graphics(), PixelOf(colours[0])), 0);
}

TEST_F(SpriteListData, WhereTheFrameHitsLayer0Decides) {
    // Layer 0 covers the top-left 10 x 10; layer 1 the whole list.
    const auto frame =
        LoadSprite(data.Dir(),
                   LayerSprite("HITS", {SolidLayer(data.Dir(), "SMALL", 10, 10, {9, 9, 9, 255}),
                                        SolidLayer(data.Dir(), "BIG", 200, 100, {9, 9, 9, 255})}),
                   cache);
    SpriteList* list = AddList<SpriteList>(gui, 3);
    Rect text;
    text.SetXYWH(0, 0, 200, 100);
    list->SetTextRect(text);
    list->SetNormalSprite(frame.get());
    EXPECT_EQ(ControlEvents(gui.RunFrame({Press(105, 105)})).back().kind, GUIEVENT_LIST_SELECT);
    for (const Event& e : gui.RunFrame({Press(150, 150)})) EXPECT_NE(e.kind, GUIEVENT_LIST_SELECT);
    EXPECT_EQ(gui.Scene().lastAccept, 0);
}

// --- List boxes ------------------------------------------------------------------------------

// A list box layout sprite: the up arrow, down arrow, track, text rectangle and list as the
// bounds of layers 0 to 4 of action 0. The pictures are keyed without an alpha plane, so they
// never hit and the list takes the mouse over its rectangle.
struct LayoutRects {
    Rect up{200, 10, 215, 25}, down{200, 150, 215, 165}, track{200, 26, 215, 149},
        text{8, 6, 188, 156}, list{0, 0, 229, 169};
};

writers::SprSprite LayoutSprite(const test::ScratchDir& dir, const std::string& name,
                                const LayoutRects& r, int layers = 5) {
    const Rect* rects[5] = {&r.up, &r.down, &r.track, &r.text, &r.list};
    std::vector<writers::SprLayer> out;
    for (int i = 0; i < layers; ++i)
        out.push_back(SolidLayer(
            dir, name + "_" + std::to_string(i), rects[i]->GetWidth(), rects[i]->GetHeight(),
            {9, 9, 9, 255}, static_cast<float>(rects[i]->left), static_cast<float>(rects[i]->top)));
    for (writers::SprLayer& layer : out) layer.pictures[0]->keyFlag = 1;
    return LayerSprite(name, out);
}

class ListBoxes : public SpriteControlTest {
protected:
    // A skin collection: the layout as sprite 0, then 1 to 12 small solid sprites (the thumb,
    // sprite 2, is 16 x 12).
    void LoadListSkin(int layoutLayers = 5) {
        writers::GanCollection gan;
        gan.sprites.push_back(LayoutSprite(data.Dir(), "LAYOUT", LayoutRects{}, layoutLayers));
        for (int i = 1; i <= 12; ++i)
            gan.sprites.push_back(LayerSprite("S" + std::to_string(i),
                                              {SolidLayer(data.Dir(), "S" + std::to_string(i), 16,
                                                          i == 2 ? 12 : 16, {9, 9, 9, 255})}));
        const writers::Bytes bytes = writers::WriteGan(gan);
        data.Dir().Write("Data/List.gan", std::string(bytes.begin(), bytes.end()));
        skin.Clear();
        skin.SetImageCache(&cache);
        skin.LoadFromFile("Data\\List.gan");
    }
    ListBox* AddListBox(int x = 100, int y = 100) {
        auto lb = std::make_unique<ListBox>();
        lb->m_nID = kListBox;
        lb->SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
        return gui.Add(std::move(lb));
    }
    // A laid-out list box at (100, 100) with the given number of rows.
    ListBox* Built(int rows) {
        LoadListSkin();
        ListBox* lb = AddListBox();
        lb->SetSkin(&skin);
        lb->Layout();
        for (int i = 0; i < rows; ++i) lb->AddItem(String("Profile ") + String(i, 10), nullptr);
        return lb;
    }
    static Rect RectOf(const Window& w) { return w.GetRect(); }

    SpriteCollection skin;
};

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_EQ(got.left, want.left) << what;
    EXPECT_EQ(got.top, want.top) << what;
    EXPECT_EQ(got.right, want.right) << what;
    EXPECT_EQ(got.bottom, want.bottom) << what;
}

TEST_F(ListBoxes, TakeTheirSpritesByIndexFromTheSkin) {
    LoadListSkin();
    ListBox* lb = AddListBox();
    EXPECT_EQ(lb->SetSkin(nullptr), 0);
    EXPECT_EQ(lb->SetSkin(&skin), 1);
    ScrollBar& bar = *lb->GetScrollBar();
    EXPECT_EQ(lb->GetLayoutSprite(), skin.GetSprite(0));
    EXPECT_EQ(lb->GetList()->GetNormalSprite(), skin.GetSprite(0));
    EXPECT_EQ(lb->GetList()->GetDisabledSprite(), skin.GetSprite(12));
    EXPECT_EQ(bar.GetTrack()->GetNormalSprite(), skin.GetSprite(1));
    EXPECT_EQ(bar.GetTrack()->GetDisabledSprite(), skin.GetSprite(1));
    const SpriteButton* buttons[3] = {bar.GetThumb(), bar.GetUpArrow(), bar.GetDownArrow()};
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(buttons[b]->GetNormalSprite(), skin.GetSprite(2 + 3 * b)) << b;
        EXPECT_EQ(buttons[b]->GetHighlightSprite(), skin.GetSprite(3 + 3 * b)) << b;
        EXPECT_EQ(buttons[b]->GetPressedSprite(), skin.GetSprite(4 + 3 * b)) << b;
    }
}

TEST_F(ListBoxes, LayOutTheirPartsFromTheLayoutLayers) {
    ListBox* lb = Built(0);
    const ScrollBar& bar = *lb->GetScrollBar();
    ExpectRect(RectOf(*lb), Rect(100, 100, 330, 270), "list box");
    ExpectRect(RectOf(*lb->GetList()), Rect(0, 0, 230, 170), "list");
    // |B3 - B4| at B3's size, SetXYWH making it one pixel wider and taller.
    ExpectRect(lb->GetList()->GetTextRect(), Rect(8, 6, 189, 157), "text");
    ExpectRect(RectOf(bar), Rect(200, 10, 216, 166), "scroll bar");
    ExpectRect(RectOf(*bar.GetUpArrow()), Rect(0, 0, 16, 16), "up arrow");
    ExpectRect(RectOf(*bar.GetTrack()), Rect(0, 16, 16, 140), "track");
    ExpectRect(RectOf(*bar.GetThumb()), Rect(0, 16, 16, 28), "thumb");
    ExpectRect(RectOf(*bar.GetDownArrow()), Rect(0, 140, 16, 156), "down arrow");
}

TEST_F(ListBoxes, KeepTheirDefaultLayoutWithoutACompleteLayoutSprite) {
    const auto defaults = [](ListBox& lb) {
        ExpectRect(RectOf(*lb.GetList()), Rect(0, 0, 100, 50), "list");
        ExpectRect(RectOf(*lb.GetScrollBar()), Rect(100, 0, 120, 50), "scroll bar");
        ExpectRect(RectOf(*lb.GetScrollBar()->GetDownArrow()), Rect(0, 120, 20, 140), "down");
    };
    ListBox* bare = AddListBox();
    EXPECT_EQ(bare->Layout(), 0); // no skin at all
    defaults(*bare);
    LoadListSkin(3); // the layout sprite has three layers only
    ListBox* shortLayout = AddListBox();
    shortLayout->SetSkin(&skin);
    EXPECT_EQ(shortLayout->Layout(), 0);
    defaults(*shortLayout);
    gui.RunFrame();
    EXPECT_TRUE(gui.Graphics().IsStackEmpty());
}

TEST_F(ListBoxes, ReportASelectionWithTheirOwnId) {
    ListBox* lb = Built(4);
    // The text rectangle starts at (108, 106) on the screen; row 2 covers y 136 to 150.
    gui.RunScript({{{Press(150, 140)},
                    {{kListBox, GUIEVENT_ENTER, 150, 140},
                     {kListBox, GUIEVENT_PRESS, 150, 140},
                     {kListBox, GUIEVENT_LIST_SELECT, 150, 140}}}},
                  1.0f / 60, true);
    EXPECT_EQ(*lb->GetSelectionPtr(), 2);
    EXPECT_EQ(*lb->GetItemText(2), String("Profile 2"));
    EXPECT_EQ(lb->GetItemText(4), nullptr);
    lb->SetSelection(-1);
    EXPECT_EQ(*lb->GetList()->GetSelectionPtr(), -1);

    // A list box without a parent or handler has nobody to report to.
    ListBox alone;
    alone.GetList()->SetTextRect(Rect(0, 0, 100, 50));
    alone.AddItem("A", nullptr);
    Input input;
    input.m_LButtonDown.flag = 1;
    input.m_LButtonDown.pos = Point(5, 5);
    int accept = 0;
    alone.Process(0.0f, input, accept, Vector2(0, 0));
    EXPECT_EQ(*alone.GetSelectionPtr(), 0);
}

TEST_F(ListBoxes, ScrollOnlyWhenTheRowsOverflowTheTextRectangle) {
    ListBox* lb = Built(0);
    const ScrollBar& bar = *lb->GetScrollBar();
    for (int i = 0; i < 10; ++i) lb->AddItem("Row", nullptr); // 150 pixels in 152
    EXPECT_EQ(bar.GetRange(), 0);
    EXPECT_FALSE(bar.GetThumb()->IsVisible());
    lb->AddItem("Row", nullptr);
    EXPECT_EQ(bar.GetRange(), 165 - 152);
    EXPECT_TRUE(bar.GetThumb()->IsVisible());
    // An icon taller than the rows raises every row, and the range with them.
    const auto icon = SolidSprite(data.Dir(), cache, "TALL", 10, 30, {9, 9, 9, 255});
    lb->AddItem("Tall", icon->GetAction(0));
    EXPECT_EQ(bar.GetRange(), 12 * 30 - 152);
}

TEST_F(ListBoxes, TheListFollowsTheBarBetweenItsReports) {
    ListBox* lb = Built(20); // 300 pixels of rows in 152: a range of 148
    for (int i = 0; i < 10; ++i) gui.RunFrame();
    // Hold the down arrow (screen 300-316, 250-266): the bar steps every frame, reports every
    // seventh, and the list keeps up in every frame.
    for (int i = 0; i < 12; ++i) {
        gui.RunFrame(i == 0 ? std::vector<Msg>{Press(308, 258)} : std::vector<Msg>{});
        EXPECT_EQ(lb->GetScrollBar()->GetPosition(), i + 1);
        EXPECT_EQ(lb->GetList()->GetScrollOffset().y, -static_cast<float>(i + 1)) << i;
    }
    gui.RunFrame({Release(308, 258)});
    // Dragging the thumb to the bottom scrolls the last row into view.
    const int onThumb = 110 + static_cast<int>(lb->GetScrollBar()->GetThumb()->GetPos().y) + 5;
    gui.RunFrame({Press(308, onThumb)});
    gui.RunFrame({Move(308, 400)});
    gui.RunFrame({Release(308, 400)});
    EXPECT_EQ(lb->GetScrollBar()->GetPosition(), 148);
    EXPECT_EQ(lb->GetList()->GetScrollOffset().y, -148.0f);
}

TEST_F(ListBoxes, RemovingRowsUntilTheyFitScrollsBackToTheTop) {
    ListBox* lb = Built(12);
    gui.RunFrame({Press(308, 130)});
    gui.RunFrame({Move(308, 400)});
    gui.RunFrame({Release(308, 400)});
    ASSERT_EQ(lb->GetScrollBar()->GetPosition(), 28);
    *lb->GetSelectionPtr() = 3;
    lb->RemoveItem(0);
    EXPECT_EQ(*lb->GetSelectionPtr(), -1);
    EXPECT_EQ(lb->GetScrollBar()->GetRange(), 13);
    EXPECT_EQ(lb->GetList()->GetScrollOffset().y, -13.0f); // no further than the rows go
    lb->RemoveItem(0);
    EXPECT_EQ(lb->GetScrollBar()->GetRange(), 0);
    EXPECT_EQ(lb->GetScrollBar()->GetPosition(), 0);
    EXPECT_EQ(lb->GetList()->GetScrollOffset().y, 0.0f);
    EXPECT_FALSE(lb->GetScrollBar()->GetThumb()->IsVisible());
    lb->RemoveItem(10); // no such row: nothing happens
    EXPECT_EQ(lb->GetList()->GetRowCount(), 10);
    lb->InsertItem("First", -3, nullptr);
    EXPECT_EQ(*lb->GetItemText(0), String("First"));
}

TEST_F(ListBoxes, DisablingDisablesTheBarAndHidesTheThumb) {
    ListBox* lb = Built(20);
    lb->SetEnabled(0);
    EXPECT_FALSE(lb->GetScrollBar()->IsEnabled());
    EXPECT_FALSE(lb->GetScrollBar()->GetThumb()->IsVisible());
    for (int i = 0; i < 5; ++i)
        gui.RunFrame(i == 0 ? std::vector<Msg>{Press(308, 258)} : std::vector<Msg>{});
    EXPECT_EQ(lb->GetScrollBar()->GetPosition(), 0);
    lb->SetEnabled(1);
    EXPECT_TRUE(lb->GetScrollBar()->GetThumb()->IsVisible());
    lb->SetAlign(GUIALIGN_LEFT);
    EXPECT_EQ(lb->GetList()->GetRowAlign(), GUIALIGN_LEFT);
}

TEST_F(ListBoxes, TheBarReachesTheLaidOutDownArrow) {
    // The down arrow lies lower than 120 + its height below the up arrow: the track, which the
    // bar clips, is drawn to its end all the same.
    ListBox* lb = Built(0);
    const auto track = SolidSprite(data.Dir(), cache, "TRACKPIC", 16, 124, {120, 40, 80, 255});
    lb->GetScrollBar()->GetTrack()->SetNormalSprite(track.get());
    gui.RunFrame();
    EXPECT_EQ(BoxOf(gui.Graphics(), PixelOf({120, 40, 80, 255})), (Box{300, 126, 315, 249}));
}

} // namespace
