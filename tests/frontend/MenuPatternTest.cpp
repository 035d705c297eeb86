// The pieces every menu scene is built from: state tables, timed states, the cursor, the sound
// switch, and the frame steps and event rules of the scenes that are a Scene and a container.
#include "engine/audio/SoundDevice.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuControls.h"
#include "frontend/MenuCursor.h"
#include "frontend/MenuScene.h"
#include "frontend/MenuSound.h"
#include "frontend/MenuStates.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Wav.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TableScene {
public:
    int Update0(float dt) {
        calls.push_back("update0 " + std::to_string(dt));
        return 1;
    }
    int Update2(float) {
        calls.push_back("update2");
        return 0;
    }
    int Render1() {
        calls.push_back("render1");
        return 1;
    }
    std::vector<std::string> calls;
};

TEST(MenuStates, TablesCallTheStatesHandlerAndTreatEveryOtherPositionAsEmpty) {
    static const MenuStateTable<TableScene> table = {
        {&TableScene::Update0, nullptr, &TableScene::Update2},
        {nullptr, &TableScene::Render1},
    };
    TableScene scene;
    EXPECT_EQ(RunStateUpdate(scene, table, 0, 0.5f), 1);
    EXPECT_EQ(RunStateUpdate(scene, table, 2, 0.5f), 0); // a handler's result is passed on
    EXPECT_EQ(RunStateRender(scene, table, 1), 1);
    for (int state : {1, 3, 5, 6, -1, 1000}) {
        EXPECT_EQ(RunStateUpdate(scene, table, state, 0.5f), 1) << state;
        EXPECT_EQ(RunStateRender(scene, table, state == 1 ? 0 : state), 1) << state;
    }
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"update0 0.500000", "update2", "render1"}));
}

// A sprite whose actions are solid pictures, one colour and duration each (pictures written
// under "pics").
struct ActionSpec {
    const char* name;
    writers::Rgba colour;
    float seconds;
};
writers::SprSprite SolidSprite(const test::ScratchDir& dir, const char* name,
                               const std::vector<ActionSpec>& actions) {
    writers::SprSprite sprite{name, {}};
    for (const ActionSpec& a : actions) {
        const std::string file = std::string(name) + "_" + a.name + ".tga";
        writers::TgaOptions options;
        options.bpp = 24;
        const writers::Bytes tga = writers::WriteTga(writers::RgbaImage(4, 4, a.colour), options);
        dir.Write("pics/" + file, std::string(tga.begin(), tga.end()));
        writers::SprPicture p;
        p.file = "pics\\" + file;
        p.keyFlag = 0;
        writers::SprLayer layer = writers::StillLayer(p);
        if (a.seconds > 0)
            writers::SetOffsets(layer, {{0, 0}, {0, 0}}, {0.0f, a.seconds}, false, false);
        sprite.actions.push_back(writers::SingleLayerAction(a.name, layer));
    }
    return sprite;
}

TEST(MenuStates, ATimedStateEndsWhenItsActionsDurationIsReached) {
    test::ScratchDir dir("timed");
    dir.Enter();
    writers::GanCollection gan;
    gan.sprites.push_back(SolidSprite(dir, "FADE", {{"IN", {1, 2, 3, 255}, 0.5f}}));
    const writers::Bytes bytes = writers::WriteGan(gan);
    dir.Write("data/menu.gan", std::string(bytes.begin(), bytes.end()));
    SpriteCollection collection;
    ASSERT_EQ(collection.LoadFromFile("data\\menu.gan"), 1);

    const SpriteAction* in = FindSpriteAction(collection, "fade", "in"); // names in any case
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in, collection.FindSprite("FADE")->GetAction(0));
    EXPECT_FALSE(TimedStateEnds(in, 0.49f));
    EXPECT_TRUE(TimedStateEnds(in, 0.5f));
    EXPECT_TRUE(TimedStateEnds(in, 2.0f));
    // A sprite or action the collection lacks lasts no time.
    EXPECT_EQ(FindSpriteAction(collection, "FADE", "OUT"), nullptr);
    EXPECT_EQ(FindSpriteAction(collection, "LOGO", "0"), nullptr);
    EXPECT_TRUE(TimedStateEnds(nullptr, 0.0f));
}

class MenuRun : public testing::Test {
protected:
    void SetUp() override { dir.Enter(); }
    void TearDown() override { ShutdownSoundDevice(); }

    test::ScratchDir dir{"menu"};
    std::unique_ptr<test::SceneRunner> run = std::make_unique<test::SceneRunner>();
};

TEST_F(MenuRun, TheCursorTakesTheLastMouseRecordClearsThemAndDrawsItsAction) {
    const writers::Rgba arrow{250, 250, 250, 255}, over{20, 250, 20, 255};
    const writers::Bytes spr =
        writers::WriteSpr(SolidSprite(dir, "MV_CURSOR", {{"0", arrow, 0}, {"1", over, 0}}));
    dir.Write("data/MV_CURSOR.spr", std::string(spr.begin(), spr.end()));
    MenuCursor cursor;
    cursor.Load(run->GetGameRun().m_ImageCache);
    ASSERT_EQ(cursor.GetSprite()->GetActionCount(), 2);

    Input& input = run->GetInput();
    input.m_MouseMove = {1, {10, 20}};
    input.m_LButtonDown = {1, {30, 40}};
    input.m_LButtonUp = {1, {50, 60}};
    input.m_RButtonDown = {1, {70, 80}};
    cursor.ReadMouse(input);
    EXPECT_EQ(cursor.m_vMousePos, Vector2(50, 60));
    EXPECT_EQ(input.m_MouseMove.flag + input.m_LButtonDown.flag + input.m_LButtonUp.flag, 0);
    EXPECT_EQ(input.m_RButtonDown.flag, 1); // not the cursor's
    input.m_MouseMove = {1, {100, 110}};
    cursor.ReadMouse(input);
    EXPECT_EQ(cursor.m_vMousePos, Vector2(100, 110));

    // Over one of the scene's controls, the other picture; over the empty scene, the arrow;
    // events of other ids change nothing.
    Gf2D& gf = run->Graphics();
    auto drawn = [&] {
        gf.Clear(COLOR_BLACK);
        cursor.Draw(gf, 0);
        return gf.GetPixels()[110 * 640 + 100];
    };
    EXPECT_EQ(drawn(), Color(arrow.r, arrow.g, arrow.b).ToRGB565());
    cursor.OnEvent(0x10001, true);
    EXPECT_EQ(drawn(), Color(over.r, over.g, over.b).ToRGB565());
    cursor.OnEvent(0x20005, false);
    EXPECT_EQ(cursor.m_nAction, MenuCursor::kOverControl);
    cursor.OnEvent(0, false);
    EXPECT_EQ(drawn(), Color(arrow.r, arrow.g, arrow.b).ToRGB565());
    cursor.Unload();
    EXPECT_EQ(cursor.GetSprite(), nullptr);
    EXPECT_EQ(drawn(), 0);
}

TEST_F(MenuRun, SoundsPlayOnlyWhileTheSwitchIsOnAndMusicAlwaysStops) {
    dir.Write("Data/Music/Main Menu.wav", test::MakeWav(500));
    dir.Write("Data/Sound/Other/Mouse Click.wav", test::MakeWav(50));
    ASSERT_EQ(InitSoundDevice(), 1);
    GameRun& game = run->GetGameRun();
    ASSERT_EQ(game.m_Music[MUSIC_MAIN_MENU].Load("Data\\Music\\Main Menu.wav"), 1);
    ASSERT_EQ(game.m_UISound[UISOUND_CLICK].Load("Data\\Sound\\Other\\Mouse Click.wav"), 1);
    const auto& plays = run->System().Audio().Plays();

    game.m_bSoundOn = 0;
    PlayMenuMusic(&game, MUSIC_MAIN_MENU);
    PlayInterfaceSound(&game, UISOUND_CLICK);
    EXPECT_TRUE(plays.empty());

    game.m_bSoundOn = 1;
    PlayMenuMusic(&game, MUSIC_MAIN_MENU);
    PlayInterfaceSound(&game, UISOUND_CLICK);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FALSE(plays[1].loop);
    EXPECT_EQ(game.m_Music[MUSIC_MAIN_MENU].IsPlaying(), 1);

    game.m_bSoundOn = 0; // switched off while it plays: leaving the scene still stops it
    StopMenuMusic(&game, MUSIC_MAIN_MENU);
    EXPECT_EQ(game.m_Music[MUSIC_MAIN_MENU].IsPlaying(), 0);

    // Entries outside the tables and a missing shared object are ignored.
    game.m_bSoundOn = 1;
    PlayMenuMusic(&game, kMusicCount);
    PlayInterfaceSound(&game, -1);
    StopMenuMusic(nullptr, 0);
    PlayMenuMusic(nullptr, 0);
    EXPECT_EQ(plays.size(), 2u);
}

// A menu scene of one 4 x 4 button at (100, 100), run by the shared steps.
class OneButtonScene : public MenuScene {
public:
    static constexpr int kButton = 0x10001;
    using MenuScene::Render;
    int Load() override {
        collection.SetImageCache(&GetFramework()->m_ImageCache);
        collection.LoadFromFile("data\\one.gan");
        AddSpriteButton(*this, collection, kButton, "B", "B", "B", Vector2(100, 100));
        LoadCursor();
        return 1;
    }
    int Unload() override {
        UnloadCursor();
        DeleteAllChildren();
        collection.Clear();
        return 1;
    }
    int ProcessScene(float dt, int) override {
        accepted.push_back(ProcessControls(dt));
        records.push_back(ReadMouse());
        return 1;
    }
    int Render() override {
        DrawControls();
        DrawCursor(0);
        return 1;
    }
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override {
        NoteControlEvent(id, event, id == kButton);
        if (id == kButton && event == GUIEVENT_BUTTON_CLICK) {
            PlayClick();
            ++clicks;
        }
        return MenuScene::OnEvent(id, event, a, b);
    }
    SpriteCollection collection;
    std::vector<int> accepted;
    std::vector<unsigned> records;
    int clicks = 0;
};

TEST_F(MenuRun, MenuScenesProcessReadAndDrawInTheSharedStepsAndFollowTheEventRules) {
    const writers::Rgba button{200, 100, 50, 255}, arrow{250, 250, 250, 255};
    writers::GanCollection gan;
    gan.sprites.push_back(SolidSprite(dir, "B", {{"0", button, 0}}));
    const writers::Bytes bytes = writers::WriteGan(gan);
    dir.Write("data/one.gan", std::string(bytes.begin(), bytes.end()));
    const writers::Bytes spr =
        writers::WriteSpr(SolidSprite(dir, "MV_CURSOR", {{"0", arrow, 0}, {"1", arrow, 0}}));
    dir.Write("data/MV_CURSOR.spr", std::string(spr.begin(), spr.end()));
    dir.Write("Data/Sound/Other/Mouse Click.wav", test::MakeWav(50));
    dir.Write("Data/Sound/Other/Mouse Over.wav", test::MakeWav(50));
    ASSERT_EQ(InitSoundDevice(), 1);
    GameRun& game = run->GetGameRun();
    Sound& click = game.m_UISound[UISOUND_CLICK];
    Sound& over = game.m_UISound[UISOUND_MOUSE_OVER];
    ASSERT_EQ(click.Load("Data\\Sound\\Other\\Mouse Click.wav"), 1);
    ASSERT_EQ(over.Load("Data\\Sound\\Other\\Mouse Over.wav"), 1);

    OneButtonScene* scene = run->Add(std::make_unique<OneButtonScene>(), "ONE");
    run->Start("ONE");
    run->Frame();
    const MenuCursor& cursor = scene->GetCursor();
    ASSERT_NE(cursor.GetSprite(), nullptr);

    // Onto the button: the mouse-over sound and the cursor over a control; the move was read.
    run->Move(101, 102);
    run->Frame();
    EXPECT_EQ(scene->records.back(), MenuCursor::kMoved);
    EXPECT_EQ(cursor.m_vMousePos, Vector2(101, 102));
    EXPECT_EQ(cursor.m_nAction, MenuCursor::kOverControl);
    EXPECT_EQ(over.IsPlaying(), 1);
    EXPECT_EQ(click.IsPlaying(), 0);
    // A click in one frame: the button takes the mouse, the click sound plays before it acts.
    run->Press(102, 103);
    run->Release(102, 103);
    run->Frame();
    EXPECT_EQ(scene->records.back(), MenuCursor::kLeftPressed | MenuCursor::kLeftReleased);
    EXPECT_EQ(scene->accepted.back(), 1);
    EXPECT_EQ(scene->clicks, 1);
    EXPECT_EQ(click.IsPlaying(), 1);
    EXPECT_EQ(run->GetInput().m_LButtonUp.flag, 0);
    // Off the button: the container's own move comes first and the button's leave after it, so
    // the arrow shows from the next move over the scene's own area. No record: nothing read.
    run->Move(400, 300);
    run->Frame();
    EXPECT_EQ(cursor.m_nAction, MenuCursor::kOverControl);
    run->Move(401, 300);
    run->Frame();
    EXPECT_EQ(cursor.m_nAction, MenuCursor::kArrow);
    run->Frame();
    EXPECT_EQ(scene->records.back(), 0u);
    EXPECT_EQ(scene->accepted.back(), 0);
    // The controls, then the cursor on top.
    const std::vector<uint16_t>& frame = run->Frames().back();
    EXPECT_EQ(frame[103 * 640 + 102], Color(button.r, button.g, button.b).ToRGB565());
    EXPECT_EQ(frame[301 * 640 + 402], Color(arrow.r, arrow.g, arrow.b).ToRGB565());

    // With the switch off, entering plays nothing.
    game.m_bSoundOn = 0;
    const size_t plays = run->System().Audio().Plays().size();
    run->Move(101, 102);
    run->Frame();
    EXPECT_EQ(cursor.m_nAction, MenuCursor::kOverControl);
    EXPECT_EQ(run->System().Audio().Plays().size(), plays);
}

} // namespace
