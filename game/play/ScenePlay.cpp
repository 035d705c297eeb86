// The play scene's life cycle, resources, the order of a frame, the controls, pause and the
// background.
#include "game/play/ScenePlay.h"

#include "engine/app/GameRun.h"
#include "engine/core/FatalError.h"
#include "engine/input/PlayerInput.h"
#include "game/play/PlayControls.h"
#include "game/ships/HeroShip.h"
#include "game/world/Playfield.h"
#include "gui/SpriteDialog.h"

#include <algorithm>

namespace {

// Render draws layers 0 to 29, five for each of the background depths 0 to 5, so this count must
// change together with its loops.
constexpr int kObjectLayers = 30;

// Row 0 stands for no sprite, so the loops over the table start at 1.
bool IsSpriteRow(int row) {
    return row >= 1 && row < kSpriteRowCount;
}

bool IsSoundRow(int row) {
    return row >= 1 && row < kSoundRowCount;
}

// part / whole in percent; 0 without a whole.
float Percent(int part, int whole) {
    // Converted before dividing, since whole numbers would give 0 for 3 of 4 instead of 75.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) * 100.0f : 0.0f;
}

// Takes the record's point as the aim point and consumes the record.
void TakeAim(MouseEvent& record, Point& aim) {
    // An unset record leaves the aim as it was. Clearing the flag keeps the same event from being
    // taken again in the next frame.
    if (!record.flag) return;
    aim = record.pos;
    record.flag = 0;
}

} // namespace

ScenePlay::ScenePlay() = default;

// Unload leaves neither hero nor mission behind, so a scene that was already left is not unloaded
// again.
ScenePlay::~ScenePlay() {
    // A scene destroyed while a mission is loaded frees it as leaving the scene would.
    if (m_pHero || m_pMission || m_Ships.GetCount() > 0 || m_Bullets.GetCount() > 0 ||
        m_Items.GetCount() > 0 || m_Particles.GetCount() > 0)
        Unload();
}

// Null when there is no owner or it is of another type, so callers test the result.
Framework* ScenePlay::GetFramework() const {
    return dynamic_cast<Framework*>(GetOwner());
}

GameRun* ScenePlay::GetGameRun() const {
    return dynamic_cast<GameRun*>(GetOwner());
}

// --- Life cycle ---------------------------------------------------------------------------

int ScenePlay::Load() {
    // Prepares what can be made without drawing: fonts, hero, layouts and dialogs. The mission
    // itself waits for the first Render, which sees m_bLoaded at 0 and loads it.
    Framework* fw = GetFramework();
    GameRun* run = GetGameRun();
    m_fPlayTime = 0.0f;
    m_TextFont.LoadFromFile(kPlayFontFile);
    m_TextFont.LoadImage(kPlayFontPicture);
    m_WhiteTextFont.LoadFromFile(kPlayFontFile);
    m_WhiteTextFont.LoadImage(kPlayWhiteFontPicture);
    // The real mode is taken over from the game run by the first Render.
    m_nPlayMode = GPLAY_NULL;
    m_pHero = std::make_unique<HeroShip>(this, SHIP_HERO, 11, Vector2(120, 240), 90.0f, 200.0f,
                                         0.0f, 50.0f, 1);
    // The profile goes into the hero before its maximum hit points are read for the display below.
    if (run) m_pHero->LoadPlayerData(&run->m_PlayerData);
    // Cleared so that a button held when the last game ended does not fire in the new one.
    m_bMouseFireHeld = 0;
    m_bMouseBombHeld = 0;
    for (int i = 0; i < kPlayLayoutCount; ++i) {
        if (fw) m_Layouts[i].SetImageCache(&fw->m_ImageCache);
        m_Layouts[i].LoadFromFile(kPlayLayoutFiles[i]); // a missing layout is logged, not fatal
    }
    // A scene change still waiting from an earlier stay must not be carried over.
    m_bSwitchPending = 0;
    m_PendingScene = "";
    ShowGameOverDialog();
    ShowMissionCompleteDialog();
    ShowPauseDialog();
    CreateConfirmDialogs();
    m_fShownHP = static_cast<float>(m_pHero->GetMaxHP());
    m_fShownScore = 0.0f;
    m_fShownMoney = 0.0f;
    m_Flash = ScreenFlash();
    m_bPaused = 0;
    m_RenderLayers.Create(kObjectLayers);
    m_bLoaded = 0;
    m_fBgTime = 0.0f;
    m_fBgSpeed = 1.0f;
    return 1;
}

int ScenePlay::Unload() {
    // The objects go before what they use: a dying boss removed here books no kill into the
    // mission record and asks for no sprite, so the lists are emptied while both still exist.
    ClearShips();
    ClearBullets();
    ClearItems();
    ClearParticles();
    m_pHero.reset();
    UnloadAll();
    m_pMission.reset();
    DeleteAllChildren();
    // The children have just been deleted, so these pointers would dangle.
    for (SpriteDialog*& dialog : m_pDialogs) dialog = nullptr;
    for (SpriteCollection& layout : m_Layouts) layout.Clear();
    m_RenderLayers.Destroy();
    m_bLoaded = 0;
    return 1;
}

// --- The frame ----------------------------------------------------------------------------

int ScenePlay::ProcessScene(float dt, int) {
    // Until the first Render has loaded the mission there is nothing to move, and m_pMission may
    // be null.
    if (!m_bLoaded) return 1;
    Framework* fw = GetFramework();
    GameRun* run = GetGameRun();
    if (!fw) return 1;
    // The devices are polled before ReadControl asks the control set, so that the answers belong
    // to this frame.
    if (run && run->m_pInputManager) {
        run->m_pInputManager->UpdateJoystick(0);
        run->m_pInputManager->UpdateJoystick(1);
        run->m_pInputManager->UpdateKeyboard();
    }
    Input& input = fw->m_Input;
    int accepted = 0;
    // The dialogs are processed ahead of the pause test, because the pause dialog has to work
    // while play stands still.
    WindowContainer::Process(dt, input, accepted, Vector2(0, 0));

    if (m_bPaused) {
        // Paused, only the aim point follows the mouse; the right button's records wait.
        TakeAim(input.m_LButtonUp, m_AimPoint);
        // The last flagged record wins: a move and a press in the same frame leave the aim at the
        // press.
        TakeAim(input.m_MouseMove, m_AimPoint);
        TakeAim(input.m_LButtonDown, m_AimPoint);
        // Repeated in each paused frame, so the dialog shows even if m_bPaused was set elsewhere.
        SetDialogVisible(DLG_PAUSE, 1);
        return 1;
    }
    // Leaves before any time is counted, so the frame that starts the pause moves nothing in play.
    if (input.m_KeyHeld[KEY_ESCAPE]) {
        m_bPaused = 1;
        SetDialogVisible(DLG_PAUSE, 1);
        return 1;
    }
    // Counts unpaused time only. The sprites drawn with it freeze during a pause.
    m_fPlayTime += dt;

    // In play only a move changes the aim; the position of a press or release is not used.
    TakeAim(input.m_MouseMove, m_AimPoint);
    // A press and a release in the same frame leave the button up.
    if (input.m_LButtonDown.flag) m_bMouseFireHeld = 1;
    if (input.m_LButtonUp.flag) m_bMouseFireHeld = 0;
    // The records only tell of changes, so the held state is kept in the scene between frames.
    if (input.m_RButtonDown.flag) m_bMouseBombHeld = 1;
    if (input.m_RButtonUp.flag) m_bMouseBombHeld = 0;
    // Cleared after use, or the same press would be seen again in the next frame.
    input.m_LButtonDown.flag = 0;
    input.m_LButtonUp.flag = 0;
    input.m_RButtonDown.flag = 0;
    input.m_RButtonUp.flag = 0;

    ScrollBg(dt);
    // Runs before the test of IsFighting, so a change of the mission's state decides about the
    // controls in the same frame.
    ProcessMission(dt);

    // Outside a fight the hero is still updated, but with this record left as constructed and its
    // controls off.
    PlayerInput control;
    if (IsFighting()) {
        m_pHero->m_bControllable = 1;
        ReadControl(control);
    } else {
        m_pHero->m_bControllable = 0;
    }
    // The hero moves first, since ProcessShip tests ramming against its rectangle and needs this
    // frame's position.
    m_pHero->Update(dt, &control);
    ProcessPickups();
    ProcessShip(dt);
    ProcessMissile(dt);
    ProcessItem(dt);
    ProcessParticle(dt);
    // Comes after the hero and the ships, so the shown values move toward this frame's hit points,
    // score and money.
    UpdateHud(dt);

    if (m_Flash.m_bActive) {
        m_Flash.m_fTime += dt;
        if (m_Flash.m_fTime >= m_Flash.m_fDuration) m_Flash = ScreenFlash();
    }
    return 1;
}

// Collects held and released answers from the first control set and joins them with the mouse
// buttons. Without a game run only the mouse counts.
int ScenePlay::ReadControl(PlayerInput& control) {
    ControlAnswers a;
    if (GameRun* run = GetGameRun()) {
        const ControlSet& cs = run->m_ControlSet[0];
        a.held[PLAY_UP] = cs.IsUpHeld();
        a.held[PLAY_DOWN] = cs.IsDownHeld();
        a.held[PLAY_LEFT] = cs.IsLeftHeld();
        a.held[PLAY_RIGHT] = cs.IsRightHeld();
        a.held[PLAY_FIRE] = cs.IsFireHeld();
        a.held[PLAY_BOMB] = cs.IsBombHeld();
        a.held[PLAY_ACTION7] = cs.IsAction7Held();
        a.held[PLAY_ACTION6] = cs.IsAction6Held();
        a.released[PLAY_UP] = cs.IsUpReleased();
        a.released[PLAY_DOWN] = cs.IsDownReleased();
        a.released[PLAY_LEFT] = cs.IsLeftReleased();
        a.released[PLAY_RIGHT] = cs.IsRightReleased();
        a.released[PLAY_FIRE] = cs.IsFireReleased();
        a.released[PLAY_BOMB] = cs.IsBombReleased();
        a.released[PLAY_ACTION7] = cs.IsAction7Released();
        a.released[PLAY_ACTION6] = cs.IsAction6Released();
    }
    // Joined with OR, so bits already in the record survive.
    control.m_nBits |= ControlBits(a, m_bMouseFireHeld, m_bMouseBombHeld);
    // The aim is stored in 16 unsigned bits: it must stay on the screen.
    control.m_nX = static_cast<uint16_t>(std::clamp(m_AimPoint.x, 0, kPlayScreenWidth - 1));
    // Without the clamp, an aim of -1 would turn into 65535.
    control.m_nY = static_cast<uint16_t>(std::clamp(m_AimPoint.y, 0, kPlayScreenHeight - 1));
    return 1;
}

// --- Background ---------------------------------------------------------------------------

int ScenePlay::ScrollBg(float dt) {
    // Adding up scaled steps lets the speed change without a jump; multiplying the whole time by a
    // new speed would shift the picture at once.
    m_fBgTime += dt * m_fBgSpeed;
    return 1;
}

// Depth n is made of the two sprite layers 2n and 2n + 1: for n = 3, layer 7 is drawn first and
// layer 6 over it. A missing layer is skipped.
int ScenePlay::RenderBgLayer(Gf2D& gf, int n) {
    const SpriteAction* sea = m_BgSprite.GetAction(0);
    if (!sea) return 1;
    // Layer 0 of a pair is drawn on top, as sprite actions draw their layers.
    for (int layer : {2 * n + 1, 2 * n})
        if (const SpriteObj* obj = sea->GetLayer(layer)) obj->Render(gf, Vector2(0, 0), m_fBgTime);
    return 1;
}

// Takes the horizontal way from the first to the last offset key over the duration: from 0 to -640
// in 8 seconds gives -80. The sign is the direction, and m_fBgSpeed is not included.
float ScenePlay::GetBgLayerSpeed(int n) {
    const SpriteAction* sea = m_BgSprite.GetAction(0);
    const SpriteObj* layer = sea ? sea->GetLayer(2 * n) : nullptr;
    // A layer that is missing or has no offset keys counts as standing still.
    if (!layer || layer->GetOffsetCount() == 0) return 0.0f;
    const float duration = layer->GetOffsetDuration();
    const Vector2* first = layer->GetOffsetKey(0);
    const Vector2* last = layer->GetOffsetKey(layer->GetOffsetCount() - 1);
    if (duration == 0.0f || !first || !last) return 0.0f;
    return (last->x - first->x) / duration;
}

// --- Resources ----------------------------------------------------------------------------

int ScenePlay::LoadSprite(int row) {
    if (!IsSpriteRow(row)) FatalError("Error in ScenePlay::LoadSprite : row %d Not Found", row);
    // The old sprite is released before the new one is loaded, so the two are not held at once.
    UnloadSprite(row);
    auto sprite = std::make_unique<Sprite>();
    // The cache is set before the file is loaded, so that loading can use it.
    if (Framework* fw = GetFramework()) sprite->SetImageCache(&fw->m_ImageCache);
    if (!sprite->LoadFromFile(kPlaySpriteFiles[row]))
        FatalError("Error in ScenePlay::LoadSprite : %s Not Found", kPlaySpriteFiles[row]);
    m_pSprites[row] = std::move(sprite);
    return 1;
}

int ScenePlay::UnloadSprite(int row) {
    // A row outside the table is ignored here, while LoadSprite treats it as fatal.
    if (IsSpriteRow(row)) m_pSprites[row].reset();
    return 1;
}

int ScenePlay::UnloadAllSprites() {
    for (int row = 1; row < kSpriteRowCount; ++row) UnloadSprite(row);
    return 1;
}

// A row that is invalid or not loaded is a fatal error, which is why callers use the result
// without a test. Load the row first.
Sprite* ScenePlay::GetSprite(int row) {
    Sprite* sprite = IsSpriteRow(row) ? m_pSprites[row].get() : nullptr;
    if (!sprite)
        FatalError("Error in ScenePlay::GetSprite : gsp index = %d, gsp filename = %s", row,
                   IsSpriteRow(row) ? kPlaySpriteFiles[row] : "NULL");
    return sprite;
}

// The array holds eight rows, the most that GetBossSpriteRows may write. A count of 0 means that
// the type is no boss.
int ScenePlay::LoadBossSprite(int shipType) {
    int rows[8];
    const int n = GetBossSpriteRows(shipType, rows);
    if (n == 0) FatalError("Error in LoadBossSprite : ShipType is not Boss");
    for (int i = 0; i < n; ++i) LoadSprite(rows[i]);
    return 1;
}

int ScenePlay::LoadBgSprite(int missionType) {
    const char* file = GetBackgroundFile(missionType);
    if (!file) FatalError("Error in ScenePlay::LoadBgSprite : mission Error");
    // Emptied only after the mission type has given a file name.
    UnloadBgSprite();
    if (Framework* fw = GetFramework()) m_BgSprite.SetImageCache(&fw->m_ImageCache);
    if (!m_BgSprite.LoadFromFile(file))
        FatalError("Error in ScenePlay::LoadBgSprite : %s Not Found", file);
    return 1;
}

int ScenePlay::UnloadBgSprite() {
    m_BgSprite.Clear();
    return 1;
}

int ScenePlay::LoadSound(int row) {
    if (!IsSoundRow(row)) FatalError("Error in ScenePlay::LoadSound : FileName = \"NULL\"");
    UnloadSound(row);
    auto sound = std::make_unique<Sound>();
    if (!sound->Load(kPlaySoundFiles[row]))
        FatalError("Error in ScenePlay::LoadSound : FileName = \"%s\"", kPlaySoundFiles[row]);
    // Stored only once it has loaded, so a filled slot holds a sound that can be played.
    m_pSounds[row] = std::move(sound);
    return 1;
}

int ScenePlay::UnloadSound(int row) {
    if (IsSoundRow(row)) m_pSounds[row].reset();
    return 1;
}

int ScenePlay::UnloadAllSounds() {
    for (int row = 1; row < kSoundRowCount; ++row) UnloadSound(row);
    return 1;
}

// Unlike GetSprite, a missing sound is no error: the result is null and PlaySound stays silent.
Sound* ScenePlay::GetSound(int row) {
    return IsSoundRow(row) ? m_pSounds[row].get() : nullptr;
}

// Returns 1 whether or not anything was played, so the result says nothing about the sound.
int ScenePlay::PlaySound(int row, int loop) {
    const Framework* fw = GetFramework();
    if (!fw || !fw->m_bSoundOn) return 1;
    if (Sound* sound = GetSound(row)) sound->Play(loop);
    return 1;
}

int ScenePlay::LoadMusic(int missionType) {
    // Row 0 means that the mission type has no stage music, which is fatal, while a file that
    // fails to load is not.
    const int stage = GetStageMusicRow(missionType);
    if (stage == 0) FatalError("Error in Load Music : Mission Type Error");
    // Music that does not load only leaves play silent (the sound logs it).
    m_StageMusic.Load(kPlayMusicFiles[stage]);
    m_BossMusic.Load(kPlayMusicFiles[MUS_BOSS]);
    m_GameOverMusic.Load(kPlayMusicFiles[MUS_GAMEOVER]);
    m_MissionCompleteMusic.Load(kPlayMusicFiles[MUS_MISSIONCOMPLETE]);
    return 1;
}

int ScenePlay::PlayMusic(Sound& music) {
    const Framework* fw = GetFramework();
    // The 1 asks for looping, so a piece goes on until StopMusic.
    if (fw && fw->m_bSoundOn) music.Play(1);
    return 1;
}

int ScenePlay::StopMusic() {
    const Framework* fw = GetFramework();
    if (!fw || !fw->m_bSoundOn) return 1;
    for (Sound* music : {&m_StageMusic, &m_BossMusic, &m_GameOverMusic, &m_MissionCompleteMusic})
        music->Stop();
    return 1;
}

int ScenePlay::UnloadMusic() {
    // Playback is stopped before the sounds are released.
    StopMusic();
    for (Sound* music : {&m_StageMusic, &m_BossMusic, &m_GameOverMusic, &m_MissionCompleteMusic})
        music->Unload();
    return 1;
}

int ScenePlay::UnloadAll() {
    UnloadBgSprite();
    UnloadMusic();
    UnloadAllSprites();
    UnloadAllSounds();
    return 1;
}

// --- Queries ------------------------------------------------------------------------------

Ship* ScenePlay::GetHero() {
    return m_pHero.get();
}

// Returns 0 without a living hero and leaves both outputs untouched, so the caller must test the
// result before using them.
int ScenePlay::GetHeroGun(Vector2& muzzle, float& gunAngle) {
    if (!m_pHero || !m_pHero->IsAlive()) return 0;
    muzzle = m_pHero->GetMuzzlePos();
    gunAngle = m_pHero->m_fGunAngle;
    return 1;
}

// The mission's score is kept apart from the profile's and added only here: 1200 and 300 give
// 1500. Booking it into the profile while the mission record still holds it would count it twice.
int ScenePlay::GetTotalScore() const {
    const GameRun* run = GetGameRun();
    return (run ? run->m_PlayerData.m_nScore : 0) + (m_pMission ? m_pMission->m_nScore : 0);
}

int ScenePlay::GetTotalMoney() const {
    const GameRun* run = GetGameRun();
    return (run ? run->m_PlayerData.m_nMoney : 0) + (m_pMission ? m_pMission->m_nMoney : 0);
}

int ScenePlay::GetTotalKills() const {
    const GameRun* run = GetGameRun();
    return (run ? run->m_PlayerData.m_nKills : 0) + (m_pMission ? m_pMission->m_nKills : 0);
}

// The base of the total kill percentage, summed in the same way as the kills so that both cover
// the same missions.
int ScenePlay::GetTotalSpawned() const {
    const GameRun* run = GetGameRun();
    return (run ? run->m_PlayerData.m_nEnemiesSpawned : 0) +
           (m_pMission ? m_pMission->m_nEnemiesSpawned : 0);
}

// Taken from the summed counts, not from an average of percentages: 10 of 20 before and 30 of 30
// now give 80, not 75.
float ScenePlay::GetTotalKillPercent() const {
    return Percent(GetTotalKills(), GetTotalSpawned());
}

// Uses the current mission's counts alone, and is 0 without a mission or before any enemy has
// appeared.
float ScenePlay::GetMissionKillPercent() const {
    return m_pMission ? Percent(m_pMission->m_nKills, m_pMission->m_nEnemiesSpawned) : 0.0f;
}
