#include "engine/app/PlayerData.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Stream.h"
#include "engine/core/StreamRead.h"

#include <algorithm>
#include <cstdint>

namespace {

void PutInt(unsigned char*& p, int v) {
    PutLE32(p, static_cast<uint32_t>(v));
    p += 4;
}

int GetInt(const unsigned char*& p) {
    const auto v = static_cast<int>(GetLE32(p));
    p += 4;
    return v;
}

} // namespace

void PlayerData::Clamp() {
    // A damaged or edited file must not later end the game: a mission outside 1..22 would stop
    // the play scene, and levels above 3 go past what the shop and the submarine know.
    m_nMission = std::clamp(m_nMission, 1, kLastMissionNumber);
    m_nScore = std::max(m_nScore, 0);
    m_nMoney = std::max(m_nMoney, 0);
    m_nEnemiesSpawned = std::max(m_nEnemiesSpawned, 0);
    m_nKills = std::max(m_nKills, 0);
    for (int& level : m_UpgradeLevel) level = std::clamp(level, 0, kMaxUpgradeLevel);
}

int WritePlayerData(OutStream& out, const PlayerData& data) {
    unsigned char bytes[kPlayerDataBytes];
    unsigned char* p = bytes;
    PutInt(p, data.m_nMission);
    PutInt(p, data.m_nScore);
    PutInt(p, data.m_nMoney);
    PutInt(p, data.m_nEnemiesSpawned);
    PutInt(p, data.m_nKills);
    for (int level : data.m_UpgradeLevel) PutInt(p, level);
    return out.Write(bytes, kPlayerDataBytes) > 0 ? 1 : 0;
}

int ReadPlayerData(InStream& in, PlayerData& data) {
    unsigned char bytes[kPlayerDataBytes] = {};
    if (ReadFully(in, bytes, kPlayerDataBytes) < kPlayerDataBytes)
        return 0; // a short record is treated as missing
    PlayerData read;
    const unsigned char* p = bytes;
    read.m_nMission = GetInt(p);
    read.m_nScore = GetInt(p);
    read.m_nMoney = GetInt(p);
    read.m_nEnemiesSpawned = GetInt(p);
    read.m_nKills = GetInt(p);
    for (int& level : read.m_UpgradeLevel) level = GetInt(p);
    read.Clamp();
    data = read;
    return 1;
}
