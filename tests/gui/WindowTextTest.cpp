// Window text: aligned in its box with the GUI fonts.
#include "gui/GuiSkin.h"
#include "tests/gui/GuiData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace guitest;

// Draws one text with the arguments a test sets.
class TextWindow : public Window {
public:
    int Render(Gf2D& gc) override {
        return DrawTextEx(gc, font, text ? &*text : nullptr, flags ? &*flags : nullptr,
                          rect ? &*rect : nullptr);
    }
    int font = 0;
    std::optional<String> text;
    std::optional<int> flags;
    std::optional<Rect> rect;
};

// A harness with the GUI's fonts and one text window at (x, y), w x h, showing text.
class TextScene {
public:
    TextScene(int x, int y, int w, int h, const char* text) {
        window = gui.Add(std::make_unique<TextWindow>());
        window->SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
        window->SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
        window->SetText(text);
    }
    // The box of the pixels drawn in the font's colour, after one frame.
    Box Drawn(int font) {
        gui.RunFrame();
        return BoxOf(gui.Graphics(), FontPixel(font));
    }

    GuiDataScope data;
    GuiHarness gui;
    TextWindow* window = nullptr;
};

struct AlignCase {
    const char* name;
    int flags;
    std::optional<Rect> rect;
    Box drawn; // "AB": two 6 x 8 blocks, 12 x 8, in a 40 x 20 window at (100, 50)
};

class TextAlignment : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PlacesTheTextInItsBox) {
    TextScene scene(100, 50, 40, 20, "AB");
    scene.window->flags = GetParam().flags;
    scene.window->rect = GetParam().rect;
    EXPECT_EQ(scene.Drawn(0), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextAlignment,
    testing::Values(AlignCase{"Centred", 15, {}, {114, 56, 125, 63}},
                    AlignCase{"NoFlagsTopLeft", 0, {}, {100, 50, 111, 57}},
                    AlignCase{"LeftAloneTopLeft", 1, {}, {100, 50, 111, 57}},
                    AlignCase{"BothHorizontalCentre", 3, {}, {114, 50, 125, 57}},
                    AlignCase{"RightAlone", 2, {}, {128, 50, 139, 57}},
                    AlignCase{"BottomAlone", 8, {}, {100, 62, 111, 69}},
                    AlignCase{"LeftVerticallyCentred", 13, {}, {100, 56, 111, 63}},
                    AlignCase{"RightVerticallyCentred", 14, {}, {128, 56, 139, 63}},
                    // A box of its own: 20 x 10, edges inclusive.
                    AlignCase{"CentredInARect", 15, Rect(0, 0, 19, 9), {104, 51, 115, 58}},
                    AlignCase{"RectTopLeft", 5, Rect(3, 4, 30, 15), {103, 54, 114, 61}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WindowText, FontIndexesAndDefaults) {
    TextScene scene(0, 0, 60, 20, "ABC");
    scene.window->SetAlign(0);

    struct FontCase {
        int asked;
        int drawnWith;
    };
    for (const FontCase c : {FontCase{3, 3}, FontCase{2, 2}, FontCase{1, 1},
                             FontCase{-1, 0},                    // the window's default font
                             FontCase{4, 0}, FontCase{-2, 0}}) { // no such font: font 0
        scene.window->font = c.asked;
        // Without text, flags or rect: the window's own text, alignment and client box.
        EXPECT_EQ(scene.Drawn(c.drawnWith), (Box{0, 0, 17, 7})) << c.asked;
    }
    EXPECT_EQ(GetGuiFont(4), nullptr);
    EXPECT_EQ(GetGuiFont(-2), nullptr);
    EXPECT_NE(GetGuiFont(3), nullptr);
}

TEST(WindowText, TextIsClippedToTheWindow) {
    TextScene scene(10, 10, 15, 5, "ABC"); // 18 x 8 in a 15 x 5 window
    scene.window->flags = 0;
    EXPECT_EQ(scene.Drawn(0), (Box{10, 10, 24, 14}));
}

} // namespace
