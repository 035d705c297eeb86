// Three minutes of each boss fight through the real play scene at 60 frames a second, from
// several counter starts, the player aiming, firing and strafing all along and the parts still
// standing destroyed after a minute: the boss never leaves the list while it lives (a culled
// boss would end the mission without a kill), nothing becomes NaN, the body takes damage only
// while its rule allows, a dead part is loose, every state of the graph comes up, and the live
// bullets stay bounded. Then its death plays out, the list and the fight end, and its reward is
// booked.
#include "game/bosses/Boss08.h"
#include "game/play/MissionInfo.h"
#include "game/ships/En.h"
#include "game/ships/HeroShip.h"
#include "game/ships/ShipPart.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossFight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

namespace {

struct SoakCase {
    int mission;
    uint32_t counter;
    std::set<int> states; // what its graph reaches
};

void PrintTo(const SoakCase& c, std::ostream* os) {
    *os << "mission " << c.mission << " from " << c.counter;
}

std::string Name(const testing::TestParamInfo<SoakCase>& info) {
    return "Mission" + std::to_string(info.param.mission) + "From" +
           std::to_string(info.param.counter);
}

const std::set<int> kBoss07{0, 1, 2, 3, 4, 5, 6, 7};
// Its first state has no entry step: it runs once, in the frame the boss comes in.
const std::set<int> kBoss08{1, 2, 3, 4, 5, 6, 7};
const std::set<int> kBoss0910{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::set<int> kBoss11{0, 1, 2, 3, 4, 6, 7, 8, 9};

constexpr int kFightFrames = 180 * 60;
constexpr int kPartsLostAt = 60 * 60;
constexpr int kBulletBound = 800;

bool Finite(const Vector2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

class BossSoakTest : public testing::TestWithParam<SoakCase> {};

TEST_P(BossSoakTest, ThreeMinutesOfFightingKeepTheBossInPlayAndReachEveryState) {
    const SoakCase& c = GetParam();
    test::BossFight fight(c.mission);
    En* boss = fight.Arrive(c.counter);
    ASSERT_NE(boss, nullptr);
    ScenePlay& scene = fight.Scene();
    // The mission's boss of its class, its parts listed right after it.
    EXPECT_EQ(boss->m_Type, GetMissionTableRow(c.mission)->m_nBossShipType);
    EXPECT_EQ(boss->m_nDifficulty, GetMissionTableRow(c.mission)->m_nBossVariant);
    ASSERT_EQ(scene.m_Ships.GetCount(), 1 + boss->GetPartCount());
    for (int i = 0; i < boss->GetPartCount(); ++i)
        EXPECT_EQ(scene.m_Ships[1 + i], boss->GetPart(i));
    const HeroShip& hero = *scene.GetHeroShip();
    std::set<int> seen;
    int peakBullets = 0;
    int framesHit = 0;
    fight.Frames(kFightFrames, [&](int frame) {
        ASSERT_TRUE(fight.Listed()) << "culled alive at frame " << frame;
        ASSERT_TRUE(boss->IsAlive()) << frame;
        ASSERT_TRUE(Finite(boss->GetPos())) << frame;
        seen.insert(boss->m_nState);
        // Parts never come back, so a body hit this frame is open to damage now; only a ram
        // (the submarine's cooldown has just begun) hurts it in any state.
        if (boss->GetHP() < boss->GetMaxHP()) {
            ASSERT_TRUE(boss->IsBodyVulnerable() || !hero.m_bRamReady) << frame;
            ++framesHit;
        }
        boss->FillHP(); // it lives the three minutes
        for (int i = 0; i < boss->GetPartCount(); ++i) {
            auto* part = dynamic_cast<ShipPart*>(boss->GetPart(i));
            ASSERT_NE(part, nullptr);
            ASSERT_TRUE(Finite(part->GetPos())) << frame;
            if (!part->IsAlive()) {
                ASSERT_EQ(part->m_bAttached, 0) << frame;
            }
            if (frame == kPartsLostAt && part->IsAlive()) part->Damage(part->GetHP(), 1);
        }
        peakBullets = std::max(peakBullets, scene.m_Bullets.GetCount());
        ASSERT_LE(scene.m_Bullets.GetCount(), kBulletBound) << frame;
        if (frame % 30 == 0)
            for (const Bullet* b : scene.m_Bullets) {
                ASSERT_TRUE(Finite(b->GetPos())) << frame;
                ASSERT_TRUE(std::isfinite(b->GetAngle()) && std::isfinite(b->GetSpeed()));
            }
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(seen, c.states);
    EXPECT_GT(peakBullets, 10);
    EXPECT_GT(framesHit, 100) << "the player's shots find the boss";

    // The kill: it sinks at most 3 s, bursts, leaves the list with its parts, and books.
    MissionInfo& m = *scene.GetMission();
    const int score = m.m_nScore + boss->m_nScore;
    const int money = m.m_nMoney + boss->m_nMoney;
    boss->Damage(boss->GetHP(), 1);
    ASSERT_TRUE(boss->IsDying());
    int frames = 0;
    while (fight.Listed() && frames < 400) frames += fight.Frames(1);
    EXPECT_LE(frames, 3 * 60 + 2);
    EXPECT_EQ(scene.m_Ships.GetCount(), 0);
    fight.Frames(2);
    EXPECT_EQ(m.m_nState, MSS_SUMMARY);
    EXPECT_EQ(m.m_nScore, score);
    EXPECT_EQ(m.m_nMoney, money);
}

// Three starts per boss, over both difficulties where it has two.
INSTANTIATE_TEST_SUITE_P(Bosses, BossSoakTest,
                         testing::Values(SoakCase{7, 11, kBoss07}, SoakCase{17, 4242, kBoss07},
                                         SoakCase{7, 987654321, kBoss07}, SoakCase{8, 11, kBoss08},
                                         SoakCase{18, 4242, kBoss08},
                                         SoakCase{8, 987654321, kBoss08},
                                         SoakCase{1, 11, kBoss0910}, SoakCase{11, 4242, kBoss0910},
                                         SoakCase{1, 987654321, kBoss0910},
                                         SoakCase{10, 11, kBoss0910}, SoakCase{20, 4242, kBoss0910},
                                         SoakCase{10, 987654321, kBoss0910},
                                         SoakCase{21, 11, kBoss11}, SoakCase{21, 4242, kBoss11},
                                         SoakCase{21, 987654321, kBoss11}),
                         Name);

} // namespace

namespace {

// The longest missile walk (5 s at 100 px/s) that sets off leftward past a hero at the left
// edge would carry the crawler 500 px, out of the play's margin; it turns back at its walking
// bounds instead and stays in play.
TEST(BossInPlay, TheCrawlerWalkingPastTheHeroAtTheEdgeTurnsBackAndStaysInPlay) {
    test::BossFight fight(8);
    En* boss = fight.Arrive(5);
    ASSERT_NE(boss, nullptr);
    fight.Scene().GetHeroShip()->SetPos(Vector2{0.0f, 300.0f});
    boss->SetPos(Vector2{60.0f, 430.0f});
    boss->SetAngle(270.0f);
    boss->SetSpeed(100.0f);
    boss->m_nState = 3;
    auto& crawler = dynamic_cast<Boss08&>(*boss);
    crawler.m_fStateTime = 0.0f;
    crawler.m_fStateDuration = 5.0f;
    float leftmost = boss->GetX();
    for (int frame = 0; frame < 5 * 60 && boss->m_nState == 3; ++frame) {
        fight.Play().Frame();
        ASSERT_TRUE(fight.Listed()) << frame;
        leftmost = std::min(leftmost, boss->GetX());
    }
    EXPECT_GT(leftmost, -90.0f);
    EXPECT_EQ(boss->m_nFacing, 2);
}

} // namespace
