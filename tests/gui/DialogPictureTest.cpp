// A dialog drawn with the GUI's skin and fonts and written out as a BMP file for a person to look
// at ("gui_dialog.bmp" in the build's test output folder). The skin and fonts are the data set's
// when MAROVANE_TEST_DATA_DIR names a game folder that holds them, else the fixture's own.
#include "gui/Dialog.h"
#include "gui/GuiSkin.h"
#include "tests/gui/GuiData.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Pixels.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/DumpBmp.h"
#include "tools/datalint/WorkingFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace guitest;

// One line of text in a font, with the shadow the scenes give their captions.
class Caption : public Window {
public:
    Caption(int x, int y, int w, int h, const char* text, int font, int align) : m_nFont(font) {
        SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
        SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
        SetText(text);
        SetAlign(align);
    }
    int Render(Gf2D& gc) override {
        {
            SavedOffset offset(gc);
            gc.Translate(Vector2(2, 2), 0);
            DrawTextEx(gc, GUIFONT_BLACK, nullptr, nullptr, nullptr);
        }
        return DrawTextEx(gc, m_nFont, nullptr, nullptr, nullptr);
    }

private:
    int m_nFont;
};

// The data set's game folder, when it holds the GUI's skin.
fs::path GeneratedData() {
    const char* dir = std::getenv("MAROVANE_TEST_DATA_DIR");
    if (!dir || !fs::exists(fs::path(dir) / "GXT" / "Data" / "GXT.gan")) return {};
    return dir;
}

TEST(DialogPicture, DrawsADialogWithTheSkinAndFontsIntoABmp) {
    const fs::path out = test::OutputFolder() / "gui_dialog.bmp";
    const fs::path generated = GeneratedData();
    std::unique_ptr<GuiDataScope> own;
    std::unique_ptr<datalint::WorkingFolder> within; // the previous working folder comes back
    if (generated.empty()) {
        own = std::make_unique<GuiDataScope>(ReadableFont(), "dialogpicture");
    } else {
        within = std::make_unique<datalint::WorkingFolder>(generated);
        ASSERT_TRUE(within->Entered());
        InitGui();
    }

    GuiHarness gui;
    gui.Scene().background = Color(16, 24, 64);
    auto dialog = std::make_unique<Dialog>();
    dialog->SetPos(Vector2(170, 140));
    dialog->SetSize(Vector2(300, 200));
    dialog->AddChild(std::make_unique<Caption>(0, 16, 300, 20, "Marovane", GUIFONT_WHITE, 15));
    dialog->AddChild(
        std::make_unique<Caption>(24, 60, 252, 18, "Sky: the scenes' text", GUIFONT_SKY, 13));
    dialog->AddChild(
        std::make_unique<Caption>(24, 84, 252, 18, "Red: a disabled control", GUIFONT_RED, 13));
    dialog->AddChild(
        std::make_unique<Caption>(24, 108, 252, 18, "White, right-aligned", GUIFONT_WHITE, 14));
    dialog->AddChild(std::make_unique<Caption>(24, 160, 252, 18, "Drag me", GUIFONT_SKY, 15));
    gui.Add(std::move(dialog));
    gui.RunFrame();

    Gf2D& gf = gui.Graphics();
    ASSERT_TRUE(test::DumpBmp(out.string(), gf.GetBackBuffer()));
    std::cout << "dialog picture: " << out.string() << "\n";

    const uint16_t background = Color(16, 24, 64).ToRGB565();
    int drawn = 0;
    for (int y = 140; y < 340; ++y)
        for (int x = 170; x < 470; ++x) drawn += PixelAt(gf, x, y) != background;
    // The frame covers the whole dialog; the generated skin rounds its corners off (keyed
    // pixels), at most three at each.
    EXPECT_GE(drawn, 300 * 200 - (own ? 0 : 4 * 3));
    EXPECT_EQ(PixelAt(gf, 169, 139), background);
    if (own) {
        EXPECT_EQ(PixelAt(gf, 170, 140), PiecePixel(0));
        EXPECT_EQ(PixelAt(gf, 469, 339), PiecePixel(3));
        EXPECT_GT(CountOf(gf, FontPixel(GUIFONT_SKY)), 0);
        EXPECT_GT(CountOf(gf, FontPixel(GUIFONT_RED)), 0);
        EXPECT_GT(CountOf(gf, FontPixel(GUIFONT_WHITE)), 0);
    } else {
        ShutdownGui();
    }
}

} // namespace
