// Boss parts: attachment under mirroring, aim frames, wheels, attack animations, the arm's
// launch and return, and a part's death.
#include "game/ships/ShipPart.h"
#include "engine/core/Angles.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "game/ships/En.h"
#include "tests/game/support/ShipHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test::DrawPeek;
using test::TestAction;

// 1/64 is a power of two, so a float holds it exactly and summed frames carry no rounding. That
// lets the tests compare frame counts for equality: 0.5 s is exactly 32 frames.
constexpr float kDt = 1.0f / 64.0f;

class ShipPartTest : public test::ShipTest {
protected:
    ShipPartTest() : parent(&world, SHIP_BOSS03, 1, 1) { parent.SetPos(Vector2{300.0f, 200.0f}); }

    // A body sprite for the type whose action 0 lasts the duration.
    void Body(int type, float duration) {
        world.SetBodySprite(type, world.sprites.Make({test::Lasting(duration, 1)}));
    }

    // The parts keep this ship's address. As a fixture member it outlives the parts, which are
    // locals of the test bodies.
    En parent;
};

TEST_F(ShipPartTest, APartIsManagedByItsBossAndStartsAttached) {
    GunPart gun;
    gun.Init(SHIP_BOSS03GUN01, &world, &parent, Vector2{32.0f, 7.0f}, 0.0f, 0.0f);
    EXPECT_EQ(gun.m_bManaged, 0);
    EXPECT_EQ(gun.m_bAttached, 1);
    EXPECT_EQ(gun.m_Type, SHIP_BOSS03GUN01);
    EXPECT_EQ(gun.GetHP(), 100);
    EXPECT_EQ(gun.GetPartCount(), 0);
    // Starts at a non-zero value, so the zero below shows that GetTargetPos wrote its result.
    Vector2 t{1, 1};
    gun.GetTargetPos(t);
    EXPECT_EQ(t.x, 0.0f);
}

TEST_F(ShipPartTest, AttachedPartsFollowTheParentsMirroredOffsetAndAPlainPartDoesNot) {
    GunPart gun;
    gun.Init(SHIP_BOSS03GUN01, &world, &parent, Vector2{32.0f, 7.0f}, 0.0f, 0.0f);
    WheelPart wheel;
    wheel.Init(SHIP_BOSS03WHEEL, &world, &parent, Vector2{21.0f, 32.0f}, -50.0f);
    AnimPart anim;
    anim.Init(SHIP_BOSS05GUN01, &world, &parent, Vector2{-31.0f, -124.0f}, 0.3f, 1.0f);
    ShipPart fin;
    // A bare ShipPart goes through Attach, not Init, and keeps its offset as given when the parent
    // turns.
    fin.Attach(SHIP_BOSS07FIN, &world, &parent, Vector2{-20.0f, 17.0f});
    struct Case {
        Ship* part;
        Vector2 offset;
        bool followsMirror;
    };
    const Case cases[] = {{&gun, {32, 7}, true},
                          {&wheel, {21, 32}, true},
                          {&anim, {-31, -124}, true},
                          {&fin, {-20, 17}, false}};
    for (int facing : {1, 2}) {
        parent.m_nFacing = facing;
        // The parent also shifts by 1 or 2 px, and no Update runs before the parts are read, so
        // GetPos has to work from the parent's present position.
        parent.SetPos(Vector2{300.0f + static_cast<float>(facing), 200.0f});
        for (const Case& c : cases) {
            // For facing 2 the parent stands at x 302: the gun's offset flips to give 302 - 32 =
            // 270, while the fin stays at 302 - 20 = 282.
            const bool mirrored = facing == 2 && c.followsMirror;
            const Vector2 expected =
                parent.GetPos() + Vector2{mirrored ? -c.offset.x : c.offset.x, c.offset.y};
            EXPECT_FLOAT_EQ(c.part->GetPos().x, expected.x) << "type " << c.part->m_Type;
            EXPECT_FLOAT_EQ(c.part->GetPos().y, expected.y);
            EXPECT_EQ(c.part->IsMirrored(), mirrored ? 1 : 0);
        }
    }
    // Loose, a part is where it is.
    gun.m_bAttached = 0;
    gun.SetPos(Vector2{5.0f, 6.0f});
    EXPECT_FLOAT_EQ(gun.GetPos().x, 5.0f);
}

TEST_F(ShipPartTest, OnAMirroredParentAPartsRectangleStaysUnmirroredWhileItsPixelsMirror) {
    // The rectangle follows the part's own facing, which nothing sets, and the pixel test
    // follows the parent: art centred on the part's position keeps the two in agreement.
    TestAction a;
    a.m_Layers = {test::TestPicture{}};
    a.m_Layers[0].m_vOffset = Vector2{0.0f, -10.0f}; // off-centre: all to the right
    world.SetBodySprite(SHIP_BOSS03GUN01, world.sprites.Make({a}));
    GunPart gun;
    // A zero offset keeps the part at x 300 whichever way the parent faces, so only the art's own
    // offset can separate the rectangle from the pixels.
    gun.Init(SHIP_BOSS03GUN01, &world, &parent, Vector2{}, 0.0f, 0.0f);
    parent.m_nFacing = 2;
    Rect r;
    gun.GetRect(r);
    EXPECT_EQ(r.left, 300) << "unmirrored";
    EXPECT_EQ(gun.IsVecHit(Vector2{310.0f, 200.0f}), 0) << "the pixels lie mirrored, left";
    // This hit lies left of the rectangle's edge at 300. With off-centre art a point can hit the
    // pixels and miss the rectangle, so neither test can stand in for the other.
    EXPECT_EQ(gun.IsVecHit(Vector2{290.0f, 200.0f}), 1);
}

TEST_F(ShipPartTest, TheAimFrameIsTheClockwiseShareOfTheRange) {
    // A duration other than 1 makes a share that was not multiplied by the duration show up as a
    // wrong time.
    const float d = 1.8f;
    Body(SHIP_BOSS03ARM, d);
    struct Case {
        float low, high, angle;
        int mirrored;
        float time;
    };
    // The time is the duration times the clockwise distance from the lower limit over the width of
    // the range. For 45..135 at 100 that is 55 / 90 of 1.8 s, or 1.1 s. Mirroring turns the angle
    // into 360 minus itself first: 300 becomes 60, which lies 150 past 270. The upper limit gives
    // the full duration, but an angle outside the range falls back to 0.
    const Case cases[] = {
        {0, 0, 90, 0, 0.25f * d},               // equal limits: a full turn
        {0, 0, 0, 0, 0.0f},                     //
        {0, 0, -90, 0, 0.75f * d},              // brought into [0, 360)
        {0, 0, 90, 1, 0.75f * d},               // mirrored: 360 - 90
        {-90, 90, 300, 0, d / 6.0f},            // 30 of 180 from 270
        {-90, 90, 300, 1, d * 150.0f / 180.0f}, // 60: 150 of 180
        {-90, 90, 90, 0, d},                    // the upper limit
        {-90, 90, 180, 0, 0.0f},                // outside the range
        {45, 135, 100, 0, d * 55.0f / 90.0f},
        {45, 135, 10, 0, 0.0f},
    };
    ArmPart arm;
    arm.Init(SHIP_BOSS03ARM, &world, &parent, Vector2{-56.0f, 35.0f}, 0.0f, 0.0f, 100.0f);
    for (const Case& c : cases) {
        arm.m_fMinAngle = c.low;
        arm.m_fMaxAngle = c.high;
        arm.m_fAngle = c.angle;
        parent.m_nFacing = c.mirrored ? 2 : 1;
        // Both outputs start at values no case expects, so an output left unwritten fails.
        int action = -1;
        float t = -1.0f;
        arm.GetAnimState(&action, &t);
        EXPECT_EQ(action, 0);
        EXPECT_NEAR(t, c.time, 1e-4f)
            << c.low << ".." << c.high << " at " << c.angle << (c.mirrored ? " mirrored" : "");
    }
}

TEST_F(ShipPartTest, AWheelRollsThroughItsAnimationByDistance) {
    struct Case {
        float duration, cycle, start, speed, dt;
        float expected;
    };
    // The share of a turn is speed x dt / cycle, and a negative cycle makes negative speeds roll
    // forward. In the fourth row 100 x 2 / -50 is -4 turns, so 0.2 becomes -3.8 and must wrap to
    // 0.2; adding the duration just once would leave -2.8. A zero duration or a zero cycle sets
    // the time to 0, even from a start of 0.3.
    const Case cases[] = {
        {1.0f, -50.0f, 0.2f, -25.0f, 0.5f, 0.45f}, // forward: 12.5 px of 50 is a quarter
        {1.0f, -50.0f, 0.9f, -50.0f, 0.5f, 0.4f},  // wraps past the end
        {1.0f, -50.0f, 0.2f, 50.0f, 0.5f, 0.7f},   // backward below 0
        {1.0f, -50.0f, 0.2f, 100.0f, 2.0f, 0.2f},  // four turns backward
        {0.0f, -50.0f, 0.0f, -50.0f, 0.5f, 0.0f},  // a still picture: no NaN
        {1.0f, 0.0f, 0.3f, -50.0f, 0.5f, 0.0f},    // no distance per turn
    };
    for (const Case& c : cases) {
        Body(SHIP_BOSS03WHEEL, c.duration);
        WheelPart wheel;
        wheel.Init(SHIP_BOSS03WHEEL, &world, &parent, Vector2{21.0f, 32.0f}, c.cycle);
        wheel.m_fWheelTime = c.start;
        wheel.m_fSpeed = c.speed;
        // Called directly, so the rolling is tested apart from the rest of the frame's update.
        wheel.UpdateBehavior(c.dt);
        EXPECT_FALSE(std::isnan(wheel.m_fWheelTime));
        EXPECT_NEAR(wheel.m_fWheelTime, c.expected, 1e-4f)
            << "D " << c.duration << " from " << c.start << " at " << c.speed;
        float t = -1.0f;
        // The action pointer may be null when just the time is wanted.
        wheel.GetAnimState(nullptr, &t);
        EXPECT_FLOAT_EQ(t, wheel.m_fWheelTime);
    }
}

TEST_F(ShipPartTest, AnAttackCallsItsHookOnceAndEndsWithTheAnimation) {
    class Launcher : public AnimPart {
    public:
        int OnAttackFrame(int arg) override {
            calls.push_back(arg);
            return 1;
        }
        std::vector<int> calls;
    };
    Body(SHIP_BOSS05GUN01, 0.5f);
    Launcher part;
    part.Init(SHIP_BOSS05GUN01, &world, &parent, Vector2{-31.0f, -124.0f}, 0.3f, 2.0f);
    // Three idle frames put the part's age at 3 frames when the attack starts, which is why the
    // hook is expected at 3 + 10.
    test::Step(part, 3, kDt);
    float t = -1.0f;
    part.GetAnimState(nullptr, &t);
    EXPECT_FLOAT_EQ(t, 0.0f) << "idle shows the first frame";

    EXPECT_EQ(part.StartAttack(7), 1);
    // The return value is 1 here too, so it does not tell whether a new attack began.
    EXPECT_EQ(part.StartAttack(9), 1);
    EXPECT_EQ(part.m_nAttackArg, 7) << "a request during an attack changes nothing";
    int hookFrame = 0;
    const int idle = test::StepUntil(
        part, 100,
        [&] {
            // Keeps the first frame in which the hook has run; age x 64 is the frame number. Each
            // frame advances the animation by 2 / 64 = 0.03125 s, so frame 10 is the first past
            // 0.3, at 0.3125.
            if (!hookFrame && !part.calls.empty()) hookFrame = static_cast<int>(part.m_fAge * 64);
            return part.m_nAnimState == ANIM_IDLE;
        },
        kDt);
    // At twice the rate: the hook at 0.3 (frame 10 of the attack), idle at 0.5 (frame 16).
    EXPECT_EQ(part.calls, (std::vector<int>{7}));
    EXPECT_EQ(idle, 16);
    EXPECT_EQ(hookFrame, 3 + 10);
    // The next request starts the next attack.
    part.StartAttack(4);
    // The attack takes 16 frames, so 20 run past its end and a repeated call of the hook would
    // show.
    test::Step(part, 20, kDt);
    EXPECT_EQ(part.calls, (std::vector<int>{7, 4}));
}

TEST_F(ShipPartTest, ALaunchedArmSteersAtMostItsTurnRateThenStopsAndReturns) {
    Body(SHIP_BOSS03ARM, 1.0f);
    ArmPart arm;
    arm.Init(SHIP_BOSS03ARM, &world, &parent, Vector2{-56.0f, 35.0f}, -90.0f, 90.0f, 100.0f);
    world.hero.SetPos(Vector2{100.0f, 400.0f});
    test::Step(arm, 1, kDt);
    // Set after the step above, so that no idle frame comes between this angle and the launch.
    arm.m_fAngle = 0.0f; // launched upward, away from the hero below
    const Vector2 mount = arm.GetPos();
    ASSERT_EQ(arm.Launch(0.5f, 200.0f, 0.0f, 90.0f), 1);
    EXPECT_EQ(arm.Launch(9.0f, 1.0f, 1.0f, 1.0f), 1);
    EXPECT_FLOAT_EQ(arm.m_fLaunchTime, 0.5f) << "ignored unless idle";
    EXPECT_EQ(arm.IsLaunched(), 1);

    float heading = 0.0f;
    int launchFrames = 0;
    while (arm.m_nArmState == ARM_LAUNCH && launchFrames < 100) {
        arm.Update(kDt);
        ++launchFrames;
        EXPECT_EQ(arm.m_bAttached, 0);
        // The frame that ends the launch is counted, but its heading is not held to the steering
        // limit.
        if (arm.m_nArmState != ARM_LAUNCH) break;
        // The limit is 90 / 64, about 1.41 degrees a frame. AngleDiff is used because a plain
        // subtraction would see a turn from 0 to 359 as 359 degrees.
        EXPECT_LE(std::fabs(AngleDiff(heading, arm.GetAngle())), 90.0f * kDt + 1e-3f);
        EXPECT_NEAR(NormalizeAngle(arm.m_fAngle), arm.GetAngle(), 1e-3f) << "the aim follows";
        heading = arm.GetAngle();
    }
    EXPECT_EQ(launchFrames, 32) << "0.5 s";
    // At 90 degrees a second for 0.5 s the arm turns by 45 degrees at most, so it cannot curl back
    // towards its mount.
    EXPECT_GT(Distance(arm.GetPos(), mount), 50.0f);
    EXPECT_GT(world.CountParticles(SPR_EXPLO02), 0) << "a trail";

    // Standing still for 0.3 s, then pulled back and snapped on.
    const Vector2 stopped = arm.GetPos();
    int stopFrames = 0;
    while (arm.m_nArmState == ARM_STOP) {
        arm.Update(kDt);
        ++stopFrames;
    }
    EXPECT_EQ(stopFrames, 20) << "0.3 s reached in frame 20";
    EXPECT_NEAR(Distance(arm.GetPos(), stopped), 0.0f, 1e-3f);
    // Starts huge so that a snap in the very first return frame would still pass the check on the
    // frame before.
    float lastDistance = 1e9f;
    int returnFrames = 0;
    while (arm.m_nArmState == ARM_RETURN && returnFrames < 1000) {
        // Measured before the update: in the frame that snaps, this is the distance the arm was
        // snapped from, and lastDistance is the one at which it still had to fly.
        const float d = Distance(arm.GetPos(), parent.GetPos() + arm.GetOffset());
        arm.Update(kDt);
        ++returnFrames;
        if (arm.m_nArmState == ARM_IDLE) {
            EXPECT_LE(d, 70.0f / 3.0f + 1e-3f) << "snapped from within 23.3 px";
            EXPECT_GT(lastDistance, 70.0f / 3.0f) << "and not before";
        }
        lastDistance = d;
    }
    ASSERT_EQ(arm.m_nArmState, ARM_IDLE);
    EXPECT_FLOAT_EQ(arm.GetSpeed(), 0.0f);
    // Attachment is checked after one idle frame. The mount noted before the launch still applies
    // because the parent has not moved.
    arm.Update(kDt);
    EXPECT_EQ(arm.m_bAttached, 1);
    EXPECT_FLOAT_EQ(arm.GetPos().x, mount.x);
    EXPECT_FLOAT_EQ(arm.GetPos().y, mount.y);
}

TEST_F(ShipPartTest, TheArmTrailDrawsSpeedThenHeadingAndTheBubbleAction) {
    ArmPart arm;
    arm.Init(SHIP_BOSS03ARM, &world, &parent, Vector2{-56.0f, 35.0f}, -90.0f, 90.0f, 100.0f);
    arm.m_fAngle = 90.0f;
    arm.Launch(5.0f, 100.0f, 0.0f, 0.0f);
    arm.Update(0.01f); // the launch's entry; no trail yet
    world.ClearRecords();
    SetRandomCounter(2024);
    // Made after the counter is set, so that its draws match those of the update below.
    DrawPeek next;
    // 0.01 + 0.045 passes the 0.05 s interval once, which gives a single batch of three particles.
    arm.Update(0.045f); // 0.05 s passed
    ASSERT_EQ(world.particles.size(), 3u);
    const int rows[] = {SPR_EXPLO02, SPR_SMOKE01, SPR_BUBBLE01};
    for (int i = 0; i < 3; ++i) {
        const test::ParticleRecord& p = world.particles[static_cast<size_t>(i)];
        EXPECT_EQ(p.m_nRow, rows[i]);
        // The arm's speed of 100 is taken off, so the result runs from -20 to 50. Speed is drawn
        // before heading; swapping the two lines would compare the wrong draws.
        EXPECT_FLOAT_EQ(p.m_pParticle->GetSpeed(), next.Float(80.0f, 150.0f) - 100.0f);
        // Centred on -90, straight behind an arm that heads 90.
        EXPECT_FLOAT_EQ(p.m_pParticle->GetAngle(), next.Float(-110.0f, -70.0f));
        EXPECT_EQ(p.m_pParticle->m_nLayer, 12);
        EXPECT_FLOAT_EQ(p.m_pParticle->m_fLifetime, 1.5f);
    }
    // The bubble's action is the seventh and last draw, after the speeds and headings of all three
    // particles.
    EXPECT_EQ(world.particles[2].m_pParticle->m_nAction, next.Range(0, 2));
    EXPECT_EQ(GetRandomCounter(), next.Counter());
}

TEST_F(ShipPartTest, TheArmIsHitAlongItsLength) {
    ArmPart arm;
    arm.Init(SHIP_BOSS03ARM, &world, &parent, Vector2{}, -90.0f, 90.0f, 100.0f);
    arm.m_fAngle = 90.0f;
    Array<Rect> rects;
    arm.GetCollisionRects(rects);
    ASSERT_EQ(rects.GetCount(), 5);
    // A length of 100 gives one rectangle per 20 px. The fifth is centred 4 x 20 = 80 px along the
    // arm and reaches 20 px to each side.
    EXPECT_EQ(rects[4].left, 300 + 80 - 20);
    EXPECT_EQ(rects[4].bottom, 220);
    arm.m_fLength = 19.0f;
    // The array still holds five rectangles, so a count of 0 shows that the call empties it first.
    // 19 px is too short for even one.
    arm.GetCollisionRects(rects);
    EXPECT_EQ(rects.GetCount(), 0);
}

TEST_F(ShipPartTest, ADestroyedPartComesLooseSinksAndBurstsOnTheFloor) {
    parent.m_nLayer = 9;
    GunPart gun;
    gun.Init(SHIP_BOSS03GUN01, &world, &parent, Vector2{32.0f, 7.0f}, 0.0f, 0.0f);
    parent.m_nFacing = 2;
    const Vector2 onParent = gun.GetPos();
    SetRandomCounter(55);
    DrawPeek next;
    // The death draws its two counts first, debris and then puffs, before any draw for a single
    // particle.
    const int debris = next.Range(10, 20);
    const int puffs = next.Range(8, 12);
    gun.Damage(100, 1);
    ASSERT_EQ(gun.IsDying(), 1);
    EXPECT_EQ(gun.m_bAttached, 0);
    // The mirrored place, 300 - 32 = 268, has to become the part's own position as it comes loose,
    // or it would jump.
    EXPECT_FLOAT_EQ(gun.GetPos().x, onParent.x) << "loose where it was";
    EXPECT_EQ(gun.IsFlashOn(), 1);
    EXPECT_FLOAT_EQ(gun.m_fFlashDuration, 10.0f);
    EXPECT_EQ(world.CountParticles(SPR_EXPLO02), 1);
    EXPECT_EQ(world.CountParticles(SPR_DAMAGE), debris);
    EXPECT_EQ(world.CountParticles(SPR_SMOKE01), puffs);
    EXPECT_EQ(world.particles.back().m_pParticle->m_nLayer, 9) << "the parent's layer";
    EXPECT_EQ(world.CountSounds(SND_ENEMYDIE), 1);

    // Falling at 300 px/s^2 from y 207 to the floor at 420: about 1.2 s.
    parent.SetPos(Vector2{0.0f, 0.0f}); // the parent moving away changes nothing now
    float y = gun.GetY();
    const int frames = test::StepUntil(
        gun, 1000,
        [&] {
            EXPECT_GE(gun.GetY(), y);
            y = gun.GetY();
            return gun.IsDead() == 1;
        },
        kDt);
    // The square root of 2 x 213 / 300 is about 1.19 s; the tolerance of 0.05 s allows some three
    // frames either way.
    EXPECT_NEAR(static_cast<float>(frames) * kDt, std::sqrt(2.0f * 213.0f / 300.0f), 0.05f);
    EXPECT_EQ(world.CountParticles(SPR_DUST01), 10);
    // The count includes the sound from the moment the part came loose; the burst on the floor
    // adds the second.
    EXPECT_EQ(world.CountSounds(SND_ENEMYDIE), 2);
}

} // namespace
