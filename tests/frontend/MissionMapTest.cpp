// The mission map: the progress marks by mission (a damaged mission number brought into 1 to 21),
// and the scene run frame by frame over a small chart: its states and the click that ends them,
// the scene it leads to, the points and legs it draws, and the mission's texts.
#include "engine/audio/SoundDevice.h"
#include "frontend/SceneSelectedState.h"
#include "gui/SpriteDialog.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = SceneSelectedState;
// A power of two, so a float holds the step exactly and sums of steps carry no rounding error: 8
// frames make exactly 0.25 s. The frame counts below depend on this.
constexpr float kStep = 1.0f / 32;

// The marks as a text, one letter a point or leg: '.' nothing, 'd' done, 'C' current and done,
// 'c' current alone.
template <class Points>
std::string Marks(const Points& points) {
    // The letters follow the order of the points, so a failure shows at a glance which index is
    // wrong. A leg or point with neither mark becomes a dot, so the text is as long as the array.
    std::string s;
    for (const MapPoint& p : points) s += p.current ? (p.done ? 'C' : 'c') : (p.done ? 'd' : '.');
    return s;
}

TEST(MapProgress, MarksTheMissionsWonTheCurrentOneAndTheLegsTravelled) {
    // Mission m has point m - 1 current, those before it done, and leg m - 1 as the leg being
    // travelled. Mission 21 ends the chart: 21 points have just 20 legs between them, so none is
    // left to be current.
    const struct {
        int mission;
        const char* points;
        const char* legs;
    } rows[] = {
        {1, "C....................", "c..................."},
        {2, "dC...................", "dc.................."},
        {20, "dddddddddddddddddddC.", "dddddddddddddddddddc"},
        {21, "ddddddddddddddddddddC", "dddddddddddddddddddd"},
        // A damaged record: brought into the campaign's range before any table is indexed.
        {0, "C....................", "c..................."},
        {-7, "C....................", "c..................."},
        {22, "ddddddddddddddddddddC", "dddddddddddddddddddd"},
        {1000000, "ddddddddddddddddddddC", "dddddddddddddddddddd"},
    };
    for (const auto& r : rows) {
        MapProgress map;
        SetMapProgress(map, 5); // marks of an earlier visit are all replaced
        SetMapProgress(map, r.mission);
        // Marks reads both arrays to their end, so a stale mark past the current point fails the
        // comparison too.
        EXPECT_EQ(Marks(map.points), r.points) << r.mission;
        EXPECT_EQ(Marks(map.legs), r.legs) << r.mission;
    }
}

TEST(MapProgress, EveryMissionHasItsTitleAndPlaceAndNoneOutsideTheCampaign) {
    EXPECT_STREQ(MissionTitleOf(1)->title, "Mission 1");
    EXPECT_STREQ(MissionTitleOf(1)->place, "Federation's Under Water Base");
    EXPECT_EQ(MissionTitleOf(1)->placeX, 125);
    EXPECT_STREQ(MissionTitleOf(10)->title, "Mission 10");
    EXPECT_EQ(MissionTitleOf(10)->titleX, 240);
    EXPECT_STREQ(MissionTitleOf(21)->title, "Final Mission");
    EXPECT_STREQ(MissionTitleOf(21)->place, "Chaos Empire's Secret Base");
    EXPECT_EQ(MissionTitleOf(21)->titleX, 230);
    // Here a number out of range gives no row at all, unlike SetMapProgress, which brings it to
    // the nearest mission. A caller has to check for null before it reads a title.
    for (int m : {0, -1, 22}) EXPECT_EQ(MissionTitleOf(m), nullptr) << m;
}

// These colours still differ from one another after To565 has dropped their low bits, which lets a
// single pixel tell what was drawn. A new colour has to keep that.
const writers::Rgba kChart{20, 60, 100, 255};
const writers::Rgba kSmallRed{240, 40, 40, 255}, kSmallGray{128, 128, 128, 255};
const writers::Rgba kBigRed{200, 0, 80, 255}, kBigGray{160, 160, 96, 255};
const writers::Rgba kMarker{248, 248, 0, 255};
const writers::Rgba kLegRed{248, 96, 0, 255}, kLegBlack{16, 16, 16, 255};
const writers::Rgba kTitle{0, 200, 248, 255}, kPlace{96, 248, 96, 255}, kRim{248, 248, 248, 255};

uint16_t To565(writers::Rgba c) {
    // Cuts the low bits off without rounding, 5 bits red, 6 green and 5 blue. The marker (248,
    // 248, 0) becomes 31, 62, 0 and so 0xFFC0.
    return static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
}

// Mission point i at (30 + 28 i, 60); leg j, red, at (40 + 28 j, 100), black at (40 + 28 j, 110).
Point PointAt(int i) {
    // A step of 28 leaves room between point pictures 8 wide, so neighbours never share a pixel.
    // The last one, point 20, starts at x 590 and ends at 597, still on the screen.
    return {30 + 28 * i, 60};
}

writers::SprAction Layers(const test::ScratchDir& dir, const std::string& name,
                          const std::string& picture, writers::Rgba colour,
                          const std::vector<Point>& at, int size) {
    // Layers are added in the order of the positions, and the scene takes a layer's index as the
    // number of the point or leg. Reordering them would move the missions on the chart.
    writers::SprAction action{name, {}};
    for (const Point& p : at)
        action.layers.push_back(fetest::SolidLayer(
            dir, picture, size, size, colour, static_cast<float>(p.x), static_cast<float>(p.y)));
    return action;
}

// A fade: a 2 x 2 picture in the corner held for the seconds, so the map stays in view.
writers::SprSprite Fade(const test::ScratchDir& dir, const std::string& name, float seconds) {
    return fetest::TimedSprite(dir, name, "0", 2, 2, {90, 90, 90, 255}, seconds);
}

// Builds what the scene loads: one collection with the chart, the layouts, the point pictures and
// the fades, and two fonts. Call it before the runner's first frame, which is when the scene
// loads.
void WriteMapData(const test::ScratchDir& dir, float fadeIn) {
    writers::GanCollection gan;
    gan.sprites.push_back(writers::SprSprite{"DIALOG_EMPTY", {{"0", {}}}});
    gan.sprites.push_back(fetest::SolidSprite(dir, "BACKGROUND", 600, 440, kChart));
    // The second layer's place, (20, 20), is where the chart dialog is expected; its size of 600 x
    // 440 comes from the background picture.
    gan.sprites.push_back(writers::SprSprite{
        "BG_POS", {Layers(dir, "POS", "layout", kChart, {{0, 0}, {20, 20}}, 4)}});
    std::vector<Point> points, red, black;
    for (int i = 0; i < kMapMissionCount; ++i) points.push_back(PointAt(i));
    // The red and the black picture of one leg lie ten pixels apart in y, so each can be looked
    // for on its own instead of one hiding the other.
    for (int j = 0; j < kMapWaypointCount; ++j) {
        red.push_back({40 + 28 * j, 100});
        black.push_back({40 + 28 * j, 110});
    }
    gan.sprites.push_back(
        writers::SprSprite{"MISSION_POS", {Layers(dir, "MISSION", "layout", kChart, points, 4)}});
    gan.sprites.push_back(
        writers::SprSprite{"WAY_POS",
                           {Layers(dir, "WAYPOINT_RED", "legred", kLegRed, red, 4),
                            Layers(dir, "WAYPOINT_BLACK", "legblack", kLegBlack, black, 4)}});
    // The bodies are 8 pixels wide and the marker 4, both from the same corner. A pixel at +1
    // therefore shows the marker if there is one, and a pixel at +6 shows the body in either case.
    gan.sprites.push_back(
        writers::SprSprite{"POINT",
                           {Layers(dir, "SMALL_RED", "smallred", kSmallRed, {{0, 0}}, 8),
                            Layers(dir, "SMALL_GRAY", "smallgray", kSmallGray, {{0, 0}}, 8),
                            Layers(dir, "BIG_RED", "bigred", kBigRed, {{0, 0}}, 8),
                            Layers(dir, "BIG_GRAY", "biggray", kBigGray, {{0, 0}}, 8),
                            Layers(dir, "MISSION", "marker", kMarker, {{0, 0}}, 4)}});
    gan.sprites.push_back(Fade(dir, "FADE_IN", fadeIn));
    // The fade-out keeps one length for all tests: 0.25 s at 1/32 s a frame is 8 frames.
    gan.sprites.push_back(Fade(dir, "FADE_OUT", 0.25f));
    fetest::WriteGan(dir, "data/SelectedMission.gan", gan);
    // Each font gets a picture for the letters and one for their rim in different colours, so a
    // test can tell the two apart by a pixel.
    fetest::WriteBlockFont(
        dir, "GXT/Data/Mission_Text.qvf", 8, 16,
        {{"GXT/Data/Mission_Text(70).gif", kTitle}, {"GXT/Data/Mission_Text(70)_White.gif", kRim}});
    fetest::WriteBlockFont(dir, "GXT/Data/Mission_Text(35)_New.qvf", 6, 12,
                           {{"GXT/Data/Mission_Text(35)_New_Black.gif", kPlace},
                            {"GXT/Data/Mission_Text(35)_New_White.gif", kRim}});
}

class MissionMap : public testing::Test {
protected:
    void SetUp() override { dir.Enter(); }
    // The runner goes first, while the sound device still exists. Left to the destructor, it would
    // outlive the device, since members are destroyed after TearDown.
    void TearDown() override {
        run.reset();
        ShutdownSoundDevice();
    }
    // Sets the mission before the scene starts and runs no frame, so a test can still change the
    // game's data before the scene loads.
    void Open(int mission, float fadeIn = 0.25f) {
        WriteMapData(dir, fadeIn);
        run = std::make_unique<test::SceneRunner>();
        run->GetGameRun().m_PlayerData.m_nMission = mission;
        map = run->Add(std::make_unique<SceneSelectedState>(), "SCENE_SELECTEDSTATE");
        run->Start("SCENE_SELECTEDSTATE");
    }
    // Frames until the state is reached (at most n); the states passed through, one a frame.
    std::vector<int> RunUntil(int state, int n = 200) {
        // Runs at least one frame, even if the state is already reached, and gives up after n
        // frames without failing. The caller's own checks have to notice a state that never came.
        std::vector<int> states;
        for (int i = 0; i < n && (states.empty() || states.back() != state); ++i) {
            run->Frame(kStep);
            states.push_back(map->GetState());
        }
        return states;
    }
    // Reads the newest frame, stored row by row at 640 pixels a row: (320, 240) is index 240 * 640
    // + 320 = 153920. At least one frame must have run.
    uint16_t Pixel(int x, int y) { return run->Frames().back()[static_cast<size_t>(y * 640 + x)]; }
    void Click() {
        // Press and release both come before the one frame, so the scene meets a whole click in a
        // single step.
        run->Press(320, 240);
        run->Release(320, 240);
        run->Frame(kStep);
    }

    test::ScratchDir dir{"missionmap"};
    std::unique_ptr<test::SceneRunner> run;
    // A plain look at the scene handed over to the runner. It must not be used after run.reset()
    // until Open has set it again.
    SceneSelectedState* map = nullptr;
};

// The lengths of the runs of equal states.
std::vector<std::pair<int, int>> Runs(const std::vector<int>& states) {
    // A state that comes back later starts a new run: 1, 1, 2, 1 gives (1, 2), (2, 1), (1, 1). The
    // count of runs thus also shows that no state was entered twice.
    std::vector<std::pair<int, int>> runs;
    for (int s : states)
        if (!runs.empty() && runs.back().first == s)
            ++runs.back().second;
        else
            runs.push_back({s, 1});
    return runs;
}

TEST_F(MissionMap, WaitsASecondFromLoadThenLeavesOnAReleaseOfTheLeftButton) {
    Open(3);
    run->Frame(kStep); // loads the scene
    ASSERT_EQ(map->GetChildCount(), 2);
    EXPECT_EQ(map->GetChild(0)->GetSize(), Vector2(640, 480));
    EXPECT_EQ(map->GetChild(1), map->GetChartDialog());
    EXPECT_EQ(map->GetChartDialog()->GetPos(), Vector2(20, 20));
    EXPECT_EQ(map->GetChartDialog()->GetSize(), Vector2(600, 440));
    EXPECT_EQ(map->GetMap().points[2].pos.x, 30 + 28 * 2);
    EXPECT_EQ(map->GetMap().points[20].kind, 2);
    EXPECT_EQ(map->GetMap().points[19].kind, 1);

    // Clicks during the fade-in and the wait change nothing.
    std::vector<int> states;
    // Clicks come at frames 2, 7, 12 and so on, which spreads them over the fade-in and the wait.
    // The limit of 40 frames is 1.25 s, enough for the one second and a few frames more.
    for (int i = 0; i < 40 && map->GetState() != S::STATE_CLICK; ++i) {
        if (i % 5 == 2) {
            run->Press(320, 240);
            run->Release(320, 240);
        }
        run->Frame(kStep);
        states.push_back(map->GetState());
    }
    const auto runs = Runs(states);
    // Stops the test here if the count is off, since the lines below index the runs.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].first, S::STATE_FADE_IN);
    EXPECT_EQ(runs[1].first, S::STATE_WAIT);
    EXPECT_EQ(runs[2], (std::pair<int, int>{S::STATE_READY, 1}));
    EXPECT_EQ(runs[3].first, S::STATE_CLICK);
    EXPECT_GE(map->GetSceneTime(), 1.0f);
    // The scene may use up to three frames past the second to pass through its states, so the time
    // stays below 1.09375 s.
    EXPECT_LT(map->GetSceneTime(), 1.0f + 3 * kStep);

    // The right button and a press alone do nothing; the left release starts the fade-out.
    run->RightPress(320, 240);
    run->RightRelease(320, 240);
    run->Frame(kStep);
    run->Press(320, 240);
    run->Frame(kStep);
    EXPECT_EQ(map->GetState(), S::STATE_CLICK);
    run->Release(320, 240);
    run->Frame(kStep);
    EXPECT_EQ(map->GetState(), S::STATE_FADE_OUT);
    // The clock starts again with the fade-out, so the fade's length is measured from the click
    // and not from the load.
    EXPECT_EQ(map->GetSceneTime(), 0.0f);
    int frames = 0;
    // Counts the frames after the one that took the click; the limit of 20 ends the loop if no
    // next scene is ever named.
    while (map->GetNextScene().IsEmpty() && frames < 20) {
        run->Frame(kStep);
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    EXPECT_STREQ(map->GetNextScene().GetBuffer(), "STD_GAMEPLAY");
}

TEST_F(MissionMap, ANewCampaignGoesThroughTheHelpPageAndKeepsTheFlag) {
    Open(1);
    // Set after Open and before the first frame, so the flag is there when the scene loads.
    run->GetGameRun().m_bHelpBeforePlay = 1;
    RunUntil(S::STATE_CLICK);
    Click();
    for (int i = 0; i < 20 && map->GetNextScene().IsEmpty(); ++i) run->Frame(kStep);
    EXPECT_STREQ(map->GetNextScene().GetBuffer(), "SCENE_HELP");
    // The map reads the flag to choose the next scene but leaves it set, so it is still there for
    // whatever follows.
    EXPECT_EQ(run->GetGameRun().m_bHelpBeforePlay, 1);
}

TEST_F(MissionMap, AFadeInLongerThanTheWaitLeavesTheWaitAfterOneFrame) {
    // The fade of 1.5 s ends when the second is already over. The wait is still entered, for one
    // frame, so the order of the states stays the same as with a short fade.
    Open(1, 1.5f);
    const auto runs = Runs(RunUntil(S::STATE_CLICK));
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].first, S::STATE_FADE_IN);
    EXPECT_EQ(runs[1], (std::pair<int, int>{S::STATE_WAIT, 1}));
    EXPECT_EQ(runs[2], (std::pair<int, int>{S::STATE_READY, 1}));
}

TEST_F(MissionMap, DrawsThePointsAndLegsOfTheProgress) {
    const struct {
        int mission;
        int current; // the point under the marker
        // Mission 8 has legs 0 to 6 behind it in black and leg 7 in red. Missions 0 and 30 draw
        // the same as 1 and 21.
        int redLegs, blackLegs;
    } rows[] = {{1, 0, 1, 0}, {8, 7, 1, 7}, {21, 20, 0, 20}, {0, 0, 1, 0}, {30, 20, 0, 20}};
    for (const auto& r : rows) {
        Open(r.mission);
        RunUntil(S::STATE_WAIT);
        for (int i = 0; i < kMapMissionCount; ++i) {
            const Point p = PointAt(i);
            const bool big = i == kMapMissionCount - 1;
            writers::Rgba body = big ? kBigRed : kSmallRed;
            // Points behind the current one are gray; the current one and those still to come are
            // red. The last point uses the big pictures.
            if (i < r.current) body = big ? kBigGray : kSmallGray;
            EXPECT_EQ(Pixel(p.x + 6, p.y + 6), To565(body)) << r.mission << " point " << i;
            // Comparing the two truths checks both ways: the marker is on the current point and is
            // missing from the others.
            EXPECT_EQ(Pixel(p.x + 1, p.y + 1) == To565(kMarker), i == r.current)
                << r.mission << " point " << i;
        }
        // A leg not yet reached draws neither colour, so the two counts together also show that
        // nothing is drawn too early.
        int red = 0, black = 0;
        for (int j = 0; j < kMapWaypointCount; ++j) {
            red += Pixel(41 + 28 * j, 101) == To565(kLegRed) ? 1 : 0;
            black += Pixel(41 + 28 * j, 111) == To565(kLegBlack) ? 1 : 0;
        }
        EXPECT_EQ(red, r.redLegs) << r.mission;
        EXPECT_EQ(black, r.blackLegs) << r.mission;
        // The count alone would accept a red leg in the wrong place; this checks that it is the
        // one leaving the current point. Mission 21 has none to check.
        if (r.redLegs) {
            EXPECT_EQ(Pixel(41 + 28 * r.current, 101), To565(kLegRed)) << r.mission;
        }
        // Without this, Open would build the next runner while the old one is still alive, since
        // the assignment destroys the old one last.
        run.reset();
    }
}

TEST_F(MissionMap, WritesTheMissionsTextsInTheirRimsUntilTheFadeOut) {
    Open(1);
    const MissionTitle* t = MissionTitleOf(1);
    RunUntil(S::STATE_WAIT);
    // Two pixels into the first letter lies its body, and one pixel up and left of its corner lies
    // the rim. Before the text is written, the bare chart shows there.
    EXPECT_EQ(Pixel(t->titleX + 2, S::kTitleY + 2), To565(kChart)); // not yet
    RunUntil(S::STATE_CLICK);
    // These 40 frames are 1.25 s on top of the second already waited.
    for (int i = 0; i < 40; ++i) run->Frame(kStep); // two seconds: the texts fully in
    EXPECT_EQ(Pixel(t->titleX + 2, S::kTitleY + 2), To565(kTitle));
    EXPECT_EQ(Pixel(t->titleX - 1, S::kTitleY - 1), To565(kRim));
    EXPECT_EQ(Pixel(t->placeX + 2, S::kPlaceY + 2), To565(kPlace));
    EXPECT_EQ(Pixel(t->placeX - 1, S::kPlaceY - 1), To565(kRim));
    Click();
    EXPECT_EQ(map->GetState(), S::STATE_FADE_OUT);
    // Checked in the very frame that took the click: the texts vanish at once and do not fade with
    // the picture.
    EXPECT_EQ(Pixel(t->titleX + 2, S::kTitleY + 2), To565(kChart));
    EXPECT_EQ(Pixel(t->placeX + 2, S::kPlaceY + 2), To565(kChart));
}

TEST_F(MissionMap, AMissionOutsideTheCampaignWritesNoText) {
    // The marks for 22 are those of mission 21, but its title is not borrowed: neither the first
    // nor the last mission's text may show.
    Open(22);
    RunUntil(S::STATE_CLICK);
    for (int i = 0; i < 40; ++i) run->Frame(kStep);
    for (const MissionTitle* t : {MissionTitleOf(1), MissionTitleOf(21)})
        EXPECT_EQ(Pixel(t->titleX + 2, S::kTitleY + 2), To565(kChart));
}

} // namespace
