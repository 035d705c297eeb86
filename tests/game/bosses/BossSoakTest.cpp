// Three minutes of each boss fight through the real play scene at 60 frames a second, from
// several counter starts, the player aiming, firing and strafing all along and the parts still
// standing destroyed after a minute: the boss never leaves the list while it lives (a culled
// boss would end the mission without a kill), nothing becomes NaN, the body takes damage only
// while its rule allows, a dead part is loose, every state of the graph comes up, every attack
// fires, the player's shots find the body and every part, and the live bullets stay bounded.
// Then its death plays out, the list and the fight end, and its reward is booked.
//
// Each fight runs twice: over the boxes of the bosses' sizes, whose times are known, and over
// the generated data set, whose art decides what the shots find and how long the actions last
// that the attacks are timed into.
#include "game/bosses/Boss08.h"
#include "game/play/MissionInfo.h"
#include "game/ships/En.h"
#include "game/ships/HeroShip.h"
#include "game/ships/ShipPart.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossFight.h"
#include "tests/support/GeneratedSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kFightFrames = 180 * 60;
constexpr int kPartsLostAt = 60 * 60;
constexpr int kBulletBound = 800;

// What three minutes of a boss class show.
struct BossGraph {
    std::set<int> states;         // the states its graph reaches
    std::set<int> shots;          // the bullet types its attacks fire
    std::set<int> hardShots = {}; // and those that only difficulty 2 adds
    std::set<int> mayShots = {};  // and those that come or not by how the player fares
    // The frame each part is destroyed in if it still stands, by part; none given: all at
    // kPartsLostAt.
    std::vector<int> lostAt = {};
};

// Bosses whose first state runs once, in the frame they come in, never show it.
const BossGraph kBoss01{{1, 2, 3}, {BL_ENBULLET2A, BL_ENBULLET1A, BL_ENMISSILE1, BL_ENBULLET4C}};
const BossGraph kBoss02{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                        {BL_ENMISSILE5, BL_BUBBLEBULLET2, BL_ENTHUNDER1}};
// The drift (6) comes only once the wheel is gone.
const BossGraph kBoss03{{1, 2, 3, 4, 5, 6}, {BL_ENMISSILE1, BL_ENBULLET4A}};
// Torpedoes of a whole gun, the faster ones once the player's shots have it below half (which
// they may not within the minute), and missiles once it is gone.
const BossGraph kBoss04{{0, 1, 2, 3, 4, 5, 6},
                        {BL_ENBULLET4A, BL_TORPEDO1, BL_ENMISSILE5, BL_ENLASER3},
                        {},
                        {BL_TORPEDO3}};
// The barrage's big missile or its spray, its beams at difficulty 2, and the stones of each
// sinking.
const BossGraph kBoss05{{0, 1, 2, 3, 4},
                        {BL_ENLASER3, BL_ENBULLET3C, BL_ENBULLET1A, BL_ENMISSILE7, BL_ENMISSILE3,
                         BL_ENBULLET4B, BL_STONE1, BL_STONE2, BL_STONE3},
                        {BL_ENLASER1, BL_ENLASER2, BL_ENLASER4}};
// The creeping (7) comes only once both guns are gone. The laser gun's holds can keep it from
// its patrol's second leg (5), so that gun goes first, after a minute, and the spray gun after
// two and a half.
const BossGraph kBoss06{
    {0, 1, 2, 3, 4, 5, 6, 7},
    {BL_ENBULLET2B, BL_ENBULLET1B, BL_ENLASER3, BL_ENLASER1, BL_ENBULLET4C, BL_ENMISSILE5},
    {},
    {},
    {150 * 60, 60 * 60}};
const BossGraph kBoss07{{0, 1, 2, 3, 4, 5, 6, 7},
                        {BL_ENBULLET4A, BL_ENBULLET4B, BL_ENBULLET4C, BL_ENMISSILE1}};
// Its first state has no entry step: it runs once, in the frame the boss comes in.
const BossGraph kBoss08{{1, 2, 3, 4, 5, 6, 7}, {BL_ENBULLET2B, BL_ENMISSILE5, BL_ENLASER4}};
// Its volleys of shots of every type up to a last one, its stones, and at difficulty 2 the
// later types and the gun's laser.
const BossGraph kBoss09{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                        {BL_ENBULLET1A, BL_ENBULLET1B, BL_ENBULLET1C, BL_ENBULLET2A, BL_ENBULLET2B,
                         BL_ENBULLET2C, BL_ENBULLET3A, BL_ENBULLET3B, BL_ENBULLET3C, BL_ENBULLET4A,
                         BL_ENBULLET4B, BL_ENBULLET4C, BL_ENMISSILE1, BL_ENMISSILE2, BL_ENMISSILE3,
                         BL_ENMISSILE4, BL_STONE1, BL_STONE2, BL_STONE3},
                        {BL_ENMISSILE5, BL_ENMISSILE6, BL_ENMISSILE7, BL_ENMISSILE8, BL_ENLASER1}};
const BossGraph kBoss10{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                        {BL_ENBULLET1A, BL_ENBULLET3B, BL_ENMISSILE3, BL_ENTHUNDER1}};
const BossGraph kBoss11{{0, 1, 2, 3, 4, 6, 7, 8, 9},
                        {BL_ENBULLET3A, BL_ENBULLET3B, BL_ENBULLET3C, BL_ENBULLET4C, BL_ENLASER1}};

struct SoakCase {
    int mission;
    uint32_t counter;
    const BossGraph* graph;
};

void PrintTo(const SoakCase& c, std::ostream* os) {
    *os << "mission " << c.mission << " from " << c.counter;
}

// The ships' looks: boxes of the bosses' sizes, or the generated set's own art.
enum class Looks { Boxes, Generated };

using SoakParam = std::tuple<SoakCase, Looks>;

std::string Name(const testing::TestParamInfo<SoakParam>& info) {
    const SoakCase& c = std::get<0>(info.param);
    return "Mission" + std::to_string(c.mission) + "From" + std::to_string(c.counter) +
           (std::get<1>(info.param) == Looks::Boxes ? "OnBoxes" : "OnGeneratedSet");
}

bool Finite(const Vector2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

class BossSoakTest : public testing::TestWithParam<SoakParam> {};

TEST_P(BossSoakTest, ThreeMinutesOfFightingKeepTheBossInPlayAndReachEveryState) {
    const SoakCase& c = std::get<0>(GetParam());
    const BossGraph& g = *c.graph;
    std::unique_ptr<test::BossFight> made;
    if (std::get<1>(GetParam()) == Looks::Boxes) {
        made = std::make_unique<test::BossFight>(c.mission);
    } else {
        const std::filesystem::path set = test::GeneratedSet();
        if (set.empty()) GTEST_SKIP() << "no generated data set";
        made = std::make_unique<test::BossFight>(set, c.mission, false);
    }
    test::BossFight& fight = *made;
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
    std::set<int> fired;
    int peakBullets = 0;
    int framesHit = 0;
    std::vector<int> partHit(static_cast<size_t>(boss->GetPartCount()), 0);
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
            const int lostAt = g.lostAt.empty() ? kPartsLostAt : g.lostAt[static_cast<size_t>(i)];
            // Hurt before it is destroyed by force: the player's shots find it.
            if (frame < lostAt && part->GetHP() < part->GetMaxHP())
                ++partHit[static_cast<size_t>(i)];
            if (frame == lostAt && part->IsAlive()) part->Damage(part->GetHP(), 1);
        }
        peakBullets = std::max(peakBullets, scene.m_Bullets.GetCount());
        ASSERT_LE(scene.m_Bullets.GetCount(), kBulletBound) << frame;
        for (const Bullet* b : scene.m_Bullets)
            if (b->m_nSide == BULLET_SIDE_ENEMY) fired.insert(b->m_nType);
        if (frame % 30 == 0)
            for (const Bullet* b : scene.m_Bullets) {
                ASSERT_TRUE(Finite(b->GetPos())) << frame;
                ASSERT_TRUE(std::isfinite(b->GetAngle()) && std::isfinite(b->GetSpeed()));
            }
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(seen, g.states);
    // Every attack fires, and nothing else.
    std::set<int> shots = g.shots;
    if (boss->m_nDifficulty >= 2) shots.insert(g.hardShots.begin(), g.hardShots.end());
    for (int type : shots) EXPECT_TRUE(fired.count(type)) << "no bullet of type " << type;
    shots.insert(g.mayShots.begin(), g.mayShots.end());
    for (int type : fired) EXPECT_TRUE(shots.count(type)) << "a bullet of type " << type;
    EXPECT_GT(peakBullets, 10);
    EXPECT_GT(framesHit, 100) << "the player's shots find the body";
    for (size_t i = 0; i < partHit.size(); ++i)
        EXPECT_GT(partHit[i], 0) << "the player's shots find part " << i;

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
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossSoakTest,
    testing::Combine(testing::Values(SoakCase{9, 11, &kBoss01}, SoakCase{19, 4242, &kBoss01},
                                     SoakCase{9, 987654321, &kBoss01}, SoakCase{2, 11, &kBoss02},
                                     SoakCase{12, 4242, &kBoss02}, SoakCase{2, 987654321, &kBoss02},
                                     SoakCase{3, 11, &kBoss03}, SoakCase{13, 4242, &kBoss03},
                                     SoakCase{3, 987654321, &kBoss03}, SoakCase{4, 11, &kBoss04},
                                     SoakCase{14, 4242, &kBoss04}, SoakCase{4, 987654321, &kBoss04},
                                     SoakCase{5, 11, &kBoss05}, SoakCase{15, 4242, &kBoss05},
                                     SoakCase{5, 987654321, &kBoss05}, SoakCase{6, 11, &kBoss06},
                                     SoakCase{16, 4242, &kBoss06}, SoakCase{6, 987654321, &kBoss06},
                                     SoakCase{7, 11, &kBoss07}, SoakCase{17, 4242, &kBoss07},
                                     SoakCase{7, 987654321, &kBoss07}, SoakCase{8, 11, &kBoss08},
                                     SoakCase{18, 4242, &kBoss08}, SoakCase{8, 987654321, &kBoss08},
                                     SoakCase{1, 11, &kBoss09}, SoakCase{11, 4242, &kBoss09},
                                     SoakCase{1, 987654321, &kBoss09}, SoakCase{10, 11, &kBoss10},
                                     SoakCase{20, 4242, &kBoss10},
                                     SoakCase{10, 987654321, &kBoss10}, SoakCase{21, 11, &kBoss11},
                                     SoakCase{21, 4242, &kBoss11},
                                     SoakCase{21, 987654321, &kBoss11}),
                     testing::Values(Looks::Boxes, Looks::Generated)),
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
