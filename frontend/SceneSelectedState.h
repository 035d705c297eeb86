// The campaign's mission map, between the upgrade shop and the next mission: the sea chart with
// its 21 mission points and the 20 legs of the way between them, the missions won and the
// current one marked, the current mission's title and place written over the chart; a click
// starts the mission, through the help page first on a new campaign.
//
// States: 3 fade-in -> 0 wait (until 1 s after Load) -> 1 (one frame) -> 2 (until the left
// button is released) -> 4 fade-out -> "SCENE_HELP" or "STD_GAMEPLAY". No cursor, no buttons.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/gfx/Font.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuScene.h"
#include "frontend/MenuStates.h"

#include <array>

class SpriteDialog;

constexpr int kMapMissionCount = 21;
constexpr int kMapWaypointCount = kMapMissionCount - 1;

// A mission point or a leg of the way.
struct MapPoint {
    int kind = 0;    // mission points: 1 small, 2 big (the final mission); legs 0
    int current = 0; // the current mission's point and the leg that leaves it
    int done = 0;    // the points up to the current one, and the legs already travelled
    Vector2 pos;     // a mission point's top-left on the screen
};

// The current and done flags for the mission: points 0 .. m - 1 done, point m - 1 current, leg
// m - 1 current (none for the final mission), legs 0 .. m - 2 done. The mission is brought into
// 1 to 21 first, so a damaged record never reaches past the tables.
struct MapProgress {
    std::array<MapPoint, kMapMissionCount> points;
    std::array<MapPoint, kMapWaypointCount> legs;
};
void SetMapProgress(MapProgress& map, int mission);

// The texts of mission m (1 to 21) and their x positions; null for a mission outside.
struct MissionTitle {
    const char* title;
    int titleX;
    const char* place;
    int placeX;
};
const MissionTitle* MissionTitleOf(int mission);

class SceneSelectedState : public MenuScene {
public:
    static constexpr const char* kMapFile = "data\\SelectedMission.gan";
    static constexpr const char* kTitleFont = "GXT\\Data\\Mission_Text.qvf";
    static constexpr const char* kTitlePicture = "GXT\\Data\\Mission_Text(70).gif";
    static constexpr const char* kTitleRimPicture = "GXT\\Data\\Mission_Text(70)_White.gif";
    static constexpr const char* kPlaceFont = "GXT\\Data\\Mission_Text(35)_New.qvf";
    static constexpr const char* kPlacePicture = "GXT\\Data\\Mission_Text(35)_New_Black.gif";
    static constexpr const char* kPlaceRimPicture = "GXT\\Data\\Mission_Text(35)_New_White.gif";
    static constexpr int kTitleY = 200;
    static constexpr int kPlaceY = 245;
    static constexpr int kDialogId = 0x10000; // the backdrop and the chart alike
    static constexpr float kWaitSeconds = 1.0f;

    enum State {
        STATE_WAIT = 0,
        STATE_READY = 1,
        STATE_CLICK = 2,
        STATE_FADE_IN = 3,
        STATE_FADE_OUT = 4
    };

    SceneSelectedState();
    ~SceneSelectedState() override;
    using MenuScene::Render;

    // Starts the fade-in, loads the chart and the four fonts, builds the backdrop and the chart
    // dialog, reads the points' places, marks the progress and starts the music. 1.
    int Load() override;
    // Stops the music, clears the chart, deletes the dialogs. 1.
    int Unload() override;
    int ProcessScene(float dt, int paused) override;
    int Render() override;

    // The flags from the current player's mission (clamped into 1 to 21).
    void SetProgress();

    int GetState() const { return m_nState; }
    float GetSceneTime() const { return m_fSceneTime; }
    const MapProgress& GetMap() const { return m_Map; }
    SpriteDialog* GetChartDialog() const { return m_pChartDialog; }

private:
    int Event0(float dt);
    int Event1(float dt);
    int Event2(float dt);
    int Event3(float dt);
    int Event4(float dt);
    int Render0();
    int Render1();
    int Render2();
    int Render3();
    int Render4();
    static const MenuStateTable<SceneSelectedState> kStates;

    // The chart, the legs and the points.
    void DrawMap();
    void DrawMissionText();
    // The current player's mission number, or 1.
    int Mission() const;

    SpriteCollection m_MapCollection;
    const Sprite* m_pChart = nullptr;
    const Sprite* m_pPointLayout = nullptr;
    const Sprite* m_pWaypoints = nullptr;
    MapProgress m_Map;
    float m_fSceneTime = 0;
    Font m_TitleFont;
    Font m_PlaceFont;
    Font m_TitleRimFont;
    Font m_PlaceRimFont;
    SpriteDialog* m_pChartDialog = nullptr;
    int m_nState = STATE_FADE_IN;
};
