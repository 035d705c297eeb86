// The play scene ("STD_GAMEPLAY"): one mission of the campaign or one survival game. It owns the
// submarine, the lists of ships, bullets, items and particles, the background, the in-game
// dialogs and every sprite, sound and piece of music of play, and it is the world through which
// every object of play reaches the others.
//
// The first Render after Load loads the mission behind a progress bar; ProcessScene does
// nothing until then. The work is split by subject over several files:
//   ScenePlay.cpp        life cycle, resources, the frame order, controls, pause, background
//   PlayMission.cpp      the mission record, the state machine, spawning, completing a mission
//   PlayShips.cpp        the ship list: AddShip, ProcessShip, RemoveShip, queries
//   PlayBullets.cpp      AddBullet, ProcessMissile and the bullet list
//   PlayItems.cpp        items and pickups, particles
//   PlayRender.cpp       Render, the heads-up display, the screen flash
//   PlayDialogs.cpp      the in-game dialogs, OnEvent, the high-score update
#pragma once

#include "engine/app/Scene.h"
#include "engine/audio/Sound.h"
#include "engine/core/Array.h"
#include "engine/core/Rect.h"
#include "engine/core/String.h"
#include "engine/gfx/Font.h"
#include "engine/object/RenderLayers.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "game/play/ListWalk.h"
#include "game/play/MissionInfo.h"
#include "game/weapons/ClosedPath.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"
#include "gui/WindowContainer.h"

#include <memory>

class Bullet;
class DropItem;
class Framework;
class GameRun;
class Gf2D;
class HeroShip;
class Particle;
class PlayerInput;
class Ship;
class SpriteDialog;
struct HighScoreEntry;

constexpr int GPLAY_NULL = 0; // GPLAY_MISSION and GPLAY_SURVIVAL are GameRun's

// The screen flash (SetScreenFlash).
struct ScreenFlash {
    int m_nMode = 0;
    int m_bActive = 0;
    float m_fTime = 0.0f;
    float m_fDuration = 0.0f;
    float m_fFrequency = 0.0f;
};

// The figures of the mission-complete summary, counted up to a fraction of their values.
struct SummaryFigures {
    int m_nMissionScore, m_nMissionKills, m_nMissionKillPercent, m_nMissionMoney;
    int m_nTotalScore, m_nTotalKills, m_nTotalKillPercent, m_nTotalMoney;
};

// The in-game dialogs, in the order they are built.
enum PlayDialog {
    DLG_GAMEOVER,
    DLG_MISSIONCOMPLETE,
    DLG_PAUSE,
    DLG_CONFIRM_EXIT,
    DLG_CONFIRM_MAINMENU,
    kPlayDialogCount
};
enum PlayLayout {
    LAYOUT_GAMEOVER,
    LAYOUT_MISSIONCOMPLETE,
    LAYOUT_PAUSE,
    LAYOUT_CONFIRM,
    kPlayLayoutCount
};
inline constexpr const char* kPlayLayoutFiles[kPlayLayoutCount] = {
    "data\\GameOver.gan", "data\\MissionComplete.gan", "data\\Pause.gan", "data\\Confirm.gan"};

class ScenePlay : public Scene, public WindowContainer, public PlayWorld {
public:
    ScenePlay();
    ~ScenePlay() override;

    // Scene slots.
    int Load() override;
    int Unload() override;
    int ProcessScene(float dt, int paused) override;
    int Render() override;
    using WindowContainer::Render; // the dialogs' drawing
    // Container slot: the dialogs' events.
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    // PlayWorld.
    Sprite* GetSprite(int row) override;
    int PlaySound(int row, int loop) override;
    Bullet* AddBullet(int type, int layer, const Vector2& pos, float heading, float speed,
                      float accelAngle, float accel, int accelFollowsHeading,
                      int playSound) override;
    Particle* AddParticle(int kind, Sprite* sprite, int layer, const Vector2& pos, float heading,
                          float speed, float accelAngle, float accel, int accelFollowsHeading,
                          float animSpeed, float lifetime) override;
    DropItem* AddItem(int type, int layer, const Vector2& pos) override;
    Ship* AddShip(int type, int difficulty, int pattern) override;
    int DestroyEnemyBullets() override;
    float GetBgLayerSpeed(int n) override;
    int SetScreenFlash(int mode, float duration, float frequency) override;
    Ship* GetHero() override;
    int GetHeroGun(Vector2& muzzle, float& gunAngle) override;
    Scene* GetScene() override { return this; }

    // Resources (each returns 1 unless it ends the program).
    int LoadSprite(int row);
    int UnloadSprite(int row);
    int UnloadAllSprites();
    int LoadBossSprite(int shipType);
    int LoadBgSprite(int missionType);
    int UnloadBgSprite();
    Sprite* GetBgSprite() { return &m_BgSprite; }
    int LoadSound(int row);
    int UnloadSound(int row);
    int UnloadAllSounds();
    Sound* GetSound(int row);
    int LoadMusic(int missionType);
    int PlayMusic(Sound& music);
    int StopMusic();
    int UnloadMusic();
    int UnloadAll();

    // The frame.
    int ReadControl(PlayerInput& control);
    int ScrollBg(float dt);
    int RenderBgLayer(Gf2D& gf, int n);

    // The framework that owns the scene and the game's shared data; null before the scene is
    // registered (or, for GetGameRun, under a plain framework).
    Framework* GetFramework() const;
    GameRun* GetGameRun() const;

    // Game-state queries.
    int GetPlayMode() const { return m_nPlayMode; }
    MissionInfo* GetMission() { return m_pMission.get(); }
    HeroShip* GetHeroShip() { return m_pHero.get(); }
    int GetTotalScore() const;
    int GetTotalMoney() const;
    int GetTotalKills() const;
    int GetTotalSpawned() const;
    float GetTotalKillPercent() const;
    float GetMissionKillPercent() const;
    Font* GetTextFont() { return &m_TextFont; }

    // Missions.
    int LoadMission(Gf2D& gf, int missionType);
    int ProcessMission(float dt);
    int IsFighting() const;
    static int IsScrollStoppingBoss(int shipType);
    int GetSurvivalLevel() const;
    int SpawnMissionEnemy();
    int SpawnSurvivalEnemy();
    int CompleteMission();

    // The ship list.
    int ProcessShip(float dt);
    int RemoveShip(int index, int killed);
    int ClearShips();
    int GetEnemyCount() const;
    Ship* FindShipById(int id, int* index);
    Ship* FindNearestShip(const Vector2& p, int* index);
    Ship* FindRandomShip(int excludedId, int* index);
    // The ramming of the ship at the index and the submarine; 1 when it took the ship out.
    int RamHero(HeroShip& hero, const Rect& heroRect, int index);
    // A kill by the player: the mission's kills, score and money, the money text, the drop.
    int BookKill(Ship& ship);

    // Bullets.
    int ProcessMissile(float dt);
    int RemoveBullet(int index);
    int ClearBullets();

    // Items and particles.
    int ProcessPickups();
    int RemoveItem(int index);
    int ClearItems();
    int ProcessItem(float dt);
    int ProcessParticle(float dt);
    int ClearParticles();

    // Drawing and the heads-up display.
    int RenderLoadingBar(Gf2D& gf, float progress);
    int FillRenderLayers();
    int ClearRenderLayers();
    int UpdateHud(float dt);
    int RenderHud(Gf2D& gf);
    // The summary's figures at the fraction r (0..1) of its count: counts truncated, percentages
    // rounded.
    SummaryFigures GetSummaryFigures(float r) const;
    int GetPlayfieldRect(Rect& r) const;

    // The in-game dialogs.
    int ShowGameOverDialog();
    int ShowMissionCompleteDialog();
    int ShowPauseDialog();
    int CreateConfirmDialogs();
    int UpdateHighScore(const HighScoreEntry& entry);
    SpriteDialog* GetDialog(int which) { return m_pDialogs[which]; }
    // Shows or hides one of the dialogs (nothing before they are built).
    void SetDialogVisible(int which, int visible);
    // An interface sound of the game (click, mouse over) while the sound switch is on.
    void PlayUISound(int which) const;

    // The fields, in the order of the record they stand for.
    float m_fPlayTime = 0.0f;
    Font m_TextFont;      // "Data\Font\FontCombo.qvf" with "Data\Font\FontCombo.gif"
    Font m_WhiteTextFont; // the same with "Data\Font\FontCombo_W.gif"
    Point m_AimPoint;
    Sprite m_BgSprite;
    std::unique_ptr<Sprite> m_pSprites[kSpriteRowCount];
    Sound m_StageMusic;
    Sound m_BossMusic;
    Sound m_GameOverMusic;
    Sound m_MissionCompleteMusic;
    std::unique_ptr<Sound> m_pSounds[kSoundRowCount];
    int m_nPlayMode = GPLAY_NULL;
    std::unique_ptr<MissionInfo> m_pMission;
    int m_bMouseFireHeld = 0;
    int m_bMouseBombHeld = 0;
    RenderLayers m_RenderLayers;
    std::unique_ptr<HeroShip> m_pHero;
    float m_fBgTime = 0.0f;
    float m_fBgSpeed = 1.0f;
    Array<Ship*> m_Ships;         // owned, except the boss parts (their boss owns them)
    Array<Bullet*> m_Bullets;     // owned
    Array<DropItem*> m_Items;     // owned
    Array<Particle*> m_Particles; // owned
    SpriteCollection m_Layouts[kPlayLayoutCount];
    SpriteDialog* m_pDialogs[kPlayDialogCount] = {}; // children of the container
    int m_bSwitchPending = 0;
    String m_PendingScene;
    float m_fShownHP = 0.0f;
    float m_fShownScore = 0.0f;
    float m_fShownMoney = 0.0f;
    ScreenFlash m_Flash;
    int m_bPaused = 0;
    int m_bLoaded = 0;
    // The walks open on the ship and item lists, kept in step with every removal
    // (ListWalk.h). While a bullet walk is open a removed bullet leaves an empty entry, and the
    // last walk to close compacts the list in one pass that keeps its order.
    ListWalks m_ShipWalks;
    ListWalks m_ItemWalks;
    int m_nBulletWalks = 0;
    int m_bBulletGaps = 0;
    // What one lightning bolt's frame works on; the blocks are kept from frame to frame.
    ClosedPath m_BoltPath;
    Array<float> m_BoltLengths;
};
