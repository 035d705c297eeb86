// The high-score reader on arbitrary file content: whatever the file holds, both tables come out
// with ten rows the game can show (names of at most 64 bytes without NUL, finite times in range),
// they write back as a file that reads again intact and unchanged, an intact file writes back as
// the bytes it was read from, and an insertion keeps each table's length.
#include "fuzz/MemoryFile.h"
#include "game/play/HighScoreTable.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

void Check(bool promise) {
    if (!promise) __builtin_trap();
}

void CheckRows(const HighScoreTables& t) {
    Check(t.campaign.size() == kHighScoreRows && t.survival.size() == kHighScoreRows);
    for (const CampaignScore& row : t.campaign) {
        Check(row.name.GetLength() <= kHighScoreNameMax);
        Check(static_cast<int>(std::strlen(row.name.GetBuffer())) == row.name.GetLength());
    }
    for (const SurvivalScore& row : t.survival) {
        Check(row.name.GetLength() <= kHighScoreNameMax);
        Check(static_cast<int>(std::strlen(row.name.GetBuffer())) == row.name.GetLength());
        Check(std::isfinite(row.time) && row.time >= 0.0f && row.time <= 1e7f);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::MemoryFile file;
    file.Set(data, size);
    HighScoreTables defaults;
    defaults.campaign = DefaultCampaignScores();
    defaults.survival = DefaultSurvivalScores();

    HighScoreTables t;
    const HighScoreReadResult read = LoadHighScores(String(file.Path().c_str()), t, defaults);
    Check(read.opened == 1);
    CheckRows(t);

    const std::vector<uint8_t> bytes = HighScoreBytes(t);
    if (read.campaignRead && read.survivalRead)
        Check(bytes.size() <= size && std::memcmp(bytes.data(), data, bytes.size()) == 0);
    HighScoreTables again;
    const HighScoreReadResult reread =
        ParseHighScores(bytes.data(), bytes.size(), again, PlayDefaultHighScores());
    Check(reread.campaignRead == 1 && reread.survivalRead == 1);
    Check(HighScoreBytes(again) == bytes);

    InsertCampaignScore(t.campaign, CampaignScore{"Fuzz", size > 0 ? data[0] * 1000 : 0, 1});
    InsertSurvivalScore(t.survival, SurvivalScore{"Fuzz", static_cast<float>(size), 22});
    CheckRows(t);
    return 0;
}
