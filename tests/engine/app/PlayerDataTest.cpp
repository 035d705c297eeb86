/*
 * Checks a player record's starting values and its stored form, using streams in memory. Le builds
 * the expected bytes independently of the writer, so a changed field order or width is noticed
 * even if writing and reading still agree. The reading tests then feed in short, out-of-range and
 * zero-filled records.
 */
#include "engine/app/PlayerData.h"

#include "tests/support/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Le(int v) {
    std::string s(4, '\0');
    // Lowest byte first; the cast to unsigned makes -5 come out as FB FF FF FF.
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(static_cast<unsigned>(v) >> (8 * i));
    return s;
}

TEST(PlayerData, NewPlayerStartsAtMissionOneWithStartingMoney) {
    PlayerData d;
    d.m_nMission = 9;
    d.m_UpgradeLevel[3] = 2;
    d.Reset();
    EXPECT_EQ(d.m_nMission, 1);
    EXPECT_EQ(d.m_nMoney, 3500);
    EXPECT_EQ(d.m_nScore + d.m_nKills + d.m_nEnemiesSpawned, 0);
    for (int level : d.m_UpgradeLevel) EXPECT_EQ(level, 0);
}

TEST(PlayerData, StoresSeventeenLittleEndianIntsInFieldOrder) {
    PlayerData d;
    d.m_nMission = 5;
    d.m_nScore = 123456;
    d.m_nMoney = 4200;
    d.m_nEnemiesSpawned = 300;
    d.m_nKills = 250;
    for (int i = 0; i < kUpgradeItemCount; ++i) d.m_UpgradeLevel[i] = i % 4;
    test::MemoryOut out;
    ASSERT_EQ(WritePlayerData(out, d), 1);
    std::string expected = Le(5) + Le(123456) + Le(4200) + Le(300) + Le(250);
    for (int i = 0; i < kUpgradeItemCount; ++i) expected += Le(i % 4);
    EXPECT_EQ(out.Bytes(), expected);
    // Five fields and twelve upgrade levels make 17 ints of 4 bytes.
    ASSERT_EQ(out.Bytes().size(), 68u);

    test::MemoryIn in(out.Bytes());
    PlayerData back;
    ASSERT_EQ(ReadPlayerData(in, back), 1);
    EXPECT_EQ(back.m_nScore, 123456);
    EXPECT_EQ(back.m_UpgradeLevel[kUpgradeItemCount - 1], 3);
}

TEST(PlayerData, ShortRecordIsTreatedAsMissing) {
    PlayerData d;
    d.m_nMission = 7;
    // Two ints could be read from this, yet neither 12 nor 99 may reach the player data.
    test::MemoryIn in(Le(12) + Le(99) + "xx"); // 10 bytes
    EXPECT_EQ(ReadPlayerData(in, d), 0);
    EXPECT_EQ(d.m_nMission, 7);
    EXPECT_EQ(d.m_nScore, 0);
}

TEST(PlayerData, DamagedValuesAreClampedToWhatTheGameUses) {
    std::string bytes = Le(99) + Le(-5) + Le(-1) + Le(-2) + Le(-3);
    // Levels are held to 0..3, so 7 becomes 3 and -1 becomes 0.
    for (int i = 0; i < kUpgradeItemCount; ++i) bytes += Le(i == 0 ? 7 : -1);
    test::MemoryIn in(bytes);
    PlayerData d;
    ASSERT_EQ(ReadPlayerData(in, d), 1);
    EXPECT_EQ(d.m_nMission, 22);
    EXPECT_EQ(d.m_nScore, 0);
    EXPECT_EQ(d.m_nMoney, 0);
    EXPECT_EQ(d.m_nEnemiesSpawned, 0);
    EXPECT_EQ(d.m_nKills, 0);
    EXPECT_EQ(d.m_UpgradeLevel[0], 3);
    EXPECT_EQ(d.m_UpgradeLevel[1], 0);

    // Zero lies below the lowest mission, so it is raised to 1.
    test::MemoryIn zero(std::string(68, '\0'));
    ASSERT_EQ(ReadPlayerData(zero, d), 1);
    EXPECT_EQ(d.m_nMission, 1);
}

} // namespace
