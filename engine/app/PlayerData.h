// A player's progress record, the body of the profile file "save.dat".
#pragma once

class InStream;
class OutStream;

// The upgrade items sold in the shop; a record keeps the level of item i at index i - 1.
enum UpgradeItem {
    UPG_HOMINGMISSILE = 1,
    UPG_TORPEDO,
    UPG_LASER,
    UPG_NEEDLEFORTRESS,
    UPG_MARINESPHERE,
    UPG_LIGHTINGLASER,
    UPG_LANDINGMISSILE,
    UPG_POWERUP,
    UPG_RAPIDFIRE,
    UPG_SPLASHSHOT,
    UPG_SHIELD,
    UPG_SPEED,
};
constexpr int kUpgradeItemCount = 12;
constexpr int kMaxUpgradeLevel = 3;
// Missions 1..21 are played; 22 marks a campaign whose final mission was won.
constexpr int kLastMissionNumber = 22;
constexpr int kNewPlayerMoney = 3500;

struct PlayerData {
    int m_nMission = 1;
    int m_nScore = 0;
    int m_nMoney = kNewPlayerMoney;
    int m_nEnemiesSpawned = 0;
    int m_nKills = 0;
    int m_UpgradeLevel[kUpgradeItemCount] = {};

    // Mission 1, score 0, the new player's money, nothing spawned or killed, every level 0.
    void Reset() { *this = PlayerData(); }
    // Brings every value into the range the game can use.
    void Clamp();
};

// Size of the stored record: 17 little-endian 32-bit ints, the levels last.
constexpr unsigned kPlayerDataBytes = 68;

// Writes the 68 bytes of the record; 0 when the stream refused them.
int WritePlayerData(OutStream& out, const PlayerData& data);
// Reads a stored record into data. A stream shorter than a whole record leaves data untouched
// and gives 0; the values read are clamped to what the game can use.
int ReadPlayerData(InStream& in, PlayerData& data);
