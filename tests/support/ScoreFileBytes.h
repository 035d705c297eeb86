// The high-score file ("data\hscore.dat") spelt out field by field, apart from the game's own
// writer, for tests that check the file byte for byte: the rows of each table as the file holds
// them, and the first rows of the high-score page.
#pragma once

#include "tests/support/LittleEndian.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace test {

struct ScoreRow {
    std::string name;
    int score;
    int mission;
};
struct TimeRow {
    std::string name;
    float time;
    int mission;
};

// Each table's row count (int32), then its rows: the name's length (u32) and bytes, the score
// (int32) or the time (float32), the mission (int32); little-endian.
inline std::string ScoreFileBytes(const std::vector<ScoreRow>& campaign,
                                  const std::vector<TimeRow>& survival) {
    std::string s;
    const auto word = [&](uint32_t v) { PutLittleEndian32(s, v); };
    const auto row = [&](const std::string& name, uint32_t value, int mission) {
        word(static_cast<uint32_t>(name.size()));
        s += name;
        word(value);
        word(static_cast<uint32_t>(mission));
    };
    word(static_cast<uint32_t>(campaign.size()));
    for (const ScoreRow& r : campaign) row(r.name, static_cast<uint32_t>(r.score), r.mission);
    word(static_cast<uint32_t>(survival.size()));
    for (const TimeRow& r : survival) row(r.name, std::bit_cast<uint32_t>(r.time), r.mission);
    return s;
}

// The high-score page's first rows: row k (1 to 10) {"Vandrel", 50000 - 4000 k, 11 - k}; and
// {"Vandrel", 2.0 less k times 0.15 in single precision, 11 - k}.
inline std::vector<ScoreRow> PageScoreRows() {
    std::vector<ScoreRow> rows;
    for (int k = 1; k <= 10; ++k) rows.push_back({"Vandrel", 50000 - 4000 * k, 11 - k});
    return rows;
}
inline std::vector<TimeRow> PageTimeRows() {
    std::vector<TimeRow> rows;
    float t = 2.0f;
    for (int k = 1; k <= 10; ++k) {
        t -= 0.15f;
        rows.push_back({"Vandrel", t, 11 - k});
    }
    return rows;
}

} // namespace test
