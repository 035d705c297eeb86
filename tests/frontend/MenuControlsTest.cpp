// The control recipes of the menu scenes: dialogs, buttons, check boxes and texts built from a
// collection's named sprites and layout layers, and missing pieces left out safely.
#include "frontend/MenuControls.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/SpriteCollection.h"
#include "gui/GuiScene.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteCheckBox.h"
#include "gui/SpriteDialog.h"
#include "gui/StaticText.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A sprite of one still picture (solid, w x h) at an offset.
writers::SprLayer Picture(const test::ScratchDir& dir, const std::string& name, int w, int h,
                          float x = 0, float y = 0) {
    writers::TgaOptions options;
    options.bpp = 24;
    const writers::Bytes tga =
        writers::WriteTga(writers::RgbaImage(w, h, writers::Rgba{90, 160, 220, 255}), options);
    dir.Write("pics/" + name + ".tga", std::string(tga.begin(), tga.end()));
    writers::SprPicture p;
    p.file = "pics\\" + name + ".tga";
    p.keyFlag = 0;
    writers::SprLayer layer = writers::StillLayer(p);
    writers::SetOffsets(layer, {{x, y}}, {0.0f}, false, false);
    return layer;
}

writers::SprSprite Still(const test::ScratchDir& dir, const std::string& name, int w, int h) {
    return {name, {writers::SingleLayerAction("0", Picture(dir, name, w, h))}};
}

// "data\menu.gan": a 200 x 100 dialog frame, a 40 x 16 button in three looks, a 12 x 12 check
// box in three looks, and a layout whose action 0 places the dialog at (100, 80), the button at
// (10, 20), the check box at (10, 50) and an 80 x 12 text at (30, 60).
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
               Picture(dir, "L2", 12, 12, 10, 50), Picture(dir, "L3", 80, 12, 30, 60)}}}});
        const writers::Bytes bytes = writers::WriteGan(gan);
        dir.Write("data/menu.gan", std::string(bytes.begin(), bytes.end()));
        collection.SetImageCache(&cache);
        ASSERT_EQ(collection.LoadFromFile("data\\menu.gan"), 1);
    }
    void TearDown() override { collection.Clear(); }
    const SpriteObj* Layout(int layer) const {
        return FindLayoutLayer(collection, "LAYOUT", 0, layer);
    }

    test::ScratchDir dir{"recipes"};
    ImageCache cache;
    SpriteCollection collection;
};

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
    EXPECT_EQ(FindLayoutLayer(collection, "LAYOUT", 0, 9), nullptr);
    EXPECT_EQ(FindLayoutLayer(collection, "LAYOUT", 3, 0), nullptr);
    EXPECT_EQ(FindLayoutLayer(collection, "NONE", 0, 0), nullptr);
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

} // namespace
