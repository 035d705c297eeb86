// The mission table and the survival spawner's rule.
#include "game/play/MissionInfo.h"

#include "game/world/ShipTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(MissionTable, EveryMissionHasItsBossAndEnemiesTheSpawnerCanMake) {
    // 0 and 23 are the numbers just outside the table; a caller must be ready for a null row.
    EXPECT_EQ(GetMissionTableRow(0), nullptr);
    EXPECT_EQ(GetMissionTableRow(23), nullptr);
    for (int m = 1; m <= kMissionSurvival; ++m) {
        const MissionTableRow* row = GetMissionTableRow(m);
        ASSERT_NE(row, nullptr);
        // Mission 21 has no entries, so this loop does not run for it.
        for (int i = 0; i < row->m_nEntryCount; ++i) {
            EXPECT_GE(row->m_pEntries[i].m_nShipType, SHIP_EN01) << m;
            EXPECT_LE(row->m_pEntries[i].m_nShipType, SHIP_EN17) << m;
            EXPECT_GE(row->m_pEntries[i].m_nVariant, 1) << m;
            EXPECT_LE(row->m_pEntries[i].m_nVariant, 3) << m;
        }
        // Missions 1 to 20 share one time, 21 has its own, and the survival row has 0.
        EXPECT_FLOAT_EQ(row->m_fEnemyTime, m <= 20 ? 240.0f : m == 21 ? 1.0f : 0.0f) << m;
    }
    // Missions m and m + 10 meet the same boss, the second time at difficulty 2.
    const int bosses[] = {SHIP_BOSS09, SHIP_BOSS02, SHIP_BOSS03, SHIP_BOSS04, SHIP_BOSS05,
                          SHIP_BOSS06, SHIP_BOSS07, SHIP_BOSS08, SHIP_BOSS01, SHIP_BOSS10};
    for (int m = 1; m <= 10; ++m) {
        EXPECT_EQ(GetMissionTableRow(m)->m_nBossShipType, bosses[m - 1]) << m;
        EXPECT_EQ(GetMissionTableRow(m + 10)->m_nBossShipType, bosses[m - 1]) << m + 10;
        EXPECT_EQ(GetMissionTableRow(m)->m_nBossVariant, 1) << m;
        EXPECT_EQ(GetMissionTableRow(m + 10)->m_nBossVariant, 2) << m + 10;
    }
    EXPECT_EQ(GetMissionTableRow(21)->m_nBossShipType, SHIP_BOSS11);
    EXPECT_EQ(GetMissionTableRow(21)->m_nEntryCount, 0);
    // Ship type 0 stands for no boss.
    EXPECT_EQ(GetMissionTableRow(22)->m_nBossShipType, 0);
}

TEST(MissionTable, RowsHoldTheirSettingsAndRepeatedEntries) {
    // Checks a row by its length and its two end entries. Mission 1, for example, has six entries,
    // from type 7 to type 16, both of variant 1.
    struct Case {
        int mission, maxAlive;
        float interval;
        int entries;
        SpawnEntry first, last;
    };
    const Case cases[] = {
        {1, 3, 1.0f, 6, {7, 1}, {16, 1}},   {2, 3, 1.0f, 7, {3, 1}, {16, 1}},
        {3, 4, 0.8f, 10, {3, 1}, {16, 1}},  {5, 5, 0.5f, 7, {3, 1}, {15, 1}},
        {8, 6, 0.3f, 9, {4, 2}, {18, 1}},   {13, 7, 0.3f, 8, {3, 3}, {19, 1}},
        {19, 9, 0.3f, 10, {3, 3}, {19, 3}}, {20, 9, 0.3f, 9, {6, 3}, {19, 3}},
    };
    for (const Case& c : cases) {
        const MissionTableRow* row = GetMissionTableRow(c.mission);
        EXPECT_EQ(row->m_nMaxAlive, c.maxAlive) << c.mission;
        EXPECT_FLOAT_EQ(row->m_fSpawnInterval, c.interval) << c.mission;
        // Asserted, because the last entry is reached through this count.
        ASSERT_EQ(row->m_nEntryCount, c.entries) << c.mission;
        EXPECT_EQ(row->m_pEntries[0].m_nShipType, c.first.m_nShipType) << c.mission;
        EXPECT_EQ(row->m_pEntries[0].m_nVariant, c.first.m_nVariant) << c.mission;
        EXPECT_EQ(row->m_pEntries[c.entries - 1].m_nShipType, c.last.m_nShipType) << c.mission;
        EXPECT_EQ(row->m_pEntries[c.entries - 1].m_nVariant, c.last.m_nVariant) << c.mission;
    }
    // Mission 1's open water is four parts type 11.
    int en11 = 0;
    // Each comparison adds 0 or 1. Equal entries must stay separate: merging the four would change
    // both the entry count and the share that type 11 has in the list.
    for (int i = 0; i < 6; ++i) en11 += GetMissionTableRow(1)->m_pEntries[i].m_nShipType == 11;
    EXPECT_EQ(en11, 4);
}

TEST(SurvivalRule, LimitsAndVariantsRiseWithTheTimeSurvived) {
    struct Case {
        float fightTime;
        int level, maxAlive;
        float interval;
        int low, high;
    };
    // A level lasts 30 seconds, so 29.9 is still level 0 and 1000 is level 33. The ships alive are
    // 3 + level up to 13, reached at level 10. The interval is 1.0 - 0.2 * level, held at 0.2 from
    // level 4. The variants do not rise evenly: at level 11 the low one goes from 2 back to 1
    // while the high one becomes 3.
    const Case cases[] = {
        {0.0f, 0, 3, 1.0f, 1, 1},      {29.9f, 0, 3, 1.0f, 1, 1},    {30.0f, 1, 4, 0.8f, 1, 1},
        {60.0f, 2, 5, 0.6f, 1, 1},     {90.0f, 3, 6, 0.4f, 1, 2},    {120.0f, 4, 7, 0.2f, 1, 2},
        {210.0f, 7, 10, 0.2f, 2, 2},   {300.0f, 10, 13, 0.2f, 2, 2}, {330.0f, 11, 13, 0.2f, 1, 3},
        {480.0f, 16, 13, 0.2f, 2, 3},  {600.0f, 20, 13, 0.2f, 2, 3}, {630.0f, 21, 13, 0.2f, 3, 3},
        {1000.0f, 33, 13, 0.2f, 3, 3},
    };
    for (const Case& c : cases) {
        const int level = SurvivalLevelAt(c.fightTime);
        EXPECT_EQ(level, c.level) << c.fightTime;
        const SurvivalRule rule = GetSurvivalRule(level);
        EXPECT_EQ(rule.m_nMaxAlive, c.maxAlive) << c.fightTime;
        EXPECT_FLOAT_EQ(rule.m_fSpawnInterval, c.interval) << c.fightTime;
        // The float comparison above tolerates a few rounding steps; this one does not. In floats
        // 1.0 - 4 * 0.2 comes out just under 0.2f, so the lower limit has to be applied at level 4
        // too.
        EXPECT_GE(rule.m_fSpawnInterval, 0.2f) << c.fightTime;
        EXPECT_EQ(rule.m_nLowVariant, c.low) << c.fightTime;
        EXPECT_EQ(rule.m_nHighVariant, c.high) << c.fightTime;
    }
}

} // namespace
