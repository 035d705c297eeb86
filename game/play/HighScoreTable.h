// The high-score file "data\hscore.dat" and its two tables: the campaign's (name, score, mission)
// and survival's (name, seconds survived, mission), ten rows each, the best first. The play scene
// enters a result into it when a game ends without passing through the high-score scene, and the
// high-score scene keeps it; both read, insert and write through this one module.
//
// The file, little-endian, without header: the campaign row count (int32), then each campaign
// row (name as a u32 length and that many bytes, score int32, mission int32); then the survival
// row count and each survival row (name, seconds as float32, mission int32).
//
// Reading checks everything before it trusts it. A table whose count is not ten, a name longer
// than kHighScoreNameMax bytes or holding a NUL byte, or a time that is not finite or lies
// outside 0 to 1e7 seconds makes that table damaged; a field that does not fit the bytes left
// (so the rest cannot be found) makes the table damaged and every table after it too. A damaged
// table is replaced by the caller's default table (each caller has its own defaults), and the
// file is logged as damaged once. Bytes after the survival rows are ignored.
#pragma once

#include "engine/core/String.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr const char* kHighScoreFile = "data\\hscore.dat";
constexpr int kHighScoreRows = 10;
constexpr int kHighScoreNameMax = 64;

struct CampaignScore {
    String name;
    int score = 0;
    int mission = 0;
};

struct SurvivalScore {
    String name;
    float time = 0.0f; // seconds survived
    int mission = 0;   // stored, never shown
};

// A finished game's result as the play scene enters it: the score goes into the campaign
// table, the time into the survival table, by the play mode.
struct HighScoreEntry {
    int score = 0;
    float time = 0.0f; // seconds of fight
    int mission = 0;
    String name;
};

struct HighScoreTables {
    std::vector<CampaignScore> campaign;
    std::vector<SurvivalScore> survival;
};

// What the play scene starts from when there is no file: ten rows of {"Vandrel", 0, mission 8}
// in each table.
HighScoreTables PlayDefaultHighScores();
// What the high-score scene starts from (and resets to): campaign row k (1 to 10) {"Vandrel",
// 50000 - 4000 k, mission 11 - k}; survival row k {"Vandrel", 2.0 less k times 0.15 in single
// precision, mission 11 - k}.
std::vector<CampaignScore> DefaultCampaignScores();
std::vector<SurvivalScore> DefaultSurvivalScores();

struct HighScoreReadResult {
    int opened = 0;       // the file could be opened
    int campaignRead = 0; // the campaign table came from the file (else the default)
    int survivalRead = 0; // the survival table came from the file (else the default)
};

// Reads the file's bytes into tables; a damaged table takes the default's table.
HighScoreReadResult ParseHighScores(const uint8_t* data, size_t size, HighScoreTables& tables,
                                    const HighScoreTables& defaults);
// Reads the file at the game path; a file that does not open gives both default tables.
HighScoreReadResult LoadHighScores(const String& path, HighScoreTables& tables,
                                   const HighScoreTables& defaults);

// The file's bytes for the tables (the row counts are the tables' lengths).
std::vector<uint8_t> HighScoreBytes(const HighScoreTables& tables);
// Writes the file whole (a failed write leaves the previous file); 1 when written, else 0.
int SaveHighScores(const String& path, const HighScoreTables& tables);

// Enters a row above the first row that it beats (a score or time strictly lower), dropping the
// last row so that the table keeps its length; equal values stay above the new row. The index
// of the new row, or -1 when it beats no row (the table is unchanged).
int InsertCampaignScore(std::vector<CampaignScore>& table, const CampaignScore& row);
int InsertSurvivalScore(std::vector<SurvivalScore>& table, const SurvivalScore& row);
