// The control recipes of the menu scenes: dialogs, buttons, check boxes and texts built from a
// collection's named sprites and layout layers, and missing pieces left out safely.
#include "frontend/MenuControls.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuLayout.h"
#include "gui/Dialog.h"
#include "gui/GuiScene.h"
#include "gui/ListBox.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteCheckBox.h"
#include "gui/SpriteDialog.h"
#include "gui/SpriteEditBox.h"
#include "gui/StaticText.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// A sprite of one still picture (solid, w x h) at an offset.
writers::SprLayer Picture(const test::ScratchDir& dir, const std::string& name, int w, int h,
                          float x = 0, float y = 0) {
    return fetest::SolidLayer(dir, name, w, h, writers::Rgba{90, 160, 220, 255}, x, y);
}

writers::SprSprite Still(const test::ScratchDir& dir, const std::string& name, int w, int h) {
    return {name, {writers::SingleLayerAction("0", Picture(dir, name, w, h))}};
}

// "data\menu.gan": a 200 x 100 dialog frame, a 40 x 16 button in three looks, a 12 x 12 check
// box in three looks, and a layout whose action 0 places the dialog at (100, 80), the button at
// (10, 20), the check box at (10, 50) and an 80 x 12 text at (30, 60); its action "POS" holds
// two layers, at (300, 40) and (250, 200), with an empty last slot; then a nine-action page
// frame, and sprite 9, unnamed, a 60 x 30 picture (a sprite taken by index).
class Recipes : public testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        writers::GanCollection gan;
        gan.sprites.push_back(Still(dir, "DLG", 200, 100));
        for (const char* name : {"NORMAL_OK", "HILIGHT_OK", "PRESS_OK"})
            gan.sprites.push_back(Still(dir, name, 40, 16));
        for (const char* name : {"CHECK_N", "CHECK_H", "CHECK_C"})
            gan.sprites.push_back(Still(dir, name, 12, 12));
        gan.sprites.push_back(writers::SprSprite{
            "LAYOUT",
            {{"0",
              {Picture(dir, "L0", 200, 100, 100, 80), Picture(dir, "L1", 40, 16, 10, 20),
               Picture(dir, "L2", 12, 12, 10, 50), Picture(dir, "L3", 80, 12, 30, 60)}},
             {"POS",
              {Picture(dir, "P0", 20, 10, 300, 40), Picture(dir, "P1", 30, 5, 250, 200),
               std::nullopt}}}});
        writers::SprSprite page{"PAGE", {}};
        for (int i = 0; i < 9; ++i) page.actions.push_back({std::to_string(i), {}});
        gan.sprites.push_back(page);
        gan.sprites.push_back(Still(dir, "", 60, 30));
        const writers::Bytes bytes = writers::WriteGan(gan);
        dir.Write("data/menu.gan", std::string(bytes.begin(), bytes.end()));
        collection.SetImageCache(&cache);
        ASSERT_EQ(collection.LoadFromFile("data\\menu.gan"), 1);
    }
    void TearDown() override { collection.Clear(); }
    const SpriteAction* Pos() const { return ActionOf(collection.FindSprite("LAYOUT"), "pos"); }
    const SpriteObj* Layout(int layer) const { return LayoutLayer(collection, "LAYOUT", 0, layer); }

    test::ScratchDir dir{"recipes"};
    ImageCache cache;
    SpriteCollection collection;
};

std::array<int, 4> Edges(const Rect& r) {
    return {r.GetLeft(), r.GetTop(), r.GetRight(), r.GetBottom()};
}

class RecordingScene : public GuiScene {
public:
    int OnGuiEvent(int id, int event, intptr_t, intptr_t) override {
        if (event == GUIEVENT_BUTTON_CLICK || event == GUIEVENT_CHECK_TOGGLE)
            events.push_back({id, event});
        return 1;
    }
    std::vector<std::pair<int, int>> events;
};

TEST_F(Recipes, BuildControlsInPlaceThatWork) {
    test::SceneRunner run;
    RecordingScene* scene = run.Add(std::make_unique<RecordingScene>(), "MENU");
    run.Start("MENU");
    run.Frame();

    SpriteDialog* dialog = AddSpriteDialog(*scene, collection, 0x10000, "DLG", Layout(0), 1, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetParent(), scene);
    EXPECT_EQ(dialog->GetID(), 0x10000);
    EXPECT_EQ(dialog->GetPos(), Vector2(100, 80));
    EXPECT_EQ(dialog->GetSize(), Vector2(200, 100));
    EXPECT_EQ(dialog->GetFrameSprite(), collection.FindSprite("DLG"));

    SpriteButton* ok = AddSpriteButton(*dialog, collection, 0x10001, "NORMAL_OK", "HILIGHT_OK",
                                       "PRESS_OK", Layout(1), &kMenuButtonPressOffset);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetParent(), dialog);
    EXPECT_EQ(ok->GetPos(), Vector2(10, 20));
    EXPECT_EQ(ok->GetSize(), Vector2(40, 16));
    EXPECT_EQ(ok->GetPressOffset(), Vector2(-3, 3));
    EXPECT_EQ(ok->GetPressedSprite(), collection.FindSprite("PRESS_OK"));

    SpriteCheckBox* check = AddSpriteCheckBox(*dialog, collection, 0x10002, "CHECK_N", "CHECK_H",
                                              "CHECK_C", Layout(2), 1);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetPos(), Vector2(10, 50));
    EXPECT_EQ(check->GetSize(), Vector2(12, 12));
    EXPECT_EQ(check->m_bChecked, 1);
    EXPECT_EQ(check->GetCheckedSprite(), collection.FindSprite("CHECK_C"));

    StaticText* text = AddStaticText(*dialog, 0x10003, Layout(3), "Sound", 13);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetPos(), Vector2(30, 60));
    EXPECT_EQ(text->GetSize(), Vector2(80, 12));
    EXPECT_EQ(std::string(text->GetText().GetBuffer()), "Sound");
    EXPECT_EQ(text->GetAlign(), 13);

    // Inside the dialog at (100, 80): the button at (110, 100), the check box at (110, 130).
    run.Press(120, 105);
    run.Release(120, 105);
    run.Frame();
    run.Press(115, 135);
    run.Release(115, 135);
    run.Frame();
    EXPECT_EQ(scene->events, (std::vector<std::pair<int, int>>{{0x10001, GUIEVENT_BUTTON_CLICK},
                                                               {0x10002, GUIEVENT_CHECK_TOGGLE}}));
    EXPECT_EQ(check->m_bChecked, 0);
}

TEST_F(Recipes, MissingSpritesAndLayersAreLeftOut) {
    WindowContainer parent;
    EXPECT_EQ(LayoutLayer(collection, "LAYOUT", 0, 9), nullptr);
    EXPECT_EQ(LayoutLayer(collection, "LAYOUT", 3, 0), nullptr);
    EXPECT_EQ(LayoutLayer(collection, "NONE", 0, 0), nullptr);
    SpriteDialog* dialog = AddSpriteDialog(parent, collection, 1, "NONE", nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetFrameSprite(), nullptr);
    EXPECT_EQ(dialog->GetPos(), Vector2(0, 0));
    EXPECT_FALSE(dialog->IsVisible());
    SpriteButton* button = AddSpriteButton(*dialog, collection, 2, "A", "B", "C", nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetNormalSprite(), nullptr);
    EXPECT_EQ(button->GetPressOffset(), Vector2(1, 1)); // the default
    SpriteCheckBox* box = AddSpriteCheckBox(*dialog, collection, 3, "A", "B", "C", nullptr, 0);
    ASSERT_NE(box, nullptr);
    StaticText* text = AddStaticText(*dialog, 4, Vector2(5, 6), Vector2(70, 14), "Name", 15);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetPos(), Vector2(5, 6));
    EXPECT_EQ(text->GetSize(), Vector2(70, 14));
    EXPECT_EQ(dialog->GetChildCount(), 3);
}

TEST_F(Recipes, LayoutLookUpsFindLayersByIndexAndByNameAndNothingThatIsMissing) {
    const Sprite* layout = collection.FindSprite("LAYOUT");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(LayoutLayer(collection, "layout", "pos", 1), Pos()->GetLayer(1));
    EXPECT_EQ(LayoutLayer(collection, "LAYOUT", 1, 0), Pos()->GetLayer(0));
    EXPECT_EQ(LayoutLayer(layout, "POS", 0), Pos()->GetLayer(0));
    EXPECT_EQ(SpriteAt(collection, 9)->GetAction(0)->GetLayer(0),
              LayoutLayer(SpriteAt(collection, 9), 0, 0));
    // The last slot is empty: no last layer; action 0's last layer is its fourth.
    EXPECT_EQ(LastLayer(Pos()), nullptr);
    EXPECT_EQ(LastLayer(ActionOf(layout, 0)), LayoutLayer(layout, 0, 3));

    // The union of the action's layers: (250, 40) to (319, 204).
    Rect r;
    ASSERT_TRUE(ActionBounds(Pos(), r));
    EXPECT_EQ(Edges(r), Edges(Rect(250, 40, 319, 204)));
    Vector2 corner;
    ASSERT_TRUE(ActionCorner(Pos(), corner));
    EXPECT_EQ(corner, Vector2(250, 40));
    ASSERT_TRUE(LayerBounds(Pos()->GetLayer(1), r));
    EXPECT_EQ(Edges(r), Edges(Rect(250, 200, 279, 204)));

    // Missing collections, sprites, actions and layers give nothing.
    SpriteCollection empty;
    const SpriteAction* page0 = ActionOf(collection.FindSprite("PAGE"), 0);
    ASSERT_NE(page0, nullptr);
    EXPECT_EQ(LayoutLayer(empty, "LAYOUT", "POS", 0), nullptr);
    EXPECT_EQ(SpriteAt(empty, 0), nullptr);
    EXPECT_EQ(SpriteAt(collection, 10), nullptr);
    EXPECT_EQ(SpriteAt(collection, -1), nullptr);
    EXPECT_EQ(LayoutLayer(collection, "LAYOUT", "NONE", 0), nullptr);
    EXPECT_EQ(LayoutLayer(collection, nullptr, 0, 0), nullptr);
    EXPECT_EQ(ActionOf(layout, nullptr), nullptr);
    EXPECT_EQ(ActionOf(nullptr, 0), nullptr);
    EXPECT_EQ(LayerOf(Pos(), 3), nullptr);
    EXPECT_EQ(LayerOf(Pos(), -1), nullptr);
    EXPECT_EQ(LastLayer(page0), nullptr); // no layers at all
    EXPECT_EQ(LastLayer(nullptr), nullptr);
    EXPECT_FALSE(ActionBounds(page0, r));
    EXPECT_EQ(Edges(r), Edges(Rect()));
    EXPECT_FALSE(ActionCorner(nullptr, corner));
    EXPECT_FALSE(LayerBounds(nullptr, r));
    EXPECT_TRUE(LayoutPlace::Corner(page0).IsEmpty());
    EXPECT_TRUE(LayoutPlace(static_cast<const SpriteObj*>(nullptr)).IsEmpty());
}

TEST_F(Recipes, PagesDialogsByCornerOrIndexListsEditBoxesAndTextsWithASize) {
    WindowContainer scene;
    Dialog* page = AddPageDialog(scene, collection, 0x10000, "PAGE");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetID(), 0x10000);
    EXPECT_EQ(page->GetFrameSprite(), collection.FindSprite("PAGE"));
    EXPECT_EQ(page->GetPos(), Vector2(0, 0));
    EXPECT_EQ(page->GetSize(), Vector2(640, 480));
    EXPECT_TRUE(page->IsEnabled() && page->IsVisible());

    // A dialog at the corner of a layout action's bounds; another with a frame taken by index,
    // placed at a layer of that same sprite.
    SpriteDialog* small =
        AddSpriteDialog(scene, collection, 0x30000, "DLG", LayoutPlace::Corner(Pos()), 0);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->GetPos(), Vector2(250, 40));
    EXPECT_EQ(small->GetSize(), Vector2(200, 100));
    EXPECT_FALSE(small->IsVisible());
    Sprite* ninth = collection.GetSprite(9);
    SpriteDialog* indexed =
        AddSpriteDialog(scene, 0x50005, ninth, LayoutLayer(collection, "LAYOUT", 0, 1), 1);
    ASSERT_NE(indexed, nullptr);
    EXPECT_EQ(indexed->GetFrameSprite(), ninth);
    EXPECT_EQ(indexed->GetPos(), Vector2(10, 20));
    EXPECT_EQ(indexed->GetSize(), Vector2(60, 30));
    SpriteButton* at = AddSpriteButton(*indexed, collection, 0x50001, "NORMAL_OK", "HILIGHT_OK",
                                       "PRESS_OK", Vector2(7, 8));
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->GetPos(), Vector2(7, 8));

    // A table cell: placed by its layer, then given its own size.
    const Vector2 cell(120, 15);
    StaticText* text = AddStaticText(*page, 0, Layout(3), "Ace", 13, &cell);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetPos(), Vector2(30, 60));
    EXPECT_EQ(text->GetSize(), cell);

    // A list box skinned by this collection (its sprite 0 is not a list layout, so the parts
    // keep their places) with its rows; an edit box laid out from two layers.
    ListBox* list = AddListBox(*page, 0x40012, collection, Layout(1), ListFonts{},
                               {String("Ace"), String("Bo")}, 1, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetID(), 0x40012);
    EXPECT_EQ(list->GetPos(), Vector2(10, 20));
    EXPECT_EQ(list->GetLayoutSprite(), collection.GetSprite(0));
    ASSERT_NE(list->GetItemText(1), nullptr);
    EXPECT_EQ(std::string(list->GetItemText(1)->GetBuffer()), "Bo");
    EXPECT_EQ(list->GetItemText(2), nullptr);
    SpriteEditBox* edit = AddSpriteEditBox(*page, collection, 0x30002, "NORMAL_OK", "PRESS_OK",
                                           Layout(0), Layout(3), 1, 0);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetPos(), Vector2(100, 80));
    EXPECT_EQ(edit->GetSize(), Vector2(40, 16)); // the normal frame's, not the window default
    EXPECT_EQ(Edges(edit->GetTextRect()),
              Edges(Rect(70, 20, 150, 32))); // (30, 60) - (100, 80), 80 x 12
    EXPECT_EQ(edit->GetNormalSprite(), collection.FindSprite("NORMAL_OK"));
    EXPECT_EQ(edit->GetDisabledSprite(), collection.FindSprite("PRESS_OK"));
    EXPECT_TRUE(edit->IsEnabled());
    EXPECT_FALSE(edit->IsVisible());
    EXPECT_EQ(page->GetChildCount(), 3);
}

} // namespace
