// Start-up and shutdown of the game's own application, with its real scene table, on the
// headless back end.
#include "engine/app/GameApp.h"
#include "engine/app/GameRun.h"
#include "engine/app/MainLoop.h"
#include "platform/ScanCodes.h"

#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Wav.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/SpriteWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game's application against a headless back end inside a scratch folder, so the relative
// paths it opens resolve to what a test put there. A test either drives a whole run through
// RunGame, or builds a GameApp itself, calls Init and then just the start-up stages it needs.
// Results are read back from the GameRun the application holds, from the log files or from what
// shutdown wrote. Folders and data files must therefore exist before the stage that reads or
// writes them.
class GameAppStart : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        sys = &test::InstallHeadless();
        // No input is scripted, so the idle cap is what ends RunGame: 20 passes of 16 ms, 320 ms
        // of game time.
        sys->SetAutoIdle(16, 20);
    }
    // Joins every file in Log, in whatever order the directory gives them, so callers can search
    // for a substring but not rely on sequence.
    std::string LogText() const {
        std::string text;
        // directory_iterator throws on a missing folder; a run without one reads as an empty log.
        if (!fs::exists("Log")) return text;
        for (const auto& f : fs::directory_iterator("Log"))
            text += dir.Read("Log/" + f.path().filename().string());
        return text;
    }

    test::ScratchDir dir{"gameapp"};
    plat::HeadlessBackend* sys = nullptr;
};

TEST_F(GameAppStart, StartsWithoutDataOrDevicesAndEndsCleanly) {
    fs::create_directory("Log");
    EXPECT_EQ(RunGame(CreateApp), 0);
    EXPECT_TRUE(sys->WindowShown());
    // Missing sounds are logged, never fatal.
    EXPECT_NE(LogText().find("Mouse Click.wav"), std::string::npos);
}

TEST_F(GameAppStart, SetsUpDevicesBindingsAndSounds) {
    fs::create_directory("Log");
    dir.Write("DATA/sound/other/mouse click.wav", test::MakeWav(50)); // any case
    dir.Write("DATA/Music/opening.wav", test::MakeWav(50));
    GameApp app;
    ASSERT_EQ(app.Init(), 1);
    app.CreateGraphics(0);
    app.CreateScenes(0);
    ASSERT_EQ(app.InitInputAndSound(0), 1);
    GameRun* run = app.GetGameRun();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->m_pInputManager, nullptr);
    EXPECT_EQ(run->m_ControlSet[0].m_pInputManager, run->m_pInputManager.get());
    EXPECT_EQ(run->m_ControlSet[1].m_pInputManager, run->m_pInputManager.get());
    // The click sound and the opening music have files above; the other two slots checked have
    // none and must stay unloaded without failing the stage.
    EXPECT_EQ(run->m_UISound[UISOUND_CLICK].m_bLoaded, 1);
    EXPECT_EQ(run->m_UISound[UISOUND_MOUSE_OVER].m_bLoaded, 0);
    EXPECT_EQ(run->m_Music[MUSIC_OPENING].m_bLoaded, 1);
    EXPECT_EQ(run->m_Music[MUSIC_UNUSED].m_bLoaded, 0);

    const ControlSet& first = run->m_ControlSet[0];
    const ControlSet& second = run->m_ControlSet[1];
    EXPECT_EQ(first.m_Bindings[ControlSet::BIND_UP].m_nKey, plat::DIK_UP);
    EXPECT_EQ(second.m_Bindings[ControlSet::BIND_UP].m_nKey, plat::DIK_W);
    EXPECT_EQ(second.m_Bindings[ControlSet::BIND_DOWN].m_nKey, plat::DIK_S);
    EXPECT_EQ(second.m_Bindings[ControlSet::BIND_LEFT].m_nKey, plat::DIK_A);
    EXPECT_EQ(second.m_Bindings[ControlSet::BIND_RIGHT].m_nKey, plat::DIK_D);
    // The loop counts on the binding enumerators from BIND_UP to BIND_RIGHT2 being consecutive;
    // BIND_SPARE is checked apart because it keeps joystick 0 even in the second set.
    for (int i = ControlSet::BIND_UP; i <= ControlSet::BIND_RIGHT2; ++i)
        EXPECT_EQ(second.m_Bindings[i].m_nJoystick, 1) << i;
    EXPECT_EQ(second.m_Bindings[ControlSet::BIND_SPARE].m_nJoystick, 0);
    EXPECT_EQ(first.m_Bindings[ControlSet::BIND_FIRE].m_nJoystick, 0);
}

TEST_F(GameAppStart, LoadsTheSharedSpriteCollection) {
    writers::SprPicture picture;
    picture.file = "Data\\demo.tga";
    writers::SprSprite sprite;
    sprite.name = "DEMO";
    sprite.actions.push_back({"0", {writers::StillLayer(picture)}});
    writers::GanCollection gan;
    gan.sprites.push_back(sprite);
    const writers::Bytes bytes = writers::WriteGan(gan);
    dir.Write("Data/demo.gan", std::string(bytes.begin(), bytes.end()));
    GameApp app;
    ASSERT_EQ(app.Init(), 1);
    app.InitInputAndSound(0);
    const SpriteCollection& shared = app.GetGameRun()->m_SpriteCollection;
    ASSERT_EQ(shared.GetSpriteCount(), 1);
    // The sprite was stored as "DEMO", so this also checks that lookup ignores case.
    EXPECT_NE(shared.FindSprite("demo"), nullptr);
}

TEST_F(GameAppStart, SceneTableSelectsTheLogoWithoutLoadingIt) {
    GameApp app;
    ASSERT_EQ(app.Init(), 1);
    app.CreateScenes(0);
    GameRun* run = app.GetGameRun();
    Scene* logo = run->FindScene("SCENE_LOGO");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(run->GetCurrent(), logo);
    EXPECT_EQ(run->m_bEnter, 1);
}

TEST_F(GameAppStart, ReadsTheGameFontOrLogsThatItIsNotReady) {
    fs::create_directory("Log");
    {
        // The block destroys this application before the log is read and before a second one
        // starts with the font in place.
        GameApp app;
        ASSERT_EQ(app.Init(), 1);
        EXPECT_EQ(app.GetGameRun()->m_Font.GetH(0), 0);
    }
    EXPECT_NE(LogText().find("\tNotReady "), std::string::npos);

    writers::FontSpec spec;
    spec.name = "Font2";
    spec.lineHeight = 14;
    // The glyph is 3 wide and 14 high, so it needs 3 * 14 = 42 pixel bytes; GetW and GetH below
    // must return those sizes.
    spec.glyphs['A'] = {3, 14, std::vector<uint8_t>(3 * 14, 1)};
    const writers::Bytes bytes =
        writers::WriteQvf(writers::PackFont(spec), writers::QvfForm::RunsInFile);
    dir.Write("Font2.qvf", std::string(bytes.begin(), bytes.end()));
    GameApp app;
    ASSERT_EQ(app.Init(), 1);
    const Font& font = app.GetGameRun()->m_Font;
    EXPECT_EQ(font.GetH(0), 14);
    EXPECT_EQ(font.GetW('A'), 3);
    EXPECT_GT(font.GetImage().GetWidth(), 0);
}

// Returning null reaches the failed-allocation path without having to exhaust memory.
class NoMemoryApp : public GameApp {
protected:
    std::unique_ptr<GameRun> MakeGameRun() override { return nullptr; }
};

TEST_F(GameAppStart, SharedDataThatCannotBeMadeEndsStartUp) {
    fs::create_directory("Log");
    EXPECT_NE(
        RunGame([]() -> std::unique_ptr<Application> { return std::make_unique<NoMemoryApp>(); }),
        0);
    EXPECT_NE(LogText().find("Failed to create share data"), std::string::npos);
}

TEST_F(GameAppStart, ShutdownRemembersTheLastPlayer) {
    fs::create_directory("profile");
    {
        GameApp app;
        ASSERT_EQ(app.Init(), 1);
        app.GetGameRun()->m_PlayerName = "Ace";
    }
    // The name is written as the application is destroyed at the end of the block. The file holds
    // a four-byte little-endian length, 3, then the letters; the explicit 7 keeps the zero bytes
    // from ending the string early.
    EXPECT_EQ(dir.Read("profile/nplay.dat"), std::string("\x03\0\0\0Ace", 7));
}

} // namespace
