// The missile carrier: its entry, and the launches from its stern, a table of predicted kinds,
// headings, speeds and turn rates at their rhythm.
#include "game/enemies/En17.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/ShooterKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kFrame;

class En17Test : public test::ShipTest {
protected:
    En17Test() { world.m_fLayerSpeed = -15.0f; }
};

TEST_F(En17Test, ItLaunchesARandomMissileFromItsSternEveryFourTenths) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        world.ClearRecords();
        SetRandomCounter(2500u + static_cast<uint32_t>(side));
        auto en = test::Enter<En17>(world, side, 1 + side);
        DrawPeek next;
        test::Frame(*en);
        EXPECT_FLOAT_EQ(en->GetY(), static_cast<float>(next.Range(100, 200)));
        EXPECT_NEAR(en->GetSpeed(), side == 1 ? 65.0f : 50.0f, 1e-3f);
        EXPECT_EQ(en->GetHP(), 800);
        EXPECT_EQ(en->m_nScore, 100);
        EXPECT_EQ(en->m_nMoney, 160);
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(testing::Message() << "launch " << k);
            const test::ShotFrame f = test::StepUntilShot(world, *en, 60);
            ASSERT_GT(f.m_nFrames, 0);
            // The timer passes 0.4 s on the launch's frame, and starts again from 0.
            const float waited = static_cast<float>(f.m_nFrames) * kFrame;
            EXPECT_GT(waited, 0.4f - 1e-4f);
            EXPECT_LE(waited - kFrame, 0.4f + 1e-4f);
            EXPECT_FLOAT_EQ(en->m_fFireTimer, 0.0f);
            ASSERT_EQ(world.shots.size() - f.m_nFirst, 1u);
            const test::ShotRecord& s = world.shots.back();
            // Drawn from the launch's last value back: speed, heading, kind; then the turn rate.
            const float speed = next.Float(50.0f, 300.0f);
            const float heading = static_cast<float>(next.Next(360));
            const int type = next.Range(BL_ENMISSILE1, BL_ENMISSILE8);
            const float turnRate = next.Float(60.0f, 180.0f);
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            EXPECT_EQ(s.m_Spec.m_nType, type);
            EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, f.m_vBefore.x + (side == 1 ? 40.0f : -40.0f));
            EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, f.m_vBefore.y + 8.0f);
            EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, heading);
            EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, speed);
            EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 0.0f);
            EXPECT_EQ(s.m_bPlaySound, 1);
            const auto* m = dynamic_cast<const Missile*>(s.m_pBullet.get());
            ASSERT_NE(m, nullptr);
            EXPECT_FLOAT_EQ(m->m_fTurnRate, turnRate);
        }
    }
}

TEST_F(En17Test, AboutTwoAndAHalfMissilesASecondOfEveryKind) {
    auto en = test::Enter<En17>(world, 1, 1);
    test::Step(*en, 60 * 60);
    const int launches = static_cast<int>(world.shots.size());
    // One launch each time the timer passes 0.4 s: 25 frames apart at 60 frames a second.
    EXPECT_GE(launches, 140);
    EXPECT_LE(launches, 150);
    bool seen[BL_ENMISSILE8 + 1] = {};
    for (const test::ShotRecord& s : world.shots) {
        ASSERT_GE(s.m_Spec.m_nType, BL_ENMISSILE1);
        ASSERT_LE(s.m_Spec.m_nType, BL_ENMISSILE8);
        seen[s.m_Spec.m_nType] = true;
    }
    for (int t = BL_ENMISSILE1; t <= BL_ENMISSILE8; ++t) EXPECT_TRUE(seen[t]) << t;
}

} // namespace
