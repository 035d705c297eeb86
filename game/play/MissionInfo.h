// The record of the running mission or survival game, the per-mission table and the mission
// states. The play scene rebuilds the record for every mission.
#pragma once

#include "engine/core/Array.h"

enum MissionState {
    MSS_INTRO = 0,
    MSS_FIGHTENEMY,
    MSS_BOSSINTRO,
    MSS_FIGHTBOSS,
    MSS_SUMMARY,
    MSS_GAMEOVER,
};

constexpr int kMissionSurvival = 22; // the mission type of a survival game

// One entry of a mission's spawn list: an enemy ship type (3..19) and its variant (1..3).
struct SpawnEntry {
    int m_nShipType = 0;
    int m_nVariant = 1;
};

struct MissionInfo {
    // Every field 0, the entries freed.
    void Reset();

    int m_nMissionType = 0;
    int m_nState = MSS_INTRO;
    int m_bEntered = 0;
    float m_fStateTime = 0.0f;
    float m_fIntroDuration = 0.0f;
    float m_fGameOverDialogDelay = 0.0f;
    int m_bGameOverDialogShown = 0;
    int m_bSummaryDialogShown = 0;
    float m_fEnemyTime = 0.0f;
    float m_fBossIntroDuration = 0.0f;
    float m_fSummaryCountTime = 0.0f;
    float m_fSummaryCountDuration = 0.0f;
    Array<SpawnEntry> m_SpawnEntries;
    int m_nBossShipType = 0;
    int m_nBossVariant = 0;
    float m_fSpawnTimer = 0.0f;
    float m_fSpawnInterval = 0.0f;
    int m_nMaxAlive = 0;
    int m_nEnemiesSpawned = 0;
    int m_nKills = 0;
    float m_fFightTime = 0.0f;
    float m_fBossTime = 0.0f;
    int m_nScore = 0;
    int m_nMoney = 0;
};

// One row of the mission table.
struct MissionTableRow {
    int m_nMaxAlive;
    float m_fSpawnInterval;
    int m_nBossShipType; // 0: no boss
    int m_nBossVariant;
    float m_fEnemyTime;
    const SpawnEntry* m_pEntries; // in the table's order, an entry standing n times n times
    int m_nEntryCount;
};
// The row of a mission type 1..22; null outside.
const MissionTableRow* GetMissionTableRow(int missionType);

// The survival spawner at a survival level (the fight time / 30 s, truncated): at most maxAlive
// enemies at once (level + 3, at most 13), one every interval seconds (1.0 less 0.2 a level, at
// least 0.2), their variant drawn from lowVariant to highVariant.
struct SurvivalRule {
    int m_nMaxAlive;
    float m_fSpawnInterval;
    int m_nLowVariant;
    int m_nHighVariant;
};
SurvivalRule GetSurvivalRule(int level);
// The survival level of a fight time.
int SurvivalLevelAt(float fightTime);
