// The mission: loading it behind the progress bar, its state machine, the two spawners and
// completing a mission.
#include "engine/app/GameRun.h"
#include "engine/core/FatalError.h"
#include "engine/core/Random.h"
#include "game/play/HighScoreTable.h"
#include "game/play/ScenePlay.h"
#include "game/ships/HeroShip.h"

#include <algorithm>

namespace {

constexpr float kIntroDuration = 4.0f;
constexpr float kGameOverDialogDelay = 2.0f;
constexpr float kBossIntroDuration = 5.0f;
constexpr float kSummaryCountDuration = 3.0f;
constexpr float kSummaryDialogDelay = 3.0f;
// Counted from the start of the summary, like the dialog delay: the dialog appears after 3 s, its
// count runs for 3 s, and the sound is cut at 6 s, about when the count ends.
constexpr float kScoreSoundLength = 6.0f;
// Starting at 0.4, row 114 brings the bar to 0.8; the sound step then takes it to 1.0 at row 22.
constexpr float kSpriteProgressStep = 0.003508772f; // 0.4 / 114
constexpr float kSoundProgressStep = 0.009090909f;  // 0.2 / 22

bool IsBossRow(int row) {
    return row >= SPR_FIRST_BOSS_ROW && row <= SPR_LAST_BOSS_ROW;
}

// The missions after which the story goes on before the shop: after 4, 8, 12, 16 and 20.
bool IsStoryMission(int nextMission) {
    // Expects the number CompleteMission has already advanced: winning mission 4 passes 5.
    return nextMission == 5 || nextMission == 9 || nextMission == 13 || nextMission == 17 ||
           nextMission == 21;
}

} // namespace

// Replaces the previous mission's data, loads the assets and copies the limits and spawn entries
// from the mission's table row. It leaves the state at MSS_INTRO but not entered, so the first
// ProcessMission call runs the intro's entry.
int ScenePlay::LoadMission(Gf2D& gf, int missionType) {
    m_pMission = std::make_unique<MissionInfo>();
    m_pMission->Reset();
    LoadSprite(SPR_LOAD);
    LoadBgSprite(missionType);
    RenderLoadingBar(gf, 0.2f);
    LoadMusic(missionType);
    RenderLoadingBar(gf, 0.4f);
    for (int row = 1; row < kSpriteRowCount; ++row) {
        // Boss rows are skipped because LoadBossSprite below loads just this mission's boss. The
        // bar advances for skipped rows too, which keeps its steps even.
        if (!IsBossRow(row) && row != SPR_LOAD) LoadSprite(row);
        RenderLoadingBar(gf, 0.4f + static_cast<float>(row) * kSpriteProgressStep);
    }
    for (int row = 1; row < kSoundRowCount; ++row) {
        LoadSound(row);
        RenderLoadingBar(gf, 0.8f + static_cast<float>(row) * kSoundProgressStep);
    }

    MissionInfo& m = *m_pMission;
    const MissionTableRow* table = GetMissionTableRow(missionType);
    if (!table) FatalError("Error in ScenePlay::LoadBgSprite : mission Error");
    m.m_fEnemyTime = table->m_fEnemyTime;
    m.m_nMaxAlive = table->m_nMaxAlive;
    m.m_fSpawnInterval = table->m_fSpawnInterval;
    m.m_nBossShipType = table->m_nBossShipType;
    m.m_nBossVariant = table->m_nBossVariant;
    for (int i = 0; i < table->m_nEntryCount; ++i) m.m_SpawnEntries.Add(table->m_pEntries[i]);
    if (m.m_nBossShipType != 0) LoadBossSprite(m.m_nBossShipType);

    m.m_nMissionType = missionType;
    m.m_nState = MSS_INTRO;
    m.m_bEntered = 0;
    m.m_fStateTime = 0.0f;
    m.m_fBossTime = 0.0f;
    m.m_fFightTime = 0.0f;
    m.m_nEnemiesSpawned = 0;
    m.m_nKills = 0;
    m.m_nScore = 0;
    m.m_nMoney = 0;
    m.m_fSummaryCountTime = 0.0f;
    m.m_fGameOverDialogDelay = kGameOverDialogDelay;
    m.m_bGameOverDialogShown = 0;
    m.m_bSummaryDialogShown = 0;
    m.m_fIntroDuration = kIntroDuration;
    m.m_fBossIntroDuration = kBossIntroDuration;
    m.m_fSummaryCountDuration = kSummaryCountDuration;
    return 1;
}

int ScenePlay::IsFighting() const {
    if (!m_pMission) return 0;
    const int s = m_pMission->m_nState;
    return s == MSS_FIGHTENEMY || s == MSS_BOSSINTRO || s == MSS_FIGHTBOSS ? 1 : 0;
}

int ScenePlay::IsScrollStoppingBoss(int shipType) {
    return shipType == SHIP_BOSS05 ? 1 : 0;
}

int ScenePlay::GetSurvivalLevel() const {
    return m_pMission ? SurvivalLevelAt(m_pMission->m_fFightTime) : 0;
}

namespace {

// A state's entry runs in the frame after the change; its step in the frames after that.
void GoTo(MissionInfo& m, int state) {
    m.m_nState = state;
    // Clearing the flag makes the next ProcessMission call zero m_fStateTime, so each state
    // measures its own time.
    m.m_bEntered = 0;
}

} // namespace

// Runs one frame of the current state. A campaign goes from the intro to the enemies, the boss
// warning, the boss and the summary; survival stays with the enemies until the submarine dies.
// Death leads to game over from either fight. Without a mission or a submarine nothing advances.
int ScenePlay::ProcessMission(float dt) {
    if (!m_pMission || !m_pHero) return 1;
    MissionInfo& m = *m_pMission;
    const bool entering = !m.m_bEntered;
    if (entering) {
        m.m_fStateTime = 0.0f;
        m.m_bEntered = 1;
    }
    const bool stopsScroll = IsScrollStoppingBoss(m.m_nBossShipType) != 0;
    switch (m.m_nState) {
    case MSS_INTRO:
        if (entering) {
            StopMusic();
            PlayMusic(m_StageMusic);
            m_fBgSpeed = 2.0f;
            break;
        }
        m.m_fStateTime += dt;
        {
            // The submarine glides in from x 500 to x 120 while the sea slows to its pace.
            const float t = std::min(m.m_fStateTime / m.m_fIntroDuration, 1.0f);
            // Halfway, at 2 of 4 s, t is 0.5, giving speed 2.0 and x 310. The cap on t keeps a
            // late frame from overshooting x 120.
            m_fBgSpeed = 3.0f - 2.0f * t;
            m_pHero->SetX(500.0f - 380.0f * t);
        }
        if (m.m_fStateTime >= m.m_fIntroDuration) GoTo(m, MSS_FIGHTENEMY);
        break;

    case MSS_FIGHTENEMY:
        if (entering) {
            m_fBgSpeed = 1.0f;
            break;
        }
        m.m_fStateTime += dt;
        m.m_fFightTime += dt;
        if (m_nPlayMode == GPLAY_MISSION) {
            // The reported time stops at the length of the enemy phase, so hunting down the last
            // ships adds nothing to it. m_fStateTime runs on uncapped and decides when the phase
            // ends.
            m.m_fFightTime = std::min(m.m_fFightTime, m.m_fEnemyTime);
            m.m_fSpawnTimer += dt;
            // Only a spawn resets the timer. While the limit on living ships blocks it, the timer
            // runs on, so the next ship comes in the first frame with a free place.
            if (m.m_fStateTime < m.m_fEnemyTime && m.m_fSpawnTimer >= m.m_fSpawnInterval &&
                GetEnemyCount() < m.m_nMaxAlive) {
                SpawnMissionEnemy();
                m.m_fSpawnTimer = 0.0f;
            }
        } else {
            m.m_fSpawnTimer += dt;
            // The level follows the fight time, so the limit and the interval are fetched again
            // each frame.
            const SurvivalRule rule = GetSurvivalRule(GetSurvivalLevel());
            m.m_nMaxAlive = rule.m_nMaxAlive;
            m.m_fSpawnInterval = rule.m_fSpawnInterval;
            if (m.m_fSpawnTimer >= m.m_fSpawnInterval && GetEnemyCount() < m.m_nMaxAlive) {
                SpawnSurvivalEnemy();
                m.m_fSpawnTimer = 0.0f;
            }
        }
        // Death is tested first: a submarine that is dead when the last ship is gone still loses.
        // Survival has no other way out of this state.
        if (m_pHero->IsDead())
            GoTo(m, MSS_GAMEOVER);
        else if (m_nPlayMode == GPLAY_MISSION && m.m_fStateTime >= m.m_fEnemyTime &&
                 m_Ships.GetCount() == 0)
            GoTo(m, MSS_BOSSINTRO);
        break;

    case MSS_BOSSINTRO:
        if (entering) {
            SetScreenFlash(1, m.m_fBossIntroDuration, 1.5f);
            StopMusic();
            PlayMusic(m_BossMusic);
            m_fBgSpeed = 1.0f;
            break;
        }
        m.m_fStateTime += dt;
        // The slow-down to a standstill takes the mission intro's 4 s, not the 5 s of the
        // warning.
        if (stopsScroll) m_fBgSpeed = 1.0f - std::min(m.m_fStateTime / m.m_fIntroDuration, 1.0f);
        if (m.m_fStateTime >= m.m_fBossIntroDuration) GoTo(m, MSS_FIGHTBOSS);
        break;

    case MSS_FIGHTBOSS:
        if (entering) {
            AddShip(m.m_nBossShipType, m.m_nBossVariant, 1);
            m.m_nEnemiesSpawned += 1;
            m_fBgSpeed = stopsScroll ? 0.0f : 1.0f;
            break;
        }
        if (m_pHero->IsDead()) {
            GoTo(m, MSS_GAMEOVER);
            break;
        }
        m.m_fBossTime += dt;
        m.m_fStateTime += dt;
        // The boss is added in the entry frame and the list is first tested a frame later. Every
        // ship has to be gone, not just the boss.
        if (m_Ships.GetCount() == 0) GoTo(m, MSS_SUMMARY);
        break;

    case MSS_SUMMARY:
        if (entering) {
            StopMusic();
            PlayMusic(m_MissionCompleteMusic);
            SetScreenFlash(0, 6.0f, 1.0f / 6.0f);
            break;
        }
        m.m_fStateTime += dt;
        if (m.m_fStateTime > kSummaryDialogDelay && !m.m_bSummaryDialogShown) {
            SetDialogVisible(DLG_MISSIONCOMPLETE, 1);
            m.m_bSummaryDialogShown = 1;
            PlaySound(SND_SCORE, 1);
        }
        if (m.m_fStateTime > kScoreSoundLength) {
            Sound* score = GetSound(SND_SCORE);
            if (score && score->IsPlaying()) score->Stop();
        }
        if (m.m_bSummaryDialogShown)
            m.m_fSummaryCountTime = std::min(m.m_fSummaryCountTime + dt, m.m_fSummaryCountDuration);
        if (m_bSwitchPending) {
            // The flag is cleared before the mission is credited, so one click adds the score and
            // money to the profile once.
            m_bSwitchPending = 0;
            CompleteMission();
        }
        break;

    case MSS_GAMEOVER:
        if (entering) {
            StopMusic();
            PlayMusic(m_GameOverMusic);
            break;
        }
        m.m_fStateTime += dt;
        if (m.m_fStateTime > m.m_fGameOverDialogDelay && !m.m_bGameOverDialogShown) {
            SetDialogVisible(DLG_GAMEOVER, 1);
            m.m_bGameOverDialogShown = 1;
        }
        if (m_bSwitchPending) {
            m_bSwitchPending = 0;
            // OnEvent stored the scene name when the button was clicked; here it takes effect.
            m_NextScene = m_PendingScene;
        }
        break;

    default:
        break;
    }
    return 1;
}

int ScenePlay::SpawnMissionEnemy() {
    MissionInfo& m = *m_pMission;
    const int count = m.m_SpawnEntries.GetCount();
    // With no entries the index range would be 0 to -1, so nothing is spawned.
    if (count == 0) return 1;
    const int index = RandomRange(0, count - 1);
    const int pattern = RandomRange(1, 3);
    const SpawnEntry entry = m.m_SpawnEntries[index];
    AddShip(entry.m_nShipType, entry.m_nVariant, pattern);
    m.m_nEnemiesSpawned += 1;
    return 1;
}

int ScenePlay::SpawnSurvivalEnemy() {
    MissionInfo& m = *m_pMission;
    // The level narrows the variants but not the ship type, which is drawn from SHIP_EN01 to
    // SHIP_EN17 at any level.
    const SurvivalRule rule = GetSurvivalRule(GetSurvivalLevel());
    const int pattern = RandomRange(1, 3);
    const int variant = RandomRange(rule.m_nLowVariant, rule.m_nHighVariant);
    const int type = RandomRange(SHIP_EN01, SHIP_EN17);
    AddShip(type, variant, pattern);
    m.m_nEnemiesSpawned += 1;
    return 1;
}

// Moves the mission's results into the profile and chooses the next scene. Calling it in survival
// is a fatal error, as that mode has no summary.
int ScenePlay::CompleteMission() {
    if (m_nPlayMode != GPLAY_MISSION) FatalError("Error : Survival Can't Complete");
    GameRun* run = GetGameRun();
    if (!run || !m_pMission) return 1;
    PlayerData& profile = run->m_PlayerData;
    const MissionInfo& m = *m_pMission;
    profile.m_nMission += 1;
    profile.m_nScore += m.m_nScore;
    profile.m_nMoney += m.m_nMoney;
    profile.m_nKills += m.m_nKills;
    profile.m_nEnemiesSpawned += m.m_nEnemiesSpawned;
    String next;
    // The number is already advanced: after mission 20 it is 21, so the profile is saved and the
    // story follows. After mission 21 it is 22, and the score entry and the ending follow instead.
    if (profile.m_nMission <= 21) {
        run->SavePlayerData();
        next = IsStoryMission(profile.m_nMission) ? "SCENE_STORY" : "SCENE_UPGRADE";
    } else {
        // The final mission was won. The profile already holds the mission's score, so it is
        // the total (the running mission's score would count it twice).
        HighScoreEntry entry;
        entry.score = profile.m_nScore;
        entry.time = m.m_fFightTime;
        entry.mission = 21;
        entry.name = run->m_PlayerName;
        UpdateHighScore(entry);
        next = "SCENE_ENDING";
    }
    m_PendingScene = next;
    m_NextScene = next;
    return 1;
}
