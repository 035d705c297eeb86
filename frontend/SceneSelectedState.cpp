/*
 * Shows the mission chart between missions and then hands over to the next scene. Load builds the
 * chart, fonts and point positions and marks progress from the player's mission number. After that
 * ProcessScene and Render look up the current state in one table of handlers, which runs fade-in,
 * wait, ready, click and fade-out in that order. The states share m_fSceneTime, which starts at
 * zero in Load and again at the click, so fades, the wait and the text's opacity are all measured
 * from it.
 */
#include "frontend/SceneSelectedState.h"

#include "engine/app/GameRun.h"
#include "frontend/MenuControls.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "gui/SpriteDialog.h"

#include <algorithm>

namespace {

// Row i belongs to mission i + 1. The numbers are the x positions of the title and of the place
// name; nothing computes them from the text, so a changed text may need a new x.
const MissionTitle kTitles[kMapMissionCount] = {
    {"Mission 1", 250, "Federation's Under Water Base", 125},
    {"Mission 2", 250, "Green Hill's Bay", 217},
    {"Mission 3", 250, "Green Hill Peninsula", 197},
    {"Mission 4", 250, "Green Hill's Under Water Cave", 130},
    {"Mission 5", 250, "Thick Wood's Under Water Cave", 120},
    {"Mission 6", 250, "Thick Wood's Bay", 215},
    {"Mission 7", 250, "Junkle Island's Field", 198},
    {"Mission 8", 250, "Aqualica Ocean", 230},
    {"Mission 9", 250, "Magma Cave", 252},
    {"Mission 10", 240, "Magma Ocean", 238},
    {"Mission 11", 240, "Vlocano Field", 241},
    {"Mission 12", 240, "Vlocano Island", 241},
    {"Mission 13", 240, "Arctica Ocean", 240},
    {"Mission 14", 240, "Frozen Cave", 250},
    {"Mission 15", 240, "Mirror Cave", 250},
    {"Mission 16", 240, "Froze Bay", 265},
    {"Mission 17", 240, "Chaos Empire's Battle Field", 150},
    {"Mission 18", 240, "Chaos Empire's Base", 195},
    {"Mission 19", 230, "Chaos Empire's Command Center", 120},
    {"Mission 20", 240, "Chaos Empire's Marine Factory", 130},
    {"Final Mission", 230, "Chaos Empire's Secret Base", 160},
};

// A text in its white rim: the rim font one pixel up-left and down-right, then the text.
void DrawRimmed(Gf2D& gf, Font& font, Font& rim, int x, int y, const char* text, float alpha) {
    rim.DrawText(gf, x - 1, y - 1, text, COLOR_WHITE, 1, alpha);
    rim.DrawText(gf, x + 1, y + 1, text, COLOR_WHITE, 1, alpha);
    font.DrawText(gf, x, y, text, COLOR_WHITE, 1, alpha);
}

} // namespace

// Marks points and legs from a mission number counted from 1, touching neither position nor kind.
// Mission 5 gives points 0 to 4 done with point 4 also current, legs 0 to 3 done and leg 4
// current. Mission 1 has no leg done and leg 0 current.
void SetMapProgress(MapProgress& map, int mission) {
    const int m = std::clamp(mission, 1, kMapMissionCount);
    for (int i = 0; i < kMapMissionCount; ++i) {
        MapPoint& p = map.points[static_cast<size_t>(i)];
        p.done = i <= m - 1 ? 1 : 0;
        p.current = i == m - 1 ? 1 : 0;
    }
    for (int j = 0; j < kMapWaypointCount; ++j) {
        MapPoint& leg = map.legs[static_cast<size_t>(j)];
        leg.done = j <= m - 2 ? 1 : 0;
        leg.current = j == m - 1 ? 1 : 0; // the final mission leaves by no leg
    }
}

// Null outside the mission range, unlike SetMapProgress, which clamps. With mission 0 the chart
// shows mission 1 but no text is drawn.
const MissionTitle* MissionTitleOf(int mission) {
    if (mission < 1 || mission > kMapMissionCount) return nullptr;
    return &kTitles[mission - 1];
}

// Handlers are placed by state, not by running order: the scene passes through 3, 0, 1, 2 and 4.
// Both rows must keep the same order, or a state would update as one thing and draw as another.
const MenuStateTable<SceneSelectedState> SceneSelectedState::kStates = {
    {&SceneSelectedState::Event0, &SceneSelectedState::Event1, &SceneSelectedState::Event2,
     &SceneSelectedState::Event3, &SceneSelectedState::Event4},
    {&SceneSelectedState::Render0, &SceneSelectedState::Render1, &SceneSelectedState::Render2,
     &SceneSelectedState::Render3, &SceneSelectedState::Render4},
};

SceneSelectedState::SceneSelectedState() = default;

SceneSelectedState::~SceneSelectedState() = default;

// Without a running game the chart is shown as for mission 1.
int SceneSelectedState::Mission() const {
    const GameRun* run = GetGameRun();
    return run ? run->m_PlayerData.m_nMission : 1;
}

int SceneSelectedState::Load() {
    m_nState = STATE_FADE_IN;
    m_fSceneTime = 0;
    Framework* fw = GetFramework();
    m_MapCollection.SetImageCache(fw ? &fw->m_ImageCache : nullptr);
    m_MapCollection.LoadFromFile(kMapFile); // a chart that does not load is logged; nothing shows
    m_pChart = m_MapCollection.FindSprite("BACKGROUND");
    m_pPointLayout = m_MapCollection.FindSprite("MISSION_POS");
    m_pWaypoints = m_MapCollection.FindSprite("WAY_POS");

    if (SpriteDialog* backdrop =
            AddSpriteDialog(*this, m_MapCollection, kDialogId, "DIALOG_EMPTY", Vector2(0, 0), 1, 0))
        backdrop->SetSize(Vector2(640, 480));
    m_TitleFont.LoadFromFile(kTitleFont);
    m_TitleFont.LoadImage(kTitlePicture);
    m_PlaceFont.LoadFromFile(kPlaceFont);
    m_PlaceFont.LoadImage(kPlacePicture);
    // The rim fonts use the same font files as the plain ones with other pictures, so the glyphs
    // of rim and text line up.
    m_TitleRimFont.LoadFromFile(kTitleFont);
    m_TitleRimFont.LoadImage(kTitleRimPicture);
    m_PlaceRimFont.LoadFromFile(kPlaceFont);
    m_PlaceRimFont.LoadImage(kPlaceRimPicture);
    m_pChartDialog = AddSpriteDialog(*this, m_MapCollection, kDialogId, "BACKGROUND",
                                     LayoutLayer(m_MapCollection, "BG_POS", "POS", 1), 1, 0);

    // The reset comes before SetProgress, which fills in the flags; the other way round they would
    // be lost.
    m_Map = MapProgress{};
    for (int i = 0; i < kMapMissionCount; ++i) {
        MapPoint& p = m_Map.points[static_cast<size_t>(i)];
        // Kind 2 is the final mission's point, which DrawMap draws with the big pictures.
        p.kind = i == kMapMissionCount - 1 ? 2 : 1;
        Rect r;
        // A point whose layer is not found keeps its default position.
        if (LayerBounds(LayoutLayer(m_pPointLayout, "MISSION", i), r))
            p.pos = Vector2(static_cast<float>(r.left), static_cast<float>(r.top));
    }
    SetProgress();
    PlayMenuMusic(GetGameRun(), MUSIC_MISSION_COMPLETE);
    return 1;
}

void SceneSelectedState::SetProgress() {
    SetMapProgress(m_Map, Mission());
}

int SceneSelectedState::Unload() {
    StopMenuMusic(GetGameRun(), MUSIC_MISSION_COMPLETE);
    m_MapCollection.Clear();
    // These point into the collection just cleared, so they must not outlive it.
    m_pChart = m_pPointLayout = m_pWaypoints = nullptr;
    DeleteAllChildren();
    m_pChartDialog = nullptr;
    m_Map = MapProgress{};
    return 1;
}

// --- Frames -----------------------------------------------------------------------------------

int SceneSelectedState::ProcessScene(float dt, int paused) {
    // Time runs on during a pause although controls and states stand still, so a wait may end on
    // the first frame after it.
    m_fSceneTime += dt;
    if (paused) return 1;
    ProcessControls(dt);
    return RunStateUpdate(*this, kStates, m_nState, dt);
}

int SceneSelectedState::Event3(float) {
    if (TimedStateEnds(FindSpriteAction(m_MapCollection, "FADE_IN", "0"), m_fSceneTime))
        m_nState = STATE_WAIT; // the time runs on: the wait counts from Load
    return 1;
}

int SceneSelectedState::Event0(float) {
    if (m_fSceneTime >= kWaitSeconds) m_nState = STATE_READY;
    return 1;
}

int SceneSelectedState::Event1(float) {
    m_nState = STATE_CLICK;
    return 1;
}

int SceneSelectedState::Event2(float) {
    // The click counts on release. The time restarts because the fade-out is measured from zero.
    if (ReadMouse() & MenuCursor::kLeftReleased) {
        m_nState = STATE_FADE_OUT;
        m_fSceneTime = 0;
    }
    return 1;
}

int SceneSelectedState::Event4(float) {
    if (TimedStateEnds(FindSpriteAction(m_MapCollection, "FADE_OUT", "0"), m_fSceneTime)) {
        // The next scene is chosen only once the fade has ended; without a running game it is the
        // gameplay.
        const GameRun* run = GetGameRun();
        m_NextScene = run && run->m_bHelpBeforePlay ? "SCENE_HELP" : "STD_GAMEPLAY";
    }
    return 1;
}

int SceneSelectedState::Render() {
    return RunStateRender(*this, kStates, m_nState);
}

int SceneSelectedState::Render0() {
    DrawMap();
    return 1;
}

int SceneSelectedState::Render1() {
    DrawMap();
    DrawMissionText();
    return 1;
}

int SceneSelectedState::Render2() {
    return Render1();
}

int SceneSelectedState::Render3() {
    DrawMap();
    // Drawn after the map so that the fade lies over it.
    if (Framework* fw = GetFramework())
        DrawScreenAction(fw->m_Gf2D, FindSpriteAction(m_MapCollection, "FADE_IN", "0"),
                         m_fSceneTime);
    return 1;
}

int SceneSelectedState::Render4() {
    DrawMap();
    if (Framework* fw = GetFramework())
        DrawScreenAction(fw->m_Gf2D, FindSpriteAction(m_MapCollection, "FADE_OUT", "0"),
                         m_fSceneTime);
    return 1;
}

void SceneSelectedState::DrawMap() {
    Framework* fw = GetFramework();
    if (!fw) return;
    Gf2D& gf = fw->m_Gf2D;
    gf.Clear(COLOR_BLACK);
    // The chart is one of the controls, so they are drawn before the legs and points that lie on
    // it.
    DrawControls();
    const SpriteAction* black = ActionOf(m_pWaypoints, "WAYPOINT_BLACK");
    const SpriteAction* red = ActionOf(m_pWaypoints, "WAYPOINT_RED");
    for (int j = 0; j < kMapWaypointCount; ++j) {
        const MapPoint& leg = m_Map.legs[static_cast<size_t>(j)];
        if (leg.done)
            if (const SpriteObj* l = LayerOf(black, j)) l->Render(gf, Vector2(0, 0), m_fSceneTime);
        if (leg.current)
            if (const SpriteObj* l = LayerOf(red, j)) l->Render(gf, Vector2(0, 0), m_fSceneTime);
    }
    const Sprite* point = m_MapCollection.FindSprite("POINT");
    auto draw = [&](const char* action, const Vector2& at) {
        if (const SpriteObj* l = LayoutLayer(point, action, 0)) l->Render(gf, at, m_fSceneTime);
    };
    for (const MapPoint& p : m_Map.points) {
        const bool big = p.kind == 2;
        // Tested before done, since the current point has both flags set. It shares its red
        // picture with the points still ahead, and only the extra "MISSION" layer tells it apart.
        if (p.current) {
            draw(big ? "BIG_RED" : "SMALL_RED", p.pos);
            draw("MISSION", p.pos);
        } else if (p.done) {
            draw(big ? "BIG_GRAY" : "SMALL_GRAY", p.pos);
        } else {
            draw(big ? "BIG_RED" : "SMALL_RED", p.pos);
        }
    }
}

void SceneSelectedState::DrawMissionText() {
    Framework* fw = GetFramework();
    const MissionTitle* t = MissionTitleOf(Mission());
    if (!fw || !t) return;
    // Half opaque at 1 second and full from 2 seconds. The time counts from Load, so the text
    // first appears with the opacity the wait has already reached.
    const float alpha = std::min(m_fSceneTime / 2, 1.0f);
    DrawRimmed(fw->m_Gf2D, m_TitleFont, m_TitleRimFont, t->titleX, kTitleY, t->title, alpha);
    DrawRimmed(fw->m_Gf2D, m_PlaceFont, m_PlaceRimFont, t->placeX, kPlaceY, t->place, alpha);
}
