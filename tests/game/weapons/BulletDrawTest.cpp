// Bullets drawn into the back buffer: the opposite mirror rules of torpedoes and fish bombs,
// the beams of both lasers, and the types that draw nothing.
#include "engine/gfx/Gf2D.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletTable.h"
#include "tests/game/support/ShipHarness.h"
#include "tests/support/Headless.h"

#include <memory>
#include <utility>

namespace {

// Each test registers one of the two probe pictures under the sprite rows it needs, renders a
// bullet straight into gf and reads the pixels back. The buffer keeps what was drawn until Clear,
// so a count covers everything since the last one.
class BulletDrawTest : public test::ShipTest {
protected:
    void SetUp() override {
        test::InstallHeadlessWindow();
        ASSERT_EQ(gf.Create(0), 1);
        // A 4 x 4 picture right of the position: drawn mirrored it lies left of it.
        test::TestPicture p;
        p.m_nWidth = 4;
        p.m_nHeight = 4;
        // At x = 100 the unmirrored picture covers columns 106 to 109, clear of the position, so
        // the side it lies on tells the mirroring. At y = 100 its rows are 98 to 101, which row
        // 100 crosses.
        p.m_vOffset = Vector2{6.0f, -2.0f};
        p.m_bPlane = 0;
        test::TestAction a;
        a.m_Layers = {p};
        sideways = world.sprites.Make({a, a, a, a});
        // A 1 x 1 dot on the position, for counting beam points.
        test::TestPicture d;
        d.m_nWidth = 1;
        d.m_nHeight = 1;
        d.m_vOffset = Vector2{0.0f, 0.0f};
        d.m_bPlane = 0;
        test::TestAction da;
        da.m_Layers = {d};
        dot = world.sprites.Make({da, da, da, da});
    }
    // The caller owns the bullet. It starts with no speed, so it stays at p unless a test moves
    // it.
    std::unique_ptr<Bullet> Make(int type, const Vector2& p) {
        return std::unique_ptr<Bullet>(CreateBullet(&world, type, 12, p, 0, 0, 0, 0, 1));
    }
    // The drawn columns of a row: first and last, -1 when none.
    std::pair<int, int> Columns(int y) {
        int first = -1, last = -1;
        for (int x = 0; x < gf.GetWidth(); ++x)
            if (gf.GetPixels()[y * gf.GetWidth() + x] != 0) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    // Counts lit pixels, not draw calls: dots that fall on the same pixel count once.
    int Drawn() {
        int n = 0;
        for (int i = 0; i < gf.GetWidth() * 480; ++i) n += gf.GetPixels()[i] != 0 ? 1 : 0;
        return n;
    }

    Gf2D gf;
    // Both sprites belong to world.sprites; these pointers only borrow them.
    Sprite* sideways = nullptr;
    Sprite* dot = nullptr;
};

TEST_F(BulletDrawTest, TorpedoesAndFishBombsMirrorByOppositeFacings) {
    world.SetSprite(SPR_ENTORPEDO01, sideways);
    world.SetSprite(SPR_FISHBOMB, sideways);
    struct Case {
        int type, facing;
        bool mirrored;
    };
    const Case cases[] = {{BL_TORPEDO1, 1, false},
                          {BL_TORPEDO1, 2, true},
                          {BL_FISHBOMB, 2, false},
                          {BL_FISHBOMB, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.facing);
        gf.Clear(COLOR_BLACK);
        auto b = Make(c.type, {100, 100});
        // Each class has its own m_nFacing, so exactly one of the two casts succeeds for a case.
        if (auto* t = dynamic_cast<Torpedo*>(b.get())) t->m_nFacing = c.facing;
        if (auto* f = dynamic_cast<FishBomb*>(b.get())) f->m_nFacing = c.facing;
        b->Render(gf);
        const auto cols = Columns(100);
        if (c.mirrored)
            EXPECT_LT(cols.second, 100);
        else
            EXPECT_GT(cols.first, 100);
        EXPECT_EQ(gf.GetGC()->m_bMirror, 0) << "the flag is put back";
    }
}

TEST_F(BulletDrawTest, TheEnemyLaserDrawsItsBeamBehindItsHeadEveryThreePixels) {
    world.SetSprite(SPR_LASER01, dot);
    auto b = Make(BL_ENLASER2, {300, 200});
    b->Render(gf);
    EXPECT_EQ(Drawn(), 0) << "no beam before the head has moved";
    // The beam's start stays at 300, where the bullet was made, so the length becomes 30. Dots
    // fall at 330, 327 and so on down to 303; t = 30 is already outside.
    b->SetPos({330, 200});
    b->Render(gf);
    EXPECT_EQ(Drawn(), 10) << "t = 0, 3, ... 27";
    EXPECT_EQ(Columns(200), std::make_pair(303, 330));
    gf.Clear(COLOR_BLACK);
    // With a maximum of 12 the dots are at t = 0, 3, 6 and 9: the limit itself gets none.
    static_cast<EnemyLaser*>(b.get())->m_fMaxLength = 12.0f;
    b->Render(gf);
    EXPECT_EQ(Drawn(), 4) << "no longer than its maximum";
}

TEST_F(BulletDrawTest, TheSubmarinesBeamRunsFromTheMuzzleWhileHeLives) {
    world.SetSprite(SPR_LASER01, dot);
    // The start sprite is a single dot too, so it adds no pixel when it lands on a beam point: 50
    // / 5 + 1 = 11 stays the whole count.
    world.SetSprite(SPR_STARTLASER, dot);
    auto b = Make(BL_HEROLASER1, {100, 100});
    static_cast<HeroLaser*>(b.get())->m_fBeamLength = 50.0f;
    b->Render(gf);
    EXPECT_EQ(Drawn(), 0) << "no submarine, no beam";
    world.SetHeroGun({100, 100}, 90.0f);
    b->Render(gf);
    EXPECT_EQ(Columns(100), std::make_pair(100, 150)) << "dots every 5 pixels and both ends";
    EXPECT_EQ(Drawn(), 11);
    // Points off the screen are left out; the ends are drawn wherever they are.
    gf.Clear(COLOR_BLACK);
    // The beam now reaches from 620 to 670. Only 620, 625, 630 and 635 light a pixel; the end at
    // 670 lies outside the buffer.
    world.SetHeroGun({620, 100}, 90.0f);
    b->Render(gf);
    EXPECT_EQ(Drawn(), 4);
}

TEST_F(BulletDrawTest, BoltsDrawNothingThemselvesAndEveryOtherTypeDraws) {
    for (int row = 1; row < kSpriteRowCount; ++row) world.SetSprite(row, dot);
    for (int type = 1; type < kBulletTypeCount; ++type) {
        SCOPED_TRACE(type);
        gf.Clear(COLOR_BLACK);
        auto b = Make(type, {200, 200});
        // A laser whose start equals its head has no beam, so it gets a length of 10 here; the
        // hero's laser needs both a beam length and the gun set below.
        if (auto* l = dynamic_cast<EnemyLaser*>(b.get())) l->m_vStart = Vector2{190, 200};
        if (auto* h = dynamic_cast<HeroLaser*>(b.get())) h->m_fBeamLength = 20.0f;
        world.SetHeroGun({200, 200}, 90.0f);
        ASSERT_EQ(b->Render(gf), 1);
        // Checks both directions: a thunder type must leave the buffer black, and a type of
        // another class must light at least one pixel.
        EXPECT_EQ(Drawn() == 0, GetBulletClass(type) == BULLETCLASS_THUNDER);
    }
}

} // namespace
