// The play scene's life cycle, resources, frame, controls, pause and background, run for real
// over the placeholder data set.
#include "game/play/ScenePlay.h"

#include "engine/input/PlayerInput.h"
#include "game/ships/HeroShip.h"
#include "game/world/ShipTypes.h"
#include "gui/SpriteDialog.h"
#include "platform/VirtualKeys.h"
#include "tests/game/support/PlayRunner.h"
#include "tests/support/FatalTrap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test::PlayRunner;

// Seconds per frame at 60 frames a second, for the one test that drives the app and the scene by
// hand instead of through PlayRunner's frames.
constexpr float kFrame = 1.0f / 60.0f;

// Runs frames until the mission is in the state.
void RunTo(PlayRunner& play, int state) {
    // The lambda looks the mission up again at each check. The 2000 frame limit turns a mission
    // that never gets there into a failure instead of an endless loop. A fatal assertion leaves
    // only this helper, so the calling test still runs on to its own checks.
    ASSERT_GT(play.FramesUntil([&] { return play.Scene().GetMission()->m_nState == state; }, 2000),
              0);
}

// A managed ship that, once killed, keeps dying (as a boss sinks for seconds).
class Sinking : public Ship {
public:
    explicit Sinking(ScenePlay* scene)
        : Ship(scene, SHIP_EN05, 10, Vector2(300, 200), 0, 0, 0, 0, 1) {}
    // Returning 1 is what leaves the ship dying after Kill instead of finishing it at once, so it
    // can still be in the list when the scene is cleared.
    int OnKill() override { return 1; }
};

// Asks the scene for its controls with a fresh PlayerInput, so no bits of an earlier read can
// linger. The tests run a frame first, because they compare what that frame made of the keys and
// buttons.
uint32_t Bits(PlayRunner& play) {
    PlayerInput control;
    play.Scene().ReadControl(control);
    return control.m_nBits;
}

// Steps the scene by hand through three moments: before it is loaded, after the update that loads
// it, and in a direct ProcessScene. No Render follows the load, so the mission must still be null
// and the play clock at zero.
TEST(ScenePlay, BeforeTheFirstDrawingNothingOfTheMissionRuns) {
    PlayRunner play;
    play.Run().m_nPlayMode = GPLAY_MISSION;
    play.Runner().Start("STD_GAMEPLAY");
    ScenePlay& scene = play.Scene();
    EXPECT_EQ(scene.Render(), 1); // a paint of the window before the scene is loaded
    EXPECT_EQ(scene.GetMission(), nullptr);
    play.Runner().App().Update(kFrame, 0, 0); // Load, then a frame before any Render
    ASSERT_NE(scene.GetHeroShip(), nullptr);
    EXPECT_EQ(scene.GetMission(), nullptr);
    // Loading creates the dialogs up front but hidden, so each index must give an object even
    // before the mission exists.
    for (int d = 0; d < kPlayDialogCount; ++d) {
        ASSERT_NE(scene.GetDialog(d), nullptr) << d;
        EXPECT_FALSE(scene.GetDialog(d)->IsVisible()) << d;
    }
    // Escape is put straight into the held keys, so the scene has a reason to pause in the next
    // step. The checks after it show that without a mission the key neither pauses play nor starts
    // the clock.
    play.Runner().GetInput().m_KeyHeld[KEY_ESCAPE] = 1;
    scene.ProcessScene(kFrame, 0);
    EXPECT_EQ(scene.m_bPaused, 0);
    EXPECT_EQ(scene.m_fPlayTime, 0.0f);
    EXPECT_EQ(scene.m_bLoaded, 0);
}

// Each case names a file that its mission needs, so the mission number matters as much as the
// path: BG03 is missed by mission 3. The messages spell the path with backslashes, although the
// file is removed by a path with forward slashes.
TEST(ScenePlay, MissingPlayDataEndsTheGameNamingTheFile) {
    struct Case {
        const char* file;
        int mission;
        const char* message;
    };
    const Case cases[] = {
        {"Data/en05body.spr", 1, "Error in ScenePlay::LoadSprite : Data\\en05body.spr Not Found"},
        {"Data/boss09gun01.spr", 1,
         "Error in ScenePlay::LoadSprite : Data\\boss09gun01.spr Not Found"},
        {"Data/BG03.spr", 3, "Error in ScenePlay::LoadBgSprite : Data\\BG03.spr Not Found"},
        {"Data/Sound/12 Die.wav", 2,
         "Error in ScenePlay::LoadSound : FileName = \"Data\\Sound\\12 Die.wav\""},
    };
    for (const Case& c : cases) {
        // A new runner for each case, since the case removes a file from the runner's data folder
        // and the next one must start with a full set.
        PlayRunner play;
        // Must come after the runner has its folder and before StartMission loads from it. For a
        // path that does not exist, remove just returns false, so a misspelt case shows up as a
        // load that fails to throw.
        std::filesystem::remove(play.Folder() / c.file);
        // While the trap lives, a fatal end arrives as a FatalEnd exception that the test can
        // catch, so it has to be in place before the mission starts.
        test::FatalTrap trap;
        EXPECT_THROW(play.StartMission(c.mission), test::FatalEnd) << c.file;
        const auto& boxes = play.Runner().System().MessageBoxes();
        // Stops the test here if no box was shown, because back() on an empty vector is undefined.
        ASSERT_FALSE(boxes.empty()) << c.file;
        EXPECT_EQ(boxes.back().text, c.message);
        EXPECT_EQ(boxes.back().caption, "Error");
    }
}

// The counterpart of the fatal cases: without layouts and with one music file removed, the scene
// still reports itself loaded.
TEST(ScenePlay, MissingLayoutsAndMusicOnlyLeavePlayPlainAndSilent) {
    test::PlayDataSpec spec;
    spec.layouts = false;
    PlayRunner play(spec);
    std::filesystem::remove(play.Folder() / "Data/Music/Boss.wav");
    play.StartMission(2);
    EXPECT_EQ(play.Scene().m_bLoaded, 1);
    // The pause dialog is still created without its layout; what it lacks is the frame sprite.
    EXPECT_EQ(play.Scene().GetDialog(DLG_PAUSE)->GetFrameSprite(), nullptr);
    EXPECT_EQ(play.Scene().m_BossMusic.m_bLoaded, 0);
}

TEST(ScenePlay, BossRowsAreLoadedForTheMissionsBossOnly) {
    // The sprite rows expected for each boss. Together they cover 66 to 95 with no gap and no
    // overlap, so a row loaded for the wrong boss shows up as an extra number in the comparison.
    const std::vector<std::pair<int, std::vector<int>>> bosses = {
        {SHIP_BOSS01, {66, 67, 68, 69}},
        {SHIP_BOSS02, {70}},
        {SHIP_BOSS03, {71, 72, 73, 74}},
        {SHIP_BOSS04, {75, 76}},
        {SHIP_BOSS05, {77, 78, 79, 80, 81}},
        {SHIP_BOSS06, {82, 83, 84}},
        {SHIP_BOSS07, {85, 86, 87}},
        {SHIP_BOSS08, {88, 89, 90}},
        {SHIP_BOSS09, {91, 92}},
        {SHIP_BOSS10, {93, 94}},
        {SHIP_BOSS11, {95}},
    };
    PlayRunner play;
    play.StartMission(1);
    ScenePlay& scene = play.Scene();
    // Collects the boss rows that hold a sprite, in rising order. Comparing the whole vector
    // catches a missing row and a surplus one alike.
    const auto loadedBossRows = [&] {
        std::vector<int> rows;
        for (int row = SPR_FIRST_BOSS_ROW; row <= SPR_LAST_BOSS_ROW; ++row)
            if (scene.m_pSprites[row]) rows.push_back(row);
        return rows;
    };
    EXPECT_EQ(loadedBossRows(), (std::vector<int>{91, 92})); // mission 1 meets Boss09
    EXPECT_EQ(scene.m_pSprites[SPR_LOAD], nullptr);          // the loading picture is freed
    for (const auto& [type, rows] : bosses) {
        // Empties the whole boss range first, or the previous boss's sprites would be counted for
        // this one. Most of these rows are already empty, so UnloadSprite is also called on rows
        // without a sprite.
        for (int row = SPR_FIRST_BOSS_ROW; row <= SPR_LAST_BOSS_ROW; ++row) scene.UnloadSprite(row);
        scene.LoadBossSprite(type);
        EXPECT_EQ(loadedBossRows(), rows) << type;
    }
    test::FatalTrap trap;
    // An ordinary enemy, a boss's gun, the hero and 0: being part of a boss is not enough to be
    // accepted. The int{} wrappers give the list a single element type, which the range loop needs
    // to deduce it.
    for (int type : {int{SHIP_EN01}, int{SHIP_BOSS01GUN01}, int{SHIP_HERO}, 0}) {
        EXPECT_THROW(scene.LoadBossSprite(type), test::FatalEnd) << type;
        EXPECT_EQ(play.Runner().System().MessageBoxes().back().text,
                  "Error in LoadBossSprite : ShipType is not Boss");
    }
    // Reading the table directly gave null for this freed row, but asking through GetSprite ends
    // the game. Callers of GetSprite therefore need a row that is loaded.
    EXPECT_THROW(scene.GetSprite(SPR_LOAD), test::FatalEnd);
    EXPECT_EQ(play.Runner().System().MessageBoxes().back().text,
              "Error in ScenePlay::GetSprite : gsp index = 113, gsp filename = Data\\LOAD.spr");
}

TEST(ScenePlay, SurvivalPlaysOnMissionTwentysSeaToTheFifthStageMusic) {
    PlayRunner play;
    play.StartSurvival();
    ScenePlay& scene = play.Scene();
    EXPECT_EQ(scene.GetPlayMode(), GPLAY_SURVIVAL);
    EXPECT_EQ(scene.GetMission()->m_nMissionType, kMissionSurvival);
    EXPECT_EQ(scene.GetBgSprite()->GetName(), "BG20");
    // One frame has to run before the plays are counted, and the count of exactly 1 shows the
    // music was started once.
    play.Frame();
    EXPECT_EQ(play.PlaysOf(&scene.m_StageMusic), 1);
    // The clip is recognised by its length, which is compared with that of placeholder music
    // number 5.
    EXPECT_EQ(scene.m_StageMusic.m_pClip->LengthMs(), test::PlaceholderMusicMs(5));
}

TEST(ScenePlay, AMissionNumberOutsideTheCampaignIsClampedNotFatal) {
    // Pairs of the stored number and the one played. The campaign runs from 1 to 21, so 22 and 99
    // become 21, 0 and -7 become 1, and the two ends themselves stay as they are.
    for (const auto& [stored, played] :
         std::vector<std::pair<int, int>>{{22, 21}, {0, 1}, {-7, 1}, {99, 21}, {21, 21}, {1, 1}}) {
        PlayRunner play;
        // Without the clamp reaching the loader, a fatal end would surface here as an exception
        // and fail the case.
        test::FatalTrap trap;
        play.StartMission(stored);
        EXPECT_EQ(play.Scene().GetMission()->m_nMissionType, played) << stored;
        // The clamped number is also written back to the player's data, so the run goes on with
        // the mission really being played.
        EXPECT_EQ(play.Run().m_PlayerData.m_nMission, played) << stored;
    }
}

TEST(ScenePlay, ControlsActOnlyWhileFightingAndFollowTheBindings) {
    PlayRunner play;
    play.StartMission(1);
    ScenePlay& scene = play.Scene();
    // Left goes down before the fight and stays down until much later in the test. Its bit must
    // therefore appear once the fight begins without a new press.
    play.Hold(plat::DIK_LEFT);
    play.Frame();
    EXPECT_EQ(scene.IsFighting(), 0);
    EXPECT_EQ(scene.GetHeroShip()->m_bControllable, 0);
    RunTo(play, MSS_FIGHTENEMY);
    play.Frame();
    EXPECT_EQ(scene.GetHeroShip()->m_bControllable, 1);
    EXPECT_EQ(Bits(play), CTRL_LEFT);
    // D is the second key of right: left and right cancel, then releasing right lets left act
    // in that very frame.
    play.Hold(plat::DIK_D);
    play.Frame();
    EXPECT_EQ(Bits(play), 0u);
    play.Let(plat::DIK_D);
    play.Frame();
    EXPECT_EQ(Bits(play), CTRL_LEFT);
    play.Let(plat::DIK_LEFT);
    play.Hold(plat::DIK_SPACE);
    play.Hold(plat::DIK_LSHIFT);
    play.Frame();
    EXPECT_EQ(Bits(play), CTRL_FIRE | CTRL_BOMB);
    play.Let(plat::DIK_SPACE);
    play.Let(plat::DIK_LSHIFT);
    play.Frame();
    EXPECT_EQ(Bits(play), 0u);

    // The mouse: a press and release in one frame does not fire; the right button bombs.
    play.Runner().Move(300, 200);
    play.Runner().Press(300, 200);
    play.Runner().Release(300, 200);
    play.Frame();
    EXPECT_EQ(Bits(play), 0u);
    play.Runner().Press(310, 210);
    play.Runner().RightPress(310, 210);
    play.Frame();
    EXPECT_EQ(Bits(play), CTRL_FIRE | CTRL_BOMB);
    // The far corner of a 640 by 480 picture. Both buttons are let go there, so the next frame
    // must show no bits while the position is still reported.
    play.Runner().Move(639, 479);
    play.Runner().Release(639, 479);
    play.Runner().RightRelease(639, 479);
    play.Frame();
    EXPECT_EQ(Bits(play), 0u);
    // Read directly this time, because Bits hands back the buttons alone and drops the position.
    PlayerInput control;
    scene.ReadControl(control);
    EXPECT_EQ(control.m_nX, 639);
    EXPECT_EQ(control.m_nY, 479);
}

// Pauses in the middle of a fight, moves and clicks the mouse while paused, then continues. It
// separates what stands still (clocks, mission state, hero) from what keeps working (the aim) and
// from what is kept for later (the right button's press).
TEST(ScenePlay, PauseHoldsPlayStillWhileTheAimFollowsTheMouse) {
    PlayRunner play;
    play.StartMission(1);
    ScenePlay& scene = play.Scene();
    RunTo(play, MSS_FIGHTENEMY);
    play.Frames(30);
    play.Runner().KeyDown(plat::VK_ESCAPE);
    play.Frame();
    ASSERT_EQ(scene.m_bPaused, 1);
    EXPECT_TRUE(scene.GetDialog(DLG_PAUSE)->IsVisible());
    play.Runner().KeyUp(plat::VK_ESCAPE);
    // Taken once the pause is in force, then compared exactly and not within a tolerance: a paused
    // frame must add nothing at all to these values.
    const float playTime = scene.m_fPlayTime;
    const float bgTime = scene.m_fBgTime;
    const float stateTime = scene.GetMission()->m_fStateTime;
    const Vector2 hero = scene.GetHeroShip()->GetPos();
    play.Runner().Move(500, 300);
    // Pressed during the pause and not released, so the press is still pending when play
    // continues.
    play.Runner().RightPress(500, 300);
    play.Frames(20);
    EXPECT_EQ(scene.m_fPlayTime, playTime);
    EXPECT_EQ(scene.m_fBgTime, bgTime);
    EXPECT_EQ(scene.GetMission()->m_fStateTime, stateTime);
    EXPECT_EQ(scene.GetHeroShip()->GetPos(), hero);
    EXPECT_EQ(scene.m_AimPoint.x, 500);
    EXPECT_EQ(scene.m_AimPoint.y, 300);
    // The right button's press waits for play to take it.
    EXPECT_EQ(play.Runner().GetInput().m_RButtonDown.flag, 1);
    EXPECT_EQ(scene.m_bMouseBombHeld, 0);

    // Clicks five pixels inside the button's corner. Click runs frames itself, which is why the
    // checks below need no Frame call and play time has already grown by the last of them.
    play.Click(test::kPauseContinue.x + 5, test::kPauseContinue.y + 5);
    EXPECT_EQ(scene.m_bPaused, 0);
    EXPECT_FALSE(scene.GetDialog(DLG_PAUSE)->IsVisible());
    // The press made during the pause is taken now, as soon as play runs again.
    EXPECT_EQ(scene.m_bMouseBombHeld, 1);
    EXPECT_GT(scene.m_fPlayTime, playTime);
}

// A layer's speed is the x distance from the first key to the last, divided by the length of the
// track in seconds. Tracks that cannot give such a quotient must answer 0 instead of failing.
TEST(ScenePlay, BackgroundLayersTellTheSpeedOfTheirOffsetTracks) {
    using writers::SprLayer;
    using writers::SprOffset;
    writers::SprPicture pixel;
    pixel.file = "Data\\Fixture\\Atlas.tga";
    pixel.rect = writers::SprRect{0, 0, 0, 0};
    // Builds one still layer carrying the given offset keys and their times. The result is
    // optional because the action's layer list also has empty slots, and a key may itself be
    // empty.
    const auto track = [&](std::vector<std::optional<SprOffset>> keys, std::vector<float> times) {
        SprLayer layer = writers::StillLayer(pixel);
        layer.offsets = std::move(keys);
        layer.offsetTimes = std::move(times);
        return std::optional<SprLayer>(layer);
    };
    writers::SprSprite bg;
    bg.name = "BG01";
    writers::SprAction sea;
    sea.name = "SEA";
    // Tracks sit in the even slots with an empty slot after each, since background layer n is read
    // from slot 2n. Layer 4 is slot 8, and layer 5 would be slot 10, just past these ten. The
    // remark on an empty slot tells about the track before it.
    sea.layers = {
        track({SprOffset{0, 0}, SprOffset{-640, 0}}, {0, 8}),
        std::nullopt, // -80
        track({}, {}),
        std::nullopt, // no keys
        track({SprOffset{5, 0}}, {0}),
        std::nullopt, // lasts 0 s
        track({SprOffset{0, 0}, std::nullopt}, {0, 4}),
        std::nullopt, // no last key
        track({SprOffset{100, 0}, SprOffset{0, 9}, SprOffset{300, 0}}, {0, 1, 2}),
        std::nullopt,
    };
    bg.actions.push_back(sea);
    test::PlayDataSpec spec;
    // Replaces the background of mission 1, the one started below.
    spec.backgrounds[1] = bg;
    {
        // The block ends this runner before the placeholder one is made.
        PlayRunner play(spec);
        play.StartMission(1);
        ScenePlay& scene = play.Scene();
        // From 0 to -640 in 8 s is -80 pixels a second; the sign carries the direction.
        EXPECT_FLOAT_EQ(scene.GetBgLayerSpeed(0), -80.0f);
        EXPECT_EQ(scene.GetBgLayerSpeed(1), 0.0f);
        EXPECT_EQ(scene.GetBgLayerSpeed(2), 0.0f);
        EXPECT_EQ(scene.GetBgLayerSpeed(3), 0.0f);
        // From 100 to 300 over 2 s is 100. The middle key's x of 0 has no influence.
        EXPECT_FLOAT_EQ(scene.GetBgLayerSpeed(4), 100.0f); // first to last key, over the track
        EXPECT_EQ(scene.GetBgLayerSpeed(5), 0.0f);         // no layer 10
        EXPECT_EQ(scene.GetBgLayerSpeed(-1), 0.0f);
        play.Frames(10); // such a sea draws too
    }
    // The placeholder sea: layer n scrolls 640 pixels in 8 (n + 1) seconds.
    PlayRunner placeholder;
    // Uses unchanged data. Layer 0 runs at -640 / 8 = -80 and layer 1 at -640 / 16 = -40, so
    // higher layers scroll more slowly.
    placeholder.StartMission(3);
    for (int n = 0; n < 6; ++n)
        EXPECT_FLOAT_EQ(placeholder.Scene().GetBgLayerSpeed(n),
                        -640.0f / test::PlaceholderBgPeriod(n));
}

TEST(ScenePlay, TheBackgroundRunsOnTheFrameTimeAtItsSpeedFactor) {
    PlayRunner play;
    play.StartMission(1);
    ScenePlay& scene = play.Scene();
    // The sea scrolls before the mission steps: at Load's factor 1 in the intro's entry frame,
    // then at the entry's factor 2, and paused not at all.
    play.Frame(0.05f);
    EXPECT_FLOAT_EQ(scene.m_fBgTime, 0.05f);
    EXPECT_FLOAT_EQ(scene.m_fBgSpeed, 2.0f);
    play.Frame(0.05f);
    // 0.05 s at factor 1 plus 0.05 s at factor 2 gives 0.15.
    EXPECT_FLOAT_EQ(scene.m_fBgTime, 0.15f);
    // From here ScrollBg is called alone, so no mission step can change the factor between setting
    // it and using it. One second at 0 adds nothing, and one second at 0.5 brings 0.15 to 0.65.
    scene.m_fBgSpeed = 0.0f;
    scene.ScrollBg(1.0f);
    EXPECT_FLOAT_EQ(scene.m_fBgTime, 0.15f);
    scene.m_fBgSpeed = 0.5f;
    scene.ScrollBg(1.0f);
    EXPECT_FLOAT_EQ(scene.m_fBgTime, 0.65f);
}

TEST(ScenePlay, LeavingPlayEmptiesTheListsBeforeTheResourcesAndBooksNothing) {
    PlayRunner play;
    play.StartMission(1);
    ScenePlay& scene = play.Scene();
    RunTo(play, MSS_FIGHTENEMY);
    // A ship the player destroyed that is still dying, and a part that belongs to another ship:
    // neither is booked, and the part is not deleted by the list.
    auto* dying = new Sinking(&scene);
    // The list takes charge of this ship, so the pointer must not be used once the list is
    // cleared. The second half of the test makes a new one.
    scene.m_Ships.Add(dying);
    dying->Kill(1);
    ASSERT_TRUE(dying->IsDying());
    Ship part(&scene, SHIP_BOSS01GUN01, 10, Vector2(300, 200), 0, 0, 0, 0, 1);
    // Has to be set before the list is cleared: the part is a local object, and a list that
    // deleted it would break the program. It is added again further down, which works only because
    // the first clearing left it whole.
    part.m_bManaged = 0;
    scene.m_Ships.Add(&part);
    // Counts taken after the kill and before the clearing, so any difference comes from ClearShips
    // alone.
    const int kills = scene.GetMission()->m_nKills;
    const int particles = scene.m_Particles.GetCount();
    test::FatalTrap trap;
    scene.ClearShips();
    EXPECT_EQ(scene.m_Ships.GetCount(), 0);
    EXPECT_EQ(scene.GetMission()->m_nKills, kills);
    EXPECT_EQ(scene.GetMission()->m_nScore, 0);
    EXPECT_EQ(scene.m_Particles.GetCount(), particles); // no money text

    // The same through the pause dialog's main menu, with the ship still in the list.
    dying = new Sinking(&scene);
    scene.m_Ships.Add(dying);
    dying->Kill(1);
    scene.m_Ships.Add(&part);
    play.Runner().KeyDown(plat::VK_ESCAPE);
    play.Frame();
    play.Runner().KeyUp(plat::VK_ESCAPE);
    // The confirm button's place is relative to its dialog, so the click that follows adds both
    // corners, while the menu button's place is used as it is.
    play.Click(test::kPauseMainMenu.x + 5, test::kPauseMainMenu.y + 5);
    play.Click(test::kConfirmDialog.x + test::kConfirmOk.x + 5,
               test::kConfirmDialog.y + test::kConfirmOk.y + 5);
    // Confirming only names the next scene. This one stays loaded until the following frame makes
    // the switch.
    EXPECT_EQ(scene.m_NextScene, "SCENE_MAIN_MENU");
    play.Frame(); // the switch: the scene unloads
    // The scene object outlives its unloading, so it can still be asked; what must be gone is the
    // mission, the hero, the ships and the child dialogs.
    EXPECT_EQ(scene.GetMission(), nullptr);
    EXPECT_EQ(scene.GetHeroShip(), nullptr);
    EXPECT_EQ(scene.m_Ships.GetCount(), 0);
    EXPECT_EQ(scene.GetChildCount(), 0);
}

} // namespace
