// Hit points, score and money by difficulty: what each enemy kind and boss sets on entering its
// first state.
#pragma once

#include "game/ships/En.h"

struct EnStats {
    int m_nHP = 0;
    int m_nScore = 0;
    int m_nMoney = 0;
};

// Full hit points of the row (LifeObject::ResetHP), its score and its money. 1.
inline int ApplyStats(En& en, const EnStats& row) {
    en.ResetHP(row.m_nHP);
    en.m_nScore = row.m_nScore;
    en.m_nMoney = row.m_nMoney;
    return 1;
}

// An enemy kind's three columns, for difficulty 1, 2 and 3. Any other difficulty leaves what the
// entry set (500 hit points, 100 and 100) and gives 0.
inline int ApplyStatsByDifficulty(En& en, const EnStats (&rows)[3]) {
    if (en.m_nDifficulty < 1 || en.m_nDifficulty > 3) return 0;
    return ApplyStats(en, rows[en.m_nDifficulty - 1]);
}

// A boss's two columns: difficulty 1, and any other value.
inline int ApplyBossStats(En& en, const EnStats& first, const EnStats& other) {
    return ApplyStats(en, en.m_nDifficulty == 1 ? first : other);
}
