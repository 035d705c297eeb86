// Hit points and the life cycle, and the hit flash on the back buffer's tint.
#include "engine/object/LifeObject.h"
#include "engine/gfx/Gf2D.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the virtual calls of the life cycle.
class Life : public LifeObject {
public:
    using LifeObject::LifeObject;
    int GetRect(Rect& r) const override {
        r = Rect(0, 0, 1, 1);
        return 1;
    }
    int Render(Gf2D&) override { return 1; }
    // Without the base call the object stays in the dying state until SetDead is called, which the
    // slow object below relies on.
    int OnKill() override {
        calls.push_back("kill");
        return m_bDieAtOnce ? LifeObject::OnKill() : 1;
    }
    int OnDead() override {
        calls.push_back("dead");
        return 1;
    }
    std::vector<std::string> calls;
    bool m_bDieAtOnce = true;
};

TEST(LifeObject, DamageKillsOnceWithItsCause) {
    Life o;
    EXPECT_EQ(o.GetHP(), 100);
    o.Damage(30, 2);
    EXPECT_EQ(o.GetHP(), 70);
    EXPECT_EQ(o.IsAlive(), 1);
    // 100 - 30 - 70 = 0 brings the kill, and the cause kept is that of this last hit, not the
    // earlier 2.
    o.Damage(70, 1);
    EXPECT_EQ(o.GetHP(), 0);
    EXPECT_EQ(o.GetCause(), 1);
    EXPECT_EQ(o.IsDead(), 1) << "the base OnKill goes straight to dead";
    EXPECT_EQ(o.calls, (std::vector<std::string>{"kill", "dead"}));
    // Damage, healing and a second kill are all ignored once dead: hit points, cause and recorded
    // calls stay as they were.
    o.Damage(10, 2);
    o.AddHP(50);
    o.Kill(2);
    EXPECT_EQ(o.GetHP(), 0);
    EXPECT_EQ(o.GetCause(), 1);
    EXPECT_EQ(o.calls.size(), 2u) << "a dead object changes no more";
    // The way back to life. It sets the maximum as well as the current hit points.
    o.ResetHP(40);
    EXPECT_EQ(o.IsAlive(), 1);
    EXPECT_EQ(o.GetMaxHP(), 40);

    Life slow;
    slow.m_bDieAtOnce = false;
    slow.Kill(2);
    EXPECT_EQ(slow.IsDying(), 1);
    EXPECT_EQ(slow.SetDead(), 1);
    EXPECT_EQ(slow.IsDead(), 1);
}

TEST(LifeObject, HitPointsAndRatios) {
    Life o;
    // Written directly while the maximum is still 100, so that lowering the maximum to 50 has to
    // pull the current value down with it.
    o.m_nHP = 80;
    o.SetMaxHP(50);
    EXPECT_EQ(o.GetHP(), 50);
    EXPECT_FLOAT_EQ(o.GetHPRatio(), 1.0f);
    // 50 - 20 + 5 = 35, which leaves 15 lost out of 50, a ratio of 0.3.
    o.Damage(20, 1);
    o.AddHP(5);
    EXPECT_EQ(o.GetHP(), 35);
    EXPECT_EQ(o.GetLostHP(), 15);
    EXPECT_FLOAT_EQ(o.GetLostHPRatio(), 0.3f);
    // Healing stops at the maximum: 35 + 100 is held to 50.
    o.AddHP(100);
    EXPECT_EQ(o.GetHP(), 50);
    o.SetMaxHP(0);
    EXPECT_EQ(o.GetHPRatio(), 0.0f) << "no NaN from a max of 0";
    EXPECT_EQ(o.GetLostHPRatio(), 0.0f);
    // The 30, the 12 and the final 1 come back as the maximum, the layer and the managed flag.
    Life made(nullptr, 30, 12, Vector2(1, 2), 90, 5, 0, 0, 1);
    EXPECT_EQ(made.GetMaxHP(), 30);
    EXPECT_EQ(made.m_nLayer, 12);
    EXPECT_EQ(made.m_bManaged, 1);
    EXPECT_EQ(made.m_bOnScreen, 0);
}

TEST(GameObject, TheFlashPulsesTheTint) {
    test::InstallHeadlessWindow();
    Gf2D gf;
    ASSERT_EQ(gf.Create(0), 1);
    Life o;
    EXPECT_EQ(o.m_FlashColor, COLOR_RED);
    o.StartFlash(Color(200, 100, 50), 1.0f, 2.0f);
    struct Step {
        float dt;
        int on;
        Color tint;
    };
    // The time adds up over the steps: 0.25, 0.375, 0.5, 1.0. With these settings the angle is 360
    // degrees times that, so 0.25 gives sin 90 = 1 and 0.5 gives sin 180 = 0. At 0.375, 200 x
    // 0.7071 = 141.4 rounds to 141. The steps are exact in binary, so the sum reaches the duration
    // of 1.0 exactly.
    const Step steps[] = {
        {0.25f, 1, Color(200, 100, 50)}, // full colour
        {0.125f, 1, Color(141, 71, 35)}, // |sin 135| = 0.7071
        {0.125f, 1, Color(0, 0, 0)},     // zero at 0.5
        {0.5f, 0, Color(0, 0, 0)},       // off at 1.0
    };
    for (const Step& s : steps) {
        o.UpdateFlash(s.dt);
        EXPECT_EQ(o.IsFlashOn(), s.on);
        // Cleared first, so a 1 after BeginFlashDraw can only come from that call.
        gf.GetGC()->m_bTint = 0;
        o.BeginFlashDraw(gf);
        EXPECT_EQ(gf.GetGC()->m_bTint, s.on);
        // The colour is compared only while the flash is on, so the tint listed for the last step
        // is not checked.
        if (s.on) {
            EXPECT_EQ(gf.GetGC()->m_TintColor, s.tint) << o.m_fFlashTime;
        }
        // Has to follow each BeginFlashDraw, or the tint would stay on for whatever is drawn next.
        o.EndFlashDraw(gf);
        EXPECT_EQ(gf.GetGC()->m_bTint, 0);
    }
}

} // namespace
