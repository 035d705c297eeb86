// The player's save record ("save.dat") on arbitrary bytes: read from a stream that delivers
// them in pieces whose size byte 0 chooses, and read again through the game's file reader as the
// profile code opens it. A short record leaves the player's data untouched; a whole one reads
// the same both ways, comes out in the ranges the game uses, and writes back as a record that
// reads again unchanged.
#include "engine/app/PlayerData.h"
#include "engine/io/FileReader.h"
#include "fuzz/Check.h"
#include "fuzz/ChunkedIn.h"
#include "fuzz/MemoryFile.h"
#include "tests/support/MemoryStream.h"

#include <cstdint>
#include <cstring>

namespace {

bool Same(const PlayerData& a, const PlayerData& b) {
    return a.m_nMission == b.m_nMission && a.m_nScore == b.m_nScore && a.m_nMoney == b.m_nMoney &&
           a.m_nEnemiesSpawned == b.m_nEnemiesSpawned && a.m_nKills == b.m_nKills &&
           std::memcmp(a.m_UpgradeLevel, b.m_UpgradeLevel, sizeof a.m_UpgradeLevel) == 0;
}

bool InRange(const PlayerData& d) {
    bool ok = d.m_nMission >= 1 && d.m_nMission <= kLastMissionNumber && d.m_nScore >= 0 &&
              d.m_nMoney >= 0 && d.m_nEnemiesSpawned >= 0 && d.m_nKills >= 0;
    for (int level : d.m_UpgradeLevel) ok = ok && level >= 0 && level <= kMaxUpgradeLevel;
    return ok;
}

// A player in the middle of a campaign: what a failed read must leave as it was.
PlayerData Sentinel() {
    PlayerData d;
    d.m_nMission = 7;
    d.m_nScore = 12345;
    d.m_UpgradeLevel[3] = 2;
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const unsigned chunk = data[0] == 0 ? 4096u : data[0];
    const uint8_t* record = data + 1;
    const size_t length = size - 1;

    fuzz::ChunkedIn in(record, length, chunk);
    PlayerData read = Sentinel();
    const int got = ReadPlayerData(in, read);
    fuzz::Check(got == (length >= kPlayerDataBytes ? 1 : 0));
    fuzz::Check(got ? InRange(read) : Same(read, Sentinel()));

    static fuzz::MemoryFile file;
    file.Set(record, length);
    FileReader reader(String(file.Path().c_str()), 64);
    fuzz::Check(reader.IsOpen());
    PlayerData fromFile = Sentinel();
    fuzz::Check(ReadPlayerData(reader, fromFile) == got && Same(fromFile, read));
    if (!got) return 0;

    test::MemoryOut out;
    fuzz::Check(WritePlayerData(out, read) == 1 && out.Bytes().size() == kPlayerDataBytes);
    test::MemoryIn back(out.Bytes());
    PlayerData again;
    fuzz::Check(ReadPlayerData(back, again) == 1 && Same(again, read));
    return 0;
}
