/*
 * Clears the record of a running game and supplies the fixed numbers that missions and survival
 * are played by. Missions are looked up by type in a constant table, whose rows point at constant
 * spawn lists. Survival is computed instead: a fight time becomes a level, and the level becomes a
 * spawn rule. The lookups read constants and their arguments only, so they may be called in any
 * order and as often as needed.
 */
#include "game/play/MissionInfo.h"

#include <algorithm>
#include <cstddef>

// Fields are cleared one by one, and the initializers in the struct act only on construction, so a
// field added there needs its line here too or it carries over into the next game. The mission
// type becomes 0, for which GetMissionTableRow returns null until a real type is set.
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

namespace {

// Entries written type:variant; an entry standing n times is written n times.
constexpr SpawnEntry E(int type, int variant) {
    return SpawnEntry{type, variant};
}

// Rows keep a pointer to these arrays rather than a copy, so the arrays must stay at namespace
// scope, where they live as long as the program.
constexpr SpawnEntry kMission1[] = {E(7, 1), E(11, 1), E(11, 1), E(11, 1), E(11, 1), E(16, 1)};
constexpr SpawnEntry kMission2[] = {E(3, 1),  E(7, 1),  E(11, 2), E(11, 1),
                                    E(11, 1), E(11, 1), E(16, 1)};
constexpr SpawnEntry kMission3[] = {E(3, 1),  E(7, 1),  E(11, 2), E(11, 2), E(11, 1),
                                    E(11, 1), E(11, 1), E(11, 1), E(14, 1), E(16, 1)};
constexpr SpawnEntry kMission4[] = {E(3, 1), E(5, 1), E(7, 1), E(8, 1), E(12, 1), E(14, 1)};
constexpr SpawnEntry kMission5[] = {E(3, 1),  E(5, 1),  E(7, 1), E(8, 1),
                                    E(12, 1), E(14, 1), E(15, 1)};
constexpr SpawnEntry kMission6[] = {E(3, 2), E(5, 2),  E(7, 2),  E(8, 1),
                                    E(9, 1), E(12, 1), E(14, 1), E(15, 1)};
constexpr SpawnEntry kMission7[] = {E(4, 1), E(6, 1), E(7, 2), E(12, 2), E(13, 1), E(15, 1)};
constexpr SpawnEntry kMission8[] = {E(4, 2),  E(5, 2),  E(6, 1),  E(7, 2), E(12, 2),
                                    E(13, 1), E(14, 2), E(16, 1), E(18, 1)};
constexpr SpawnEntry kMission9[] = {E(3, 2), E(4, 2), E(5, 2),  E(6, 2),
                                    E(7, 2), E(8, 2), E(13, 1), E(16, 2)};
constexpr SpawnEntry kMission10[] = {E(6, 2),  E(9, 2),  E(10, 2), E(13, 2),
                                     E(14, 2), E(15, 2), E(17, 1), E(18, 2)};
constexpr SpawnEntry kMission11[] = {E(3, 2),  E(6, 2),  E(7, 2),  E(8, 2), E(9, 2),
                                     E(10, 2), E(13, 2), E(16, 2), E(17, 1)};
constexpr SpawnEntry kMission12[] = {E(3, 2),  E(6, 2),  E(7, 3),  E(9, 2),
                                     E(10, 2), E(14, 2), E(16, 2), E(17, 2)};
constexpr SpawnEntry kMission13[] = {E(3, 3),  E(5, 3),  E(9, 2),  E(11, 3),
                                     E(12, 2), E(13, 2), E(14, 2), E(19, 1)};
constexpr SpawnEntry kMission14[] = {E(3, 3),  E(5, 2),  E(8, 2),  E(12, 2),
                                     E(15, 2), E(16, 2), E(18, 2), E(19, 1)};
constexpr SpawnEntry kMission15[] = {E(4, 2),  E(5, 3),  E(11, 3), E(12, 2),
                                     E(15, 2), E(16, 3), E(18, 2), E(19, 2)};
constexpr SpawnEntry kMission16[] = {E(3, 3),  E(7, 3),  E(8, 3),  E(9, 3),
                                     E(11, 3), E(12, 3), E(14, 3), E(19, 2)};
constexpr SpawnEntry kMission17[] = {E(4, 3), E(6, 2), E(7, 3), E(13, 2), E(15, 3), E(17, 3)};
constexpr SpawnEntry kMission18[] = {E(5, 3),  E(6, 3),  E(10, 3), E(13, 3),
                                     E(14, 3), E(16, 3), E(18, 3), E(19, 3)};
constexpr SpawnEntry kMission19[] = {E(3, 3),  E(4, 3),  E(6, 3),  E(7, 3),  E(8, 3),
                                     E(10, 3), E(13, 3), E(16, 3), E(17, 3), E(19, 3)};
constexpr SpawnEntry kMission20[] = {E(6, 3),  E(9, 3),  E(10, 3), E(13, 3), E(14, 3),
                                     E(15, 3), E(17, 3), E(18, 3), E(19, 3)};

// N is deduced from the array, so the entry count follows every edit of a list, repeats included:
// kMission1 gives 6, four of them 11:1. Passing a plain pointer would lose that length.
template <size_t N>
constexpr MissionTableRow Row(int maxAlive, float interval, int boss, int variant,
                              const SpawnEntry (&entries)[N]) {
    // The values are matched to the struct's fields by position, so reordering the fields means
    // reordering them here. Each row built this way gets the same enemy time of 240.
    return MissionTableRow{maxAlive, interval, boss, variant, 240.0f, entries, static_cast<int>(N)};
}

// Row order is the mission type less one, so a row can't be moved without renumbering missions. A
// surplus row fails to compile, but a missing one would silently leave a zeroed row at the end.
// Bosses of missions 1 to 10 return in 11 to 20 as variant 2, as ship type 43 does in 1 and 11.
const MissionTableRow kMissionTable[kMissionSurvival] = {
    Row(3, 1.0f, 43, 1, kMission1),
    Row(3, 1.0f, 23, 1, kMission2),
    Row(4, 0.8f, 24, 1, kMission3),
    Row(5, 0.6f, 28, 1, kMission4),
    Row(5, 0.5f, 30, 1, kMission5),
    Row(5, 0.4f, 34, 1, kMission6),
    Row(6, 0.4f, 37, 1, kMission7),
    Row(6, 0.3f, 40, 1, kMission8),
    Row(6, 0.3f, 20, 1, kMission9),
    Row(6, 0.3f, 45, 1, kMission10),
    Row(6, 0.3f, 43, 2, kMission11),
    Row(7, 0.3f, 23, 2, kMission12),
    Row(7, 0.3f, 24, 2, kMission13),
    Row(8, 0.3f, 28, 2, kMission14),
    Row(8, 0.3f, 30, 2, kMission15),
    Row(8, 0.3f, 34, 2, kMission16),
    Row(9, 0.3f, 37, 2, kMission17),
    Row(9, 0.3f, 40, 2, kMission18),
    Row(9, 0.3f, 20, 2, kMission19),
    Row(9, 0.3f, 45, 2, kMission20),
    // The final mission: a second of open water, then Boss11.
    MissionTableRow{9, 0.3f, 47, 1, 1.0f, nullptr, 0},
    // Survival: no time limit, no boss; its spawner replaces these every frame.
    MissionTableRow{3, 1.0f, 0, 0, 0.0f, nullptr, 0},
};

} // namespace

const MissionTableRow* GetMissionTableRow(int missionType) {
    // Rejects 0 and negative types before the subtraction below; type 22 is still valid and gives
    // index 21, the survival row.
    if (missionType < 1 || missionType > kMissionSurvival) return nullptr;
    return &kMissionTable[missionType - 1];
}

SurvivalRule GetSurvivalRule(int level) {
    SurvivalRule rule{};
    rule.m_nMaxAlive = std::min(level + 3, 13);
    // The floor is reached at level 4 (1.0 - 0.8); without it level 5 would give an interval of 0
    // and later levels negative ones.
    rule.m_fSpawnInterval = std::max(1.0f - 0.2f * static_cast<float>(level), 0.2f);
    // The variant range by level: 0..2 (1, 1); 3..6 (1, 2); 7..10 (2, 2); 11..15 (1, 3);
    // 16..20 (2, 3); 21 and more (3, 3).
    struct Band {
        int lastLevel, low, high;
    };
    // Bands must stay in ascending order of lastLevel, because the first one that reaches the
    // level wins: level 7 passes 2 and 6 and stops at 10, giving 2 to 2.
    static const Band kBands[] = {{2, 1, 1}, {6, 1, 2}, {10, 2, 2}, {15, 1, 3}, {20, 2, 3}};
    // Set before the search, so these stand when no band matches, from level 21 on.
    rule.m_nLowVariant = 3;
    rule.m_nHighVariant = 3;
    for (const Band& b : kBands) {
        if (level <= b.lastLevel) {
            rule.m_nLowVariant = b.low;
            rule.m_nHighVariant = b.high;
            break;
        }
    }
    return rule;
}

int SurvivalLevelAt(float fightTime) {
    // The cast drops the fraction, so a level lasts 30 seconds: 95 s gives 3.17, hence level 3,
    // for which GetSurvivalRule allows 6 enemies, 0.4 s apart, of variants 1 to 2.
    return static_cast<int>(fightTime * (1.0f / 30.0f));
}
