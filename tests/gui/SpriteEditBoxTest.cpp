// Sprite edit boxes: placed and sized from layout layers and their frame, drawn with three fonts.
#include "gui/SpriteEditBox.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "tests/gui/GuiData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"

#include <gtest/gtest.h>

namespace {

using namespace guitest;

const writers::Rgba kFrameColour{0, 128, 248, 255};

// A frame of one 100 x 20 picture, and a layout whose action 0 has the frame's place (50, 60)
// in layer 0 and the text's, 80 x 12 at (58, 64), in layer 1.
class SpriteEditScene {
public:
    SpriteEditScene() {
        WritePicture(data.Dir(), "pics\\frame.tga", Solid(100, 20, kFrameColour));
        WritePicture(data.Dir(), "pics\\text.tga", Solid(80, 12, kFrameColour));
        frame =
            LoadSprite(data.Dir(),
                       {"FRAME",
                        {writers::SingleLayerAction(
                            "0", writers::StillLayer(WholePicture("pics\\frame.tga", 100, 20)))}},
                       cache);
        writers::SprLayer frameLayer =
            writers::StillLayer(WholePicture("pics\\frame.tga", 100, 20));
        writers::SetOffsets(frameLayer, {{50, 60}}, {0.0f}, false, false);
        writers::SprLayer textLayer = writers::StillLayer(WholePicture("pics\\text.tga", 80, 12));
        writers::SetOffsets(textLayer, {{58, 64}}, {0.0f}, false, false);
        layout = LoadSprite(data.Dir(), {"LAYOUT", {{"0", {frameLayer, textLayer}}}}, cache);
        auto b = std::make_unique<SpriteEditBox>();
        b->SetNormalSprite(frame.get());
        box = gui.Add(std::move(b));
    }
    ~SpriteEditScene() {
        frame->Clear();
        layout->Clear();
    }
    const SpriteObj* Layer(int i) const { return layout->GetAction(0)->GetLayer(i); }

    GuiDataScope data{BlockFont(8, 8), "spriteedit"};
    ImageCache cache;
    std::unique_ptr<Sprite> frame, layout;
    GuiHarness gui;
    SpriteEditBox* box = nullptr;
};

TEST(SpriteEditBox, TakesItsPlaceTextRectangleAndSizeFromSprites) {
    SpriteEditScene scene;
    EXPECT_EQ(scene.box->Layout(nullptr, scene.Layer(1)), 0);
    EXPECT_EQ(scene.box->Layout(scene.Layer(0), nullptr), 0);
    EXPECT_EQ(scene.box->GetPos(), Vector2(0, 0));
    EXPECT_EQ(scene.box->Layout(scene.Layer(0), scene.Layer(1)), 1);
    EXPECT_EQ(scene.box->GetPos(), Vector2(50, 60));
    const Rect r = scene.box->GetTextRect();
    EXPECT_EQ((Box{r.left, r.top, r.right, r.bottom}), (Box{8, 4, 88, 16}));
    scene.box->SizeToSprite();
    EXPECT_EQ(scene.box->GetSize(), Vector2(100, 20));
}

// "ab" with "b" selected: the whole text in the text font (1) over its shadow (font 0, one pixel
// down and right), the selection in the second font (2) over the black fill and its own shadow.
TEST(SpriteEditBox, DrawsEachTextOverItsShadow) {
    SpriteEditScene scene;
    scene.box->Layout(scene.Layer(0), scene.Layer(1));
    scene.box->SizeToSprite();
    scene.box->SetText("ab");
    scene.box->SetSelection(1, 2);
    scene.gui.RunFrame();
    Gf2D& gf = scene.gui.Graphics();
    EXPECT_EQ(BoxOf(gf, FontPixel(1)), (Box{90, 66, 96, 73}));
    EXPECT_EQ(PixelAt(gf, 97, 70), COLOR_BLACK.ToRGB565());
    EXPECT_EQ(BoxOf(gf, FontPixel(2)), (Box{98, 66, 105, 73}));
    EXPECT_EQ(BoxOf(gf, FontPixel(0)), (Box{91, 67, 106, 74}));
    const uint16_t frame = Color(kFrameColour.r, kFrameColour.g, kFrameColour.b).ToRGB565();
    EXPECT_EQ(BoxOf(gf, frame), (Box{50, 60, 149, 79}));
}

} // namespace
