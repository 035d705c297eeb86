// The floor turret and the floor missile launcher: entry, the bursts' timeline (the same cycle
// for both), the turret's shots by aim frame and facing, the launcher's missiles.
#include "engine/core/Random.h"
#include "game/enemies/En02.h"
#include "game/enemies/En06.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/EnemyTiming.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using test::DrawPeek;
using test::FramesPast;
using test::kFrame;

// Negative moves the floor left: 60 pixels per second, which the tests add to the speed of shots
// fired left.
constexpr float kLayerSpeed = -60.0f;

// Builds the two concrete classes directly against the recording world, so a test can read their
// members and every shot they make.
class FloorLaunchersTest : public test::ShipTest {
protected:
    FloorLaunchersTest() {
        world.SetBodySprite(SHIP_EN02, world.sprites.CentredBox(40, 30, 4, 1.0f));
        world.SetBodySprite(SHIP_EN06, world.sprites.CentredBox(40, 50, 4, 1.0f));
        world.m_fLayerSpeed = kLayerSpeed;
    }

    // A launcher of the type, entered as the play world enters it.
    std::unique_ptr<En> Spawn(int type, int difficulty) {
        // Any type other than SHIP_EN02 gives an En06. The pattern is fixed at 1; only the
        // difficulty varies between tests.
        std::unique_ptr<En> en;
        if (type == SHIP_EN02)
            en = std::make_unique<En02>(&world, difficulty, 1);
        else
            en = std::make_unique<En06>(&world, difficulty, 1);
        // The entry side is drawn from the shared random counter here, so a test that predicts
        // draws must set the counter before calling Spawn.
        en->SetEntry(en->ChooseEntry());
        return en;
    }

    // Each class holds its own m_Cycle and En has none, hence the casts. The pointer cast yields
    // null for the wrong class and falls through; the reference cast then throws std::bad_cast for
    // anything that is not an En06.
    static LauncherCycle& Cycle(En& en) {
        if (auto* turret = dynamic_cast<En02*>(&en)) return turret->m_Cycle;
        return dynamic_cast<En06&>(en).m_Cycle;
    }
};

struct Kind {
    int type;
    // Whole seconds, turned to float once drawn.
    int intervalLow, intervalHigh; // the interval's range
    // Holds only until the first update, which turns both kinds to facing 1.
    int enteredFacing;             // the facing its entry gives
};
const Kind kKinds[] = {{SHIP_EN02, 2, 4, 1}, {SHIP_EN06, 1, 3, 2}};

TEST_F(FloorLaunchersTest, TheyEnterOnTheRightAndRideWithTheFloor) {
    for (const Kind& k : kKinds) {
        for (int d = 1; d <= 3; ++d) {
            for (uint32_t counter : {0u, 5u, 31337u}) {
                // The order matters: the counter is set, the peek starts from it, and only then
                // does Spawn use up the real draws that the peek foretells.
                SetRandomCounter(counter);
                DrawPeek next;
                EXPECT_EQ(next.Range(1, 1), 1); // the side: one side, still a draw
                const float interval =
                    static_cast<float>(next.Range(k.intervalLow, k.intervalHigh));
                std::unique_ptr<En> en = Spawn(k.type, d);
                EXPECT_EQ(en->GetEntrySideCount(), 1);
                EXPECT_EQ(en->m_nEntrySide, 1);
                EXPECT_EQ(en->m_nFacing, k.enteredFacing);
                EXPECT_FLOAT_EQ(en->GetX(), 640.0f);
                EXPECT_FLOAT_EQ(en->GetY(), 420.0f);

                test::Step(*en, 1);
                // Equal counters show that entry and first frame together made just the two
                // foretold draws, side and interval; an extra draw would shift every later random
                // result.
                EXPECT_EQ(GetRandomCounter(), next.Counter()) << "type " << k.type;
                EXPECT_FLOAT_EQ(Cycle(*en).m_fInterval, interval);
                EXPECT_EQ(en->m_nFacing, 1);
                // 270 degrees is left, so the speed is the floor's without its sign. One frame of
                // 1/60 s takes x from 640 to 639 and leaves y on the floor line.
                EXPECT_FLOAT_EQ(en->GetAngle(), 270.0f);
                EXPECT_FLOAT_EQ(en->GetSpeed(), -kLayerSpeed);
                EXPECT_FLOAT_EQ(en->GetX(), 640.0f + kLayerSpeed * kFrame);
                EXPECT_FLOAT_EQ(en->GetY(), 420.0f);
                // The aim frame is first worked out in the frame after the entry.
                EXPECT_EQ(en->m_nAnimAction, 0);
                test::Step(*en, 1);
                EXPECT_GE(en->m_nAnimAction, 1);
                EXPECT_LE(en->m_nAnimAction, 3);
            }
        }
    }
}

TEST_F(FloorLaunchersTest, BurstsOfOneShotPerDifficultyStepAFifthOfASecondApart) {
    const int gap = FramesPast(0.2f);
    for (const Kind& k : kKinds) {
        for (int d = 1; d <= 3; ++d) {
            for (uint32_t counter : {0u, 3u, 7777u}) {
                world.ClearRecords();
                SetRandomCounter(counter);
                DrawPeek next;
                next.Skip(1); // the side
                const float interval =
                    static_cast<float>(next.Range(k.intervalLow, k.intervalHigh));
                // State 1 comes in the frame after the age passes the interval and starts with
                // a burst; after each burst the fire timer counts the interval again.
                const int wait = FramesPast(interval);
                // With wait W, gap G and difficulty 2, the shots fall at W+G and W+2G, then at
                // 2W+3G and 2W+4G. The first shot comes a gap after the burst starts, and the next
                // wait counts from the burst's last shot.
                std::vector<int> want;
                int frame = wait;
                for (int burst = 0; burst < 3; ++burst) {
                    for (int shot = 0; shot < d; ++shot) want.push_back(frame += gap);
                    frame += wait;
                }
                std::unique_ptr<En> en = Spawn(k.type, d);
                // Running half a wait past the last shot would reveal a surplus shot in the third
                // burst, yet stops before a fourth burst can begin.
                const std::vector<int> got = test::ShotFrames(*en, world, want.back() + wait / 2);
                EXPECT_EQ(got, want) << "type " << k.type << " difficulty " << d;
                EXPECT_EQ(GetRandomCounter(), next.Counter()) << "the interval is drawn once";
                EXPECT_EQ(en->m_nState, 1);
            }
        }
    }
}

TEST_F(FloorLaunchersTest, ABurstNeverFiresTwiceInOneFrame) {
    for (const Kind& k : kKinds) {
        std::unique_ptr<En> en = Spawn(k.type, 3);
        // A step of 0.5 s is longer than the 0.2 s gap, so a shot is due in every frame of a
        // burst. Forty frames are 20 s, enough for two bursts even at the longest interval of 4 s.
        const std::vector<int> got = test::ShotFrames(*en, world, 40, 0.5f);
        // Six shots are two full bursts at difficulty 3, and the indexing below needs at least
        // four.
        ASSERT_GE(got.size(), 6u);
        for (size_t i = 1; i < got.size(); ++i) EXPECT_LT(got[i - 1], got[i]) << "type " << k.type;
        // Each burst takes three frames in a row.
        EXPECT_EQ(got[1], got[0] + 1);
        EXPECT_EQ(got[2], got[0] + 2);
        // The fourth shot opens the second burst, so a wait must separate it from the third.
        EXPECT_GT(got[3], got[2] + 1);
    }
}

// The hero is held at an offset from the turret while it waits, so that its facing and aim
// frame follow; the first shot of the second burst is the one looked at.
TEST_F(FloorLaunchersTest, TheTurretAimsByFrameAndFacing) {
    // Facing left, the heading is -60 plus 15 for each aim frame above 1: -60, -45, -30. Facing
    // right it falls as the aim rises: 30, 15, 0.
    struct Case {
        Vector2 offset; // the hero from the turret
        int facing, aim;
        float heading;
    };
    const Case cases[] = {
        {{-100, -400}, 1, 3, -30.0f}, // heading to the hero 346
        {{-300, -300}, 1, 2, -45.0f}, // 315
        {{-400, -100}, 1, 1, -60.0f}, // 284
        {{-300, 0}, 1, 1, -60.0f},    // 270
        {{0, -300}, 1, 1, -60.0f},    // straight above: not left of it, and 0 is not past 330
        {{400, -100}, 2, 1, 30.0f},   // 76
        {{300, -300}, 2, 2, 15.0f},   // 45
        {{100, -400}, 2, 3, 0.0f},    // 14
        {{300, 0}, 2, 3, 0.0f},       // 90
    };
    for (const Case& c : cases) {
        world.ClearRecords();
        SetRandomCounter(11);
        std::unique_ptr<En> en = Spawn(SHIP_EN02, 1);
        Vector2 before;
        int frames = 0;
        // Difficulty 1 fires one shot per burst, so the second shot opens the second burst. The
        // 1200 frame limit, 20 s, outlasts two of the longest intervals and ends the loop if no
        // shot comes.
        while (world.shots.size() < 2 && frames++ < 1200) {
            // Taken before the update because the muzzle is placed from the position ahead of the
            // frame's move.
            before = en->GetPos();
            world.hero.SetPos(before + c.offset);
            en->Update(kFrame);
        }
        ASSERT_EQ(world.shots.size(), 2u);
        const test::ShotRecord& shot = world.shots[1];
        const BulletSpec& s = shot.m_Spec;
        EXPECT_EQ(en->m_nFacing, c.facing) << c.offset.x << ", " << c.offset.y;
        EXPECT_EQ(en->m_nAnimAction, c.aim) << c.offset.x << ", " << c.offset.y;
        EXPECT_EQ(s.m_nType, BL_ENBULLET1A);
        EXPECT_EQ(s.m_nLayer, 12);
        EXPECT_FLOAT_EQ(s.m_fHeading, c.heading) << c.offset.x << ", " << c.offset.y;
        EXPECT_FLOAT_EQ(s.m_fAccelAngle, c.heading);
        EXPECT_EQ(s.m_bAccelFollowsHeading, 1);
        EXPECT_FLOAT_EQ(s.m_fAccel, 10.0f);
        // A shot to the left gets the floor's 60 on top, 160 in all; one to the right keeps 100.
        EXPECT_FLOAT_EQ(s.m_fSpeed, c.facing == 1 ? 100.0f - kLayerSpeed : 100.0f);
        // The muzzle is mirrored with the facing, 26 pixels to either side and 20 up.
        EXPECT_FLOAT_EQ(s.m_vPos.x, before.x + (c.facing == 1 ? -26.0f : 26.0f));
        EXPECT_FLOAT_EQ(s.m_vPos.y, before.y - 20.0f);
        EXPECT_EQ(shot.m_bPlaySound, 1);
        EXPECT_FLOAT_EQ(en->m_fAnimTime, 0.0f) << "a burst holds the aim picture's first frame";
    }
}

TEST_F(FloorLaunchersTest, TheLauncherAlwaysFiresUpAndLeft) {
    struct Case {
        Vector2 offset;
        // The order is the reverse of the turret's: a steep heading of 346 gives 1, 315 gives 2
        // and 284 gives 3. A hero to the right or straight above also gives 3. The missile's
        // heading stays the same in all of them.
        int aim;
    };
    const Case cases[] = {
        {{-100, -400}, 1}, {{-300, -300}, 2}, {{-400, -100}, 3}, {{300, -300}, 3}, {{0, -300}, 3}};
    for (const Case& c : cases) {
        world.ClearRecords();
        SetRandomCounter(29);
        std::unique_ptr<En> en = Spawn(SHIP_EN06, 2);
        Vector2 before;
        int frames = 0;
        // Difficulty 2 launches two missiles per burst, so the third shot is the first of the
        // second burst.
        while (world.shots.size() < 3 && frames++ < 1200) {
            before = en->GetPos();
            world.hero.SetPos(before + c.offset);
            en->Update(kFrame);
        }
        ASSERT_EQ(world.shots.size(), 3u);
        const test::ShotRecord& shot = world.shots[2];
        const BulletSpec& s = shot.m_Spec;
        EXPECT_EQ(en->m_nFacing, 1) << "the launcher never turns";
        EXPECT_EQ(en->m_nAnimAction, c.aim) << c.offset.x << ", " << c.offset.y;
        EXPECT_EQ(s.m_nType, BL_ENMISSILE4);
        EXPECT_FLOAT_EQ(s.m_fHeading, -60.0f);
        EXPECT_FLOAT_EQ(s.m_fAccelAngle, -60.0f);
        EXPECT_FLOAT_EQ(s.m_fAccel, 10.0f);
        // Always fired left, so always 300 plus the floor's 60.
        EXPECT_FLOAT_EQ(s.m_fSpeed, 300.0f - kLayerSpeed);
        EXPECT_FLOAT_EQ(s.m_vPos.x, before.x - 20.0f);
        EXPECT_FLOAT_EQ(s.m_vPos.y, before.y - 43.0f);
        EXPECT_EQ(shot.m_bPlaySound, 1);
        auto* missile = dynamic_cast<Missile*>(shot.m_pBullet.get());
        ASSERT_NE(missile, nullptr);
        EXPECT_FLOAT_EQ(missile->m_fTurnRate, 130.0f);
        EXPECT_FLOAT_EQ(en->m_fAnimTime, 0.0f) << "each launch restarts the picture";
        // Covers the first burst too, where the second missile must sound as well as the first.
        for (const test::ShotRecord& r : world.shots) EXPECT_EQ(r.m_bPlaySound, 1);
    }
}

} // namespace
