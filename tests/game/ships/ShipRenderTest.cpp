// The one draw routine: the floor shadow, the mirror, the propeller at its offset mirrored by
// hand, and the submarine's composite with its gun frame by angle.
#include "engine/gfx/Gf2D.h"
#include "game/ships/HeroShip.h"
#include "game/ships/Ship.h"
#include "tests/game/support/ShipHarness.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

namespace {

using test::TestAction;
using test::TestPicture;

constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kGreen = 0x07E0;
constexpr uint16_t kBlue = 0x001F;
constexpr uint16_t kWhite = 0xFFFF;

class ShipRenderTest : public test::ShipTest {
protected:
    ShipRenderTest() {
        test::InstallHeadlessWindow();
        EXPECT_EQ(gf.Create(0), 1);
        gf.Clear(Color(0, 0, 0));
    }
    uint16_t Screen(int x, int y) { return gf.GetPixels()[y * gf.GetWidth() + x]; }
    // A sprite of actions showing w x h boxes of one colour each, centred.
    Sprite* Solid(std::vector<uint32_t> colours, int w, int h) {
        std::vector<TestAction> actions;
        for (uint32_t c : colours) {
            TestPicture p;
            p.m_nWidth = w;
            p.m_nHeight = h;
            p.m_vOffset = Vector2{static_cast<float>(-w / 2), static_cast<float>(-h / 2)};
            p.m_nColour = c;
            TestAction a;
            a.m_Layers = {p};
            actions.push_back(a);
        }
        return world.sprites.Make(actions);
    }
    Gf2D gf;
};

TEST_F(ShipRenderTest, ThePropellerSitsAtItsOffsetMirroredWithTheShip) {
    // EN01: the body and its propeller at (36, -3).
    world.SetBodySprite(SHIP_EN01, Solid({0xFF0000}, 10, 10));
    world.SetSprite(44, Solid({0x00FF00}, 4, 4));
    for (int facing : {1, 2}) {
        gf.Clear(Color(0, 0, 0));
        Ship ship(&world, SHIP_EN01, 12, Vector2{200.0f, 100.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 1);
        ship.m_nFacing = facing;
        ship.Render(gf);
        EXPECT_EQ(Screen(200, 100), kRed);
        EXPECT_EQ(Screen(facing == 1 ? 236 : 164, 97), kGreen) << "facing " << facing;
        EXPECT_EQ(Screen(facing == 1 ? 164 : 236, 97), 0) << "facing " << facing;
        EXPECT_EQ(gf.GetGC()->m_bMirror, 0) << "the mirror goes off after";
    }
}

TEST_F(ShipRenderTest, FloorShipsCastAShadowOnTheFloorAndTheFlashTintsOnlyTheBody) {
    world.SetBodySprite(SHIP_EN02, Solid({0x00FF00}, 10, 10));
    world.SetSprite(SPR_SHADOW01, Solid({0xFFFFFF, 0x0000FF}, 20, 4));
    Ship ship(&world, SHIP_EN02, 12, Vector2{300.0f, 380.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 1);
    ship.m_nFacing = 2;
    ship.StartHitFlash(2.0f, 0.5f);
    ship.m_fFlashTime = 1.0f; // |sin(180 x 0.5)| = 1: full red, averaged into the green
    ship.Render(gf);
    EXPECT_EQ(Screen(300, 423), kBlue) << "action 1 of the shadow, untinted";
    EXPECT_NE(Screen(300, 380), kGreen) << "the body tinted";
    EXPECT_NE(Screen(300, 380), 0);
    EXPECT_EQ(gf.GetGC()->m_bTint, 0);
}

TEST_F(ShipRenderTest, TheSubmarineShowsItsGunFrameByAngleAndItsPods) {
    // The gun's action turns once over 1 s in four frames: red up, green right, blue down,
    // white left.
    TestPicture gun;
    gun.m_nWidth = 6;
    gun.m_nHeight = 6;
    gun.m_vOffset = Vector2{-3.0f, -3.0f};
    TestAction turn;
    turn.m_fDuration = 1.0f;
    turn.m_nFrames = 4;
    turn.m_Layers = {gun};
    turn.m_FrameColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    world.SetSprite(SPR_SUB01GUN01, world.sprites.Make({turn}));
    world.SetBodySprite(SHIP_HERO, Solid({0x808080, 0x808080, 0x808080}, 4, 4));
    world.SetSprite(SPR_MISSILEPART, Solid({0x00FF00}, 4, 4));
    HeroShip hero(&world, SHIP_HERO, 11, Vector2{120.0f, 240.0f}, 90.0f, 200.0f, 0.0f, 50.0f, 1);
    struct Case {
        float angle;
        uint16_t colour;
    };
    for (const Case c : {Case{0.0f, kRed}, Case{90.0f, kGreen}, Case{180.0f, kBlue},
                         Case{-90.0f, kWhite}, Case{450.0f, kGreen}}) {
        hero.m_fGunAngle = c.angle;
        hero.Render(gf);
        EXPECT_EQ(Screen(120, 247), c.colour) << "gun at " << c.angle;
    }
    EXPECT_EQ(Screen(120, 224), 0) << "no missile pod while the slot is empty";
    hero.m_WeaponSlot[WEAPON_HOMINGMISSILE].m_nLevel = 1;
    hero.Render(gf);
    EXPECT_EQ(Screen(120, 224), kGreen) << "the missile pod above";
}

} // namespace
