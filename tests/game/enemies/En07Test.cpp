// The floor walker: its walk in, the volleys (what, when, where), standing while it fires and
// the walk and pause between volleys.
#include "game/enemies/En07.h"
#include "engine/core/Random.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/EnemyTiming.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::FramesPast;
using test::kFrame;

// Moves the ground left one unit a frame. A walker facing left adds 60 to its own speed, and one
// facing right drifts by it while standing.
constexpr float kLayerSpeed = -60.0f;
// The picture starts at 0.1 s, leaving 0.655 s or 39.3 frames, so it ends inside a frame and not
// on the edge between two.
constexpr float kFireLength = 0.755f; // the firing picture (body action 1)

// Checks the walker's timing by predicting its draws first and turning them into frame numbers,
// then its missiles from a table, then its standing and walking from the change in x. The three
// body actions set up here matter to the last part: action 1 is firing, its length decides how
// long the walker stands, and action 2 is walking.
class En07Test : public test::ShipTest {
protected:
    En07Test() {
        world.SetBodySprite(SHIP_EN07,
                            world.sprites.Make({test::Lasting(1.0f), test::Lasting(kFireLength, 3),
                                                test::Lasting(0.5f, 4)}));
        world.m_fLayerSpeed = kLayerSpeed;
    }
};

// What the walker draws: the first volley's age, then at each volley the walk and the pause.
struct WalkerDraws {
    float limit = 0.0f;
    float walk[2] = {};
    float pause[2] = {};
};

// Takes the peek by reference, so the caller's copy ends up past all five draws and can be
// compared with the real counter. Two pairs are needed because the second volley draws its own
// walk and pause as well.
WalkerDraws PredictDraws(DrawPeek& next) {
    WalkerDraws w;
    w.limit = static_cast<float>(next.Range(1, 2));
    for (int i = 0; i < 2; ++i) {
        // The walk comes before the pause in each pair; swapping them would give both the wrong
        // values.
        w.walk[i] = next.Float(2.0f, 4.0f);
        w.pause[i] = next.Float(0.5f, 1.0f);
    }
    return w;
}

TEST_F(En07Test, VolleysComeOnTimeWithOneMissilePerDifficultyStep) {
    for (int side : {1, 2}) {
        for (int d = 1; d <= 3; ++d) {
            for (uint32_t counter : {0u, 41u, 90210u}) {
                world.ClearRecords();
                SetRandomCounter(counter);
                DrawPeek next;
                // Predicted before the walker is built, so a draw made while building or placing
                // it would count as well.
                const WalkerDraws w = PredictDraws(next);
                En07 en(&world, d, 1);
                en.SetEntry(side);
                const int facing = side == 1 ? 1 : 2;
                ASSERT_EQ(en.m_nFacing, facing);

                test::Step(en, 1);
                // 50 + 60 = 110 for the walker facing left, a plain 50 for the other.
                EXPECT_FLOAT_EQ(en.GetSpeed(), side == 1 ? 50.0f - kLayerSpeed : 50.0f);
                EXPECT_FLOAT_EQ(en.GetAngle(), side == 1 ? 270.0f : 90.0f);
                EXPECT_EQ(en.m_nAnimAction, 2);
                EXPECT_FLOAT_EQ(en.m_fLimit, w.limit);

                // The first volley in the frame after the age passes the limit; the next after
                // the walk (from the volley) and the pause (from the end of the walk).
                const int first = FramesPast(w.limit) + 1;
                // Walk and pause are turned into frames separately, since each ends on a whole
                // frame. A walk of 2.505 s takes 151 frames and a pause of 0.705 s takes 43,
                // together 194, while their sum of 3.21 s alone would take 193.
                const int second = first + FramesPast(w.walk[0]) + FramesPast(w.pause[0]);
                std::vector<int> want;
                // One entry per missile: at difficulty 2 the list is first, first, second, second.
                for (int i = 0; i < d; ++i) want.push_back(first);
                for (int i = 0; i < d; ++i) want.push_back(second);
                world.ClearRecords();
                const std::vector<int> got = test::ShotFrames(en, world, second - 1);
                std::vector<int> shifted;
                // One frame was stepped before the recording began, so each recorded number is one
                // short of the count since entry.
                for (int f : got) shifted.push_back(f + 1);
                EXPECT_EQ(shifted, want) << "side " << side << " difficulty " << d;
                EXPECT_EQ(GetRandomCounter(), next.Counter());
                // The second volley has replaced the first pair, so the fields now hold the
                // second.
                EXPECT_FLOAT_EQ(en.m_fWalkLength, w.walk[1]);
                EXPECT_FLOAT_EQ(en.m_fPauseLength, w.pause[1]);
            }
        }
    }
}

TEST_F(En07Test, TheVolleyFansFromAboveTheWalker) {
    struct Case {
        int side, difficulty;
        float headings[3];
        float accelAngle, speed;
    };
    // Missiles are 30 degrees apart, from -60 up to 0 facing left and from 30 to 90 facing right,
    // so the sides are not mirror images. Shorter rows leave the other headings at zero, which are
    // not read because the loop stops at the difficulty.
    const Case cases[] = {
        {1, 1, {-60}, -60.0f, 300.0f - kLayerSpeed},
        {1, 3, {-60, -30, 0}, -60.0f, 300.0f - kLayerSpeed},
        {2, 2, {30, 60}, 30.0f, 300.0f},
        {2, 3, {30, 60, 90}, 30.0f, 300.0f},
    };
    for (const Case& c : cases) {
        world.ClearRecords();
        En07 en(&world, c.difficulty, 1);
        en.SetEntry(c.side);
        const Vector2 before = test::StepUntilShot(world, en, 600).m_vBefore;
        ASSERT_EQ(static_cast<int>(world.shots.size()), c.difficulty);
        for (int i = 0; i < c.difficulty; ++i) {
            const test::ShotRecord& shot = world.shots[static_cast<size_t>(i)];
            const BulletSpec& s = shot.m_Spec;
            EXPECT_EQ(s.m_nType, BL_ENMISSILE7);
            EXPECT_EQ(s.m_nLayer, 12);
            EXPECT_FLOAT_EQ(s.m_vPos.x, before.x);
            EXPECT_FLOAT_EQ(s.m_vPos.y, before.y - 30.0f);
            EXPECT_FLOAT_EQ(s.m_fHeading, c.headings[i]) << "side " << c.side << " missile " << i;
            // Every missile of a volley is pulled along the first one's heading, whatever its own.
            EXPECT_FLOAT_EQ(s.m_fAccelAngle, c.accelAngle);
            EXPECT_FLOAT_EQ(s.m_fAccel, 80.0f);
            EXPECT_FLOAT_EQ(s.m_fSpeed, c.speed);
            EXPECT_EQ(shot.m_bPlaySound, i == 0 ? 1 : 0);
            auto* missile = dynamic_cast<Missile*>(shot.m_pBullet.get());
            ASSERT_NE(missile, nullptr);
            EXPECT_FLOAT_EQ(missile->m_fTurnRate, 45.0f);
        }
    }
}

// Facing left it stands still on the screen while its firing picture plays; facing right it
// drifts with the ground. Then both walk on.
TEST_F(En07Test, ItStandsToFireThenWalksOn) {
    for (int side : {1, 2}) {
        world.ClearRecords();
        En07 en(&world, 2, 1);
        en.SetEntry(side);
        ASSERT_GT(test::StepUntil(en, 600, [&] { return !world.shots.empty(); }), 0);
        EXPECT_EQ(en.m_nAnimAction, 1);
        EXPECT_FLOAT_EQ(en.m_fAnimTime, 0.1f);
        // The firing picture runs from 0.1 s to its end.
        const int standing = FramesPast(kFireLength - 0.1f);
        for (int i = 1; i < standing; ++i) {
            const Vector2 before = en.GetPos();
            en.Update(kFrame);
            const float dx = en.GetX() - before.x;
            // Facing left, the walker makes up for the ground and keeps its x. Facing right it is
            // carried back one unit a frame.
            const float want = side == 1 ? 0.0f : kLayerSpeed * kFrame;
            EXPECT_NEAR(dx, want, 1e-4f) << "frame " << i;
            EXPECT_FLOAT_EQ(en.GetY(), 420.0f);
            EXPECT_EQ(en.m_nAnimAction, 1);
        }
        const Vector2 before = en.GetPos();
        en.Update(kFrame);
        EXPECT_EQ(en.m_nAnimAction, 2);
        EXPECT_FLOAT_EQ(en.GetAngle(), side == 1 ? 270.0f : 90.0f);
        // The walk resumes at full speed in the very frame the picture ends: about -1.83 units
        // facing left and 0.83 facing right.
        EXPECT_NEAR(en.GetX() - before.x, (side == 1 ? -(50.0f - kLayerSpeed) : 50.0f) * kFrame,
                    1e-4f);
        EXPECT_FLOAT_EQ(en.GetY(), 420.0f);
    }
}

} // namespace
