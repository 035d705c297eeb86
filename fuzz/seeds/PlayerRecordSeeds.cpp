// Seeds of the player record target, made with the record writer: a new player, one in the
// middle of a campaign, one who won it with every item at its top level, values beyond every
// range, a record cut short and one with bytes after it; each read in pieces of 1, 3, 7 and 68
// bytes (byte 0 of an input).
#include "engine/app/PlayerData.h"
#include "fuzz/seeds/SeedWriter.h"
#include "tests/support/MemoryStream.h"

#include <climits>
#include <string>

namespace {

std::string Record(const PlayerData& d) {
    test::MemoryOut out;
    WritePlayerData(out, d);
    return out.Bytes();
}

} // namespace

int main(int argc, char** argv) {
    fuzz::SeedWriter seeds(argc, argv);
    PlayerData middle;
    middle.m_nMission = 9;
    middle.m_nScore = 48200;
    middle.m_nMoney = 1250;
    middle.m_nEnemiesSpawned = 900;
    middle.m_nKills = 612;
    middle.m_UpgradeLevel[UPG_LASER - 1] = 2;
    middle.m_UpgradeLevel[UPG_SHIELD - 1] = 1;
    PlayerData won;
    won.m_nMission = kLastMissionNumber;
    won.m_nScore = INT_MAX;
    for (int& level : won.m_UpgradeLevel) level = kMaxUpgradeLevel;
    PlayerData wild;
    wild.m_nMission = INT_MIN;
    wild.m_nScore = -1;
    wild.m_nMoney = INT_MIN;
    wild.m_nKills = -5;
    for (int i = 0; i < kUpgradeItemCount; ++i) wild.m_UpgradeLevel[i] = i % 2 ? 99 : -7;

    const std::string records[] = {Record(PlayerData()),
                                   Record(middle),
                                   Record(won),
                                   Record(wild),
                                   Record(middle).substr(0, 40),
                                   Record(middle) + "trailing"};
    int n = 0;
    for (const std::string& r : records)
        for (const char chunk : {'\x01', '\x03', '\x07', '\x44'})
            seeds.Put("record" + std::to_string(n++), std::string(1, chunk) + r);
    return 0;
}
