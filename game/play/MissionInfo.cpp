#include "game/play/MissionInfo.h"

void MissionInfo::Reset() {
    m_nMissionType = 0;
    m_nState = MSS_INTRO;
    m_bEntered = 0;
    m_fStateTime = 0.0f;
    m_fIntroDuration = 0.0f;
    m_fGameOverDialogDelay = 0.0f;
    m_bGameOverDialogShown = 0;
    m_bSummaryDialogShown = 0;
    m_fEnemyTime = 0.0f;
    m_fBossIntroDuration = 0.0f;
    m_fSummaryCountTime = 0.0f;
    m_fSummaryCountDuration = 0.0f;
    m_SpawnEntries.RemoveAll();
    m_nBossShipType = 0;
    m_nBossVariant = 0;
    m_fSpawnTimer = 0.0f;
    m_fSpawnInterval = 0.0f;
    m_nMaxAlive = 0;
    m_nEnemiesSpawned = 0;
    m_nKills = 0;
    m_fFightTime = 0.0f;
    m_fBossTime = 0.0f;
    m_nScore = 0;
    m_nMoney = 0;
}
