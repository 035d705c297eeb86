// The placeholder play data set loads through the game's own readers, as the play scene reads
// it, and draws and moves as its header promises.
#include "tests/game/support/PlayData.h"

#include "engine/audio/Sound.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "game/world/PlayTables.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

namespace {

using test::PlayDataFolder;

// Each test runs against a fresh headless window, image cache and drawing surface. Sprites from
// Load keep using the fixture's cache, so they have to end before it; here they are locals of the
// test body, which gtest finishes before it destroys the fixture.
struct PlayDataTest : testing::Test {
    void SetUp() override { sys = &test::InstallHeadlessWindow(); }

    // The cache is set before the read, so it is in place when the sprite's pictures are needed. A
    // failed load is reported with its path but does not stop the test, and the sprite comes back
    // either way.
    std::unique_ptr<Sprite> Load(const char* path) {
        auto sprite = std::make_unique<Sprite>();
        sprite->SetImageCache(&cache);
        EXPECT_EQ(sprite->LoadFromFile(path), 1) << path;
        return sprite;
    }
    // Reads one 16-bit pixel from the surface, taking rows as packed with no padding between them.
    // Nothing checks the range, so x and y must lie inside the surface.
    uint16_t Screen(int x, int y) { return gf.GetPixels()[y * gf.GetWidth() + x]; }

    plat::HeadlessBackend* sys = nullptr;
    ImageCache cache;
    Gf2D gf;
};

TEST_F(PlayDataTest, EveryFileOfPlayLoadsThroughTheGameReaders) {
    PlayDataFolder data;
    // Row 0 stands for no sprite, so the walk starts at 1; the row count is an exclusive bound,
    // while kMissionTypeCount below is the last valid type.
    for (int row = 1; row < kSpriteRowCount; ++row)
        EXPECT_EQ(Load(kPlaySpriteFiles[row])->GetActionCount(), test::kPlaceholderActions);
    for (int type = 1; type <= kMissionTypeCount; ++type)
        EXPECT_EQ(Load(GetBackgroundFile(type))->GetAction(0)->GetLayerCount(),
                  test::kPlaceholderBgLayers);
    for (int row = 1; row < kSoundRowCount; ++row) {
        // A new Sound for each row keeps one file's result from hiding another's.
        Sound sound;
        EXPECT_EQ(sound.Load(kPlaySoundFiles[row]), 1) << kPlaySoundFiles[row];
    }
    for (int row = 1; row < kMusicRowCount; ++row) {
        Sound music;
        EXPECT_EQ(music.Load(kPlayMusicFiles[row]), 1) << kPlayMusicFiles[row];
    }
    // Both pictures are paired with the same glyph table, so the height and width checks must give
    // the same numbers for each.
    for (const char* picture : {"Data\\Font\\FontCombo.gif", "Data\\Font\\FontCombo_W.gif"}) {
        Font font;
        // The sizes checked below come from this file, so a failure here ends the test rather than
        // adding follow-on errors.
        ASSERT_EQ(font.LoadFromFile("Data\\Font\\FontCombo.qvf"), 1);
        font.LoadImage(picture);
        EXPECT_EQ(font.GetH(0), 12);
        EXPECT_GT(font.GetImage().GetWidth(), 0) << picture;
        // The two digits together make 12 pixels, an average of 6 each.
        EXPECT_EQ(font.GetTextWidth("42"), 12);
    }
}

TEST_F(PlayDataTest, LayoutsHoldEverySpriteAndPlaceTheDialogsLookUp) {
    PlayDataFolder data;
    struct Layout {
        const char* file;
        std::vector<const char*> sprites;
        const char* places;
        // The exact number of layers expected in the POS action of the places sprite.
        int placeLayers;
    };
    const Layout layouts[] = {
        {"data\\GameOver.gan",
         {"DIALOG_OVER", "BACKGROUND_POS", "CONTINUE_NORMAL", "CONTINUE_ON", "CONTINUE_PRESS",
          "EXIT_NORMAL", "EXIT_ON", "EXIT_PRESS"},
         "BG_POS",
         2},
        {"data\\MissionComplete.gan",
         {"BG", "CONTINUE_NORMAL", "CONTINUE_ON", "CONTINUE_PRESS"},
         "BG_POS",
         3},
        {"data\\Pause.gan",
         {"BG", "CONTINUE_NORMAL", "MAINMENU_NORMAL", "MAINMENU_ON", "MAINMENU_PRESS",
          "EXIT_PRESS"},
         "BG_POS",
         3},
        {"data\\Confirm.gan",
         {"DIALOG", "OK_NORMAL", "OK_ON", "OK_PRESS", "CANCEL_NORMAL", "CANCEL_ON", "CANCEL_PRESS"},
         "DLG_POS",
         4},
    };
    for (const Layout& l : layouts) {
        SpriteCollection gan;
        gan.SetImageCache(&cache);
        ASSERT_EQ(gan.LoadFromFile(l.file), 1) << l.file;
        // Each absent name is reported and the loop goes on, so one run lists them all; the
        // lookups after it are asserted because their results are dereferenced.
        for (const char* name : l.sprites) EXPECT_NE(gan.FindSprite(name), nullptr) << name;
        const Sprite* places = gan.FindSprite(l.places);
        ASSERT_NE(places, nullptr) << l.file;
        const SpriteAction* pos = places->FindAction("POS");
        ASSERT_NE(pos, nullptr);
        ASSERT_EQ(pos->GetLayerCount(), l.placeLayers);
        Rect r;
        // Bounds are asked of the first layer at time 0; the later place layers are checked by
        // count.
        EXPECT_EQ(pos->GetLayer(0)->GetBounds(r, 0), 1) << l.file;
    }
    SpriteCollection confirm;
    confirm.SetImageCache(&cache);
    confirm.LoadFromFile("data\\Confirm.gan");
    Rect dialog;
    // The chain has no null checks because the loop above has already asserted this file's sprite,
    // action and four layers, which makes index 3 the last valid one. A failed assertion there
    // would have left the test before this point.
    confirm.FindSprite("DLG_POS")->FindAction("POS")->GetLayer(3)->GetBounds(dialog, 0);
    EXPECT_EQ(dialog.GetLeft(), test::kConfirmDialog.x);
    EXPECT_EQ(dialog.GetTop(), test::kConfirmDialog.y);
}

TEST_F(PlayDataTest, PlaceholdersDrawInTheirColourWhereTheHeaderSays) {
    PlayDataFolder data;
    ASSERT_EQ(gf.Create(0), 1);
    // Black reads back as 0, so the zero checks below mean that nothing was drawn at that pixel.
    gf.Clear(Color(0, 0, 0));
    // An object row centres its picture on the position; a screen row starts there.
    Load(kPlaySpriteFiles[SPR_SUB01BODY])->Render(gf, 3, Vector2(100, 100), 0.0f);
    Load(kPlaySpriteFiles[SPR_GAGE])->Render(gf, 2, Vector2(300, 100), 0.0f);
    // A 16 by 16 picture centred on (100, 100) covers 92 to 107 on both axes: 100 - 8 = 92 is the
    // first pixel and 92 + 15 = 107 the last, so 108 must still be background.
    EXPECT_EQ(Screen(92, 92), test::PlaceholderColour(SPR_SUB01BODY, 3));
    EXPECT_EQ(Screen(107, 107), test::PlaceholderColour(SPR_SUB01BODY, 3));
    EXPECT_EQ(Screen(108, 108), 0);
    // This row starts at its position, so (300, 100) is its first pixel and (299, 99) lies just
    // outside the corner.
    EXPECT_EQ(Screen(300, 100), test::PlaceholderColour(SPR_GAGE, 2));
    EXPECT_EQ(Screen(299, 99), 0);
    // If the actions shared a colour, the pixel checks above could not tell which action had been
    // drawn.
    EXPECT_NE(test::PlaceholderColour(SPR_GAGE, 2), test::PlaceholderColour(SPR_GAGE, 4));
    EXPECT_FLOAT_EQ(Load(kPlaySpriteFiles[SPR_EXPLO01])->GetAction(0)->GetDuration(),
                    test::kPlaceholderFrameSeconds);
}

TEST_F(PlayDataTest, BackgroundLayersScrollAtTheirPeriod) {
    PlayDataFolder data;
    auto bg = Load(GetBackgroundFile(7));
    const SpriteAction* sea = bg->GetAction(0);
    // The even layers 0, 2, 4, 6, 8 and 10 are tested, each against its own period.
    for (int n = 0; n < 6; ++n) {
        Vector2 at;
        // Half a period must bring the layer to -320. At a steady speed that is 640 pixels to the
        // left over the whole period.
        ASSERT_EQ(sea->GetLayer(2 * n)->GetOffset(at, test::PlaceholderBgPeriod(n) / 2), 1);
        EXPECT_FLOAT_EQ(at.x, -320.0f) << "layer " << 2 * n;
    }
}

TEST_F(PlayDataTest, ATestsOwnSpriteTakesTheRowsPlace) {
    test::PlayDataSpec spec;
    writers::SprSprite own;
    own.name = "OWN";
    writers::SprPicture whole;
    whole.file = "Data\\Fixture\\Atlas.tga";
    // A single action makes the replacement tell itself apart from a placeholder by its action
    // count alone.
    own.actions.push_back(writers::SingleLayerAction("ONLY", writers::StillLayer(whole)));
    // The spec has to be complete before PlayDataFolder is built from it, since the files are
    // written from what it holds then.
    spec.sprites[SPR_ITEM] = own;
    spec.layouts = false;
    PlayDataFolder data(spec);
    EXPECT_EQ(Load(kPlaySpriteFiles[SPR_ITEM])->GetActionCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "data" / "Pause.gan"));
    // The spec names no player, so the folder of the default one is expected, and turning the
    // layouts off must not take it away.
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "profile" / "Tester"));
}

} // namespace
