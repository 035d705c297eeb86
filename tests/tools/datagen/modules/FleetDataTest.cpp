// The fleet's rows as play reads them: the submarine's body covers the hull it is hit and rams
// with, every ship's muzzles, sterns and part mounts lie on its pixels, gun and arm barrels
// reach their muzzles along the aim they show, parts are as wide either side of their mount
// (play tests a part's rectangle with its own facing but its pixels with its parent's), floor
// ships stand on the floor line, and the actions whose lengths the behaviours wait for or
// whose times run on are one-shot or looping as the code needs.
#include "tests/tools/datagen/modules/DataSetFixture.h"

#include "engine/core/Rect.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "engine/sprite/SpriteObj.h"
#include "engine/sprite/SpritePicture.h"
#include "game/ships/ShipLooks.h"
#include "game/ships/ShipPart.h"
#include "game/world/PlayTables.h"
#include "game/world/ShipTypes.h"
#include "tools/datagen/modules/ShipAnchors.h"
#include "tools/datagen/modules/ShipRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace datagen {
namespace {

using namespace play;

class FleetDataTest : public InDataSetTest {
protected:
    void TearDown() override {
        for (auto& [row, s] : m_Rows) s->Clear();
        m_Cache.Clear();
        InDataSetTest::TearDown();
    }
    const Sprite& Row(int row) {
        auto& s = m_Rows[row];
        if (!s) {
            s = std::make_unique<Sprite>();
            s->SetImageCache(&m_Cache);
            EXPECT_EQ(s->LoadFromFile(kPlaySpriteFiles[row]), 1) << kPlaySpriteFiles[row];
        }
        return *s;
    }
    const SpriteAction* Action(int row, int action) { return Row(row).GetAction(action); }
    float Length(int row, int action) {
        const SpriteAction* a = Action(row, action);
        return a ? a->GetDuration() : -1.0f;
    }
    bool Hits(int row, int action, float t, float x, float y) {
        const SpriteAction* a = Action(row, action);
        return a && a->HitTest(Vector2(x, y), Vector2(), t, HITTEST_AUTO) >= 0;
    }
    // Some pixel of the action within `reach` of (x, y).
    bool HitsNear(int row, int action, float t, float x, float y, float reach) {
        for (float dy = -reach; dy <= reach; dy += 1.0f)
            for (float dx = -reach; dx <= reach; dx += 1.0f)
                if (dx * dx + dy * dy <= reach * reach && Hits(row, action, t, x + dx, y + dy))
                    return true;
        return false;
    }
    Rect Bounds(int row, int action, float t) {
        Rect r;
        const SpriteAction* a = Action(row, action);
        EXPECT_TRUE(a && a->GetBounds(r, t)) << kPlaySpriteFiles[row] << " action " << action;
        return r;
    }

    ImageCache m_Cache;
    std::map<int, std::unique_ptr<Sprite>> m_Rows;
};

TEST_F(FleetDataTest, TheSubmarineIsHitOverTheHullItRamsWith) {
    // The ram outline play tests enemies' pixels at, relative to the submarine's position.
    const float hull[19][2] = {{0, 0},     {0, -26},   {15, -16},  {31, -10}, {36, 1},
                               {24, 10},   {12, 15},   {0, 15},    {-14, 11}, {-22, 1},
                               {-29, -5},  {-33, 4},   {-37, 13},  {-42, 0},  {-45, -6},
                               {-31, -11}, {-22, -19}, {-14, -15}, {-7, -23}};
    for (int action = 0; action < 3; ++action) {
        SCOPED_TRACE(action);
        // The rectangle play confines the submarine by: round the hull, not much beyond it.
        const Rect r = Bounds(SPR_SUB01BODY, action, 0.0f);
        EXPECT_LE(r.left, -45);
        EXPECT_GE(r.left, -48);
        EXPECT_GE(r.right, 36);
        EXPECT_LE(r.right, 39);
        EXPECT_LE(r.top, -26);
        EXPECT_GE(r.top, -30);
        EXPECT_GE(r.bottom, 15);
        EXPECT_LE(r.bottom, 18);
        for (const auto& p : hull)
            EXPECT_TRUE(HitsNear(SPR_SUB01BODY, action, 0.0f, p[0], p[1], 2.0f))
                << p[0] << ", " << p[1];
    }
}

TEST_F(FleetDataTest, EveryMuzzleSternAndMountLiesOnItsShip) {
    for (const ShipKind& kind : EnemyKinds()) {
        const ShipLook* look = GetShipLook(kind.type);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->m_nBodyRow, kind.body);
        for (const Muzzle& m : kind.muzzles) {
            // The body, or the propeller or fin play draws over it at its offset.
            const bool onBody = HitsNear(kind.body, kind.action, 0.0f, m.at.x, m.at.y, m.reach);
            const bool onExtra =
                look->m_nExtraRow &&
                HitsNear(look->m_nExtraRow, 0, 0.0f, m.at.x - look->m_vExtraOffset.x,
                         m.at.y - look->m_vExtraOffset.y, m.reach);
            EXPECT_TRUE(onBody || onExtra)
                << kPlaySpriteFiles[kind.body] << " at " << m.at.x << ", " << m.at.y;
        }
    }
    for (const BossKind& boss : BossKinds()) {
        for (const Muzzle& m : boss.muzzles) {
            const ShipLook* look = GetShipLook(boss.type);
            const bool onExtra =
                look && look->m_nExtraRow &&
                HitsNear(look->m_nExtraRow, 0, 0.0f, m.at.x - look->m_vExtraOffset.x,
                         m.at.y - look->m_vExtraOffset.y, m.reach);
            EXPECT_TRUE(onExtra || HitsNear(boss.body, 0, 0.0f, m.at.x, m.at.y, m.reach))
                << kPlaySpriteFiles[boss.body] << " at " << m.at.x << ", " << m.at.y;
        }
        for (const BossPart& part : boss.parts) {
            // A part hangs on its body: the body has pixels round its mount.
            EXPECT_TRUE(HitsNear(boss.body, 0, 0.0f, part.mount.x, part.mount.y, 12.0f))
                << kPlaySpriteFiles[part.row] << " on " << kPlaySpriteFiles[boss.body];
            if (part.kind == PartKind::Anim) {
                EXPECT_TRUE(HitsNear(part.row, 0, 0.0f, part.muzzle.x, part.muzzle.y, 6.0f))
                    << kPlaySpriteFiles[part.row];
            }
        }
    }
}

TEST_F(FleetDataTest, BarrelsReachTheirMuzzlesAlongTheAimTheyShow) {
    struct Gun {
        int row;
        float reach, from, to; // the aim range shown, clockwise (from == to: a full turn)
        bool bBackward;
    };
    std::vector<Gun> guns = {{SPR_SUB01GUN01, 33, 0, 0, false}};
    for (const BossKind& boss : BossKinds())
        for (const BossPart& part : boss.parts)
            if (part.reach > 0)
                guns.push_back({part.row, part.reach, part.kind == PartKind::Arm ? -90.0f : 0.0f,
                                part.kind == PartKind::Arm ? 90.0f : 0.0f, part.bBackward});
    for (const Gun& g : guns) {
        const float d = Length(g.row, 0);
        ASSERT_GT(d, 0.0f) << kPlaySpriteFiles[g.row];
        for (float aim : {0.0f, 45.0f, 90.0f, 200.0f, 270.0f, 315.0f}) {
            const bool inRange = g.from == g.to || aim <= g.to || aim >= 360.0f + g.from;
            if (!inRange) continue;
            // The hero's gun is drawn at angle / 360 of its turn, as AimFrameTime gives.
            const float t = AimFrameTime(aim, g.from, g.to, 0, d);
            const float h = (g.bBackward ? aim + 180.0f : aim) * 3.14159265f / 180.0f;
            const float sx = std::sin(h), sy = -std::cos(h);
            SCOPED_TRACE(std::string(kPlaySpriteFiles[g.row]) + " aimed at " + std::to_string(aim));
            EXPECT_TRUE(HitsNear(g.row, 0, t, sx * (g.reach - 2), sy * (g.reach - 2), 3.0f));
            EXPECT_FALSE(HitsNear(g.row, 0, t, sx * (g.reach + 8), sy * (g.reach + 8), 2.0f));
        }
    }
}

TEST_F(FleetDataTest, PartsAreAsWideEitherSideOfTheirMount) {
    for (const BossKind& boss : BossKinds())
        for (const BossPart& part : boss.parts) {
            const float d = Length(part.row, 0);
            for (float t : {0.0f, d * 0.3f, d * 0.7f}) {
                const Rect r = Bounds(part.row, 0, t);
                EXPECT_LE(std::abs(r.left + r.right), 2) << kPlaySpriteFiles[part.row];
            }
        }
}

TEST_F(FleetDataTest, FloorShipsStandOnTheFloorLine) {
    for (const ShipKind& kind : EnemyKinds()) {
        if (!IsFloorShipType(kind.type)) continue;
        bool bStands = false, bBelow = false;
        for (float x = -40; x <= 40; x += 1.0f) {
            bStands = bStands || Hits(kind.body, kind.action, 0.0f, x, -1.0f);
            bBelow = bBelow || Hits(kind.body, kind.action, 0.0f, x, 4.0f);
        }
        EXPECT_TRUE(bStands) << kPlaySpriteFiles[kind.body];
        EXPECT_FALSE(bBelow) << kPlaySpriteFiles[kind.body];
    }
    // The walking crab boss stands at y 340: its feet reach 80 pixels down to the floor line.
    EXPECT_GE(Bounds(ROW_BOSS10BODY, 5, 0.0f).bottom, 78);
    // The kraken fights from under the floor line: it must be hittable up to its highest ports.
    EXPECT_LE(Bounds(ROW_BOSS05BODY, 0, 0.0f).top, -225);
}

TEST_F(FleetDataTest, ActionsLastAsLongAsTheBehavioursWaitAndLoopWhereTimeRunsOn) {
    struct Timed {
        int row, action;
        float longerThan; // the length must pass it (a one-shot action the code waits out)
    };
    const Timed lengths[] = {
        {ROW_EN01BODY, 1, 0.25f},   {ROW_EN05BODY, 1, 0.16f},    {ROW_EN07BODY, 1, 0.1f},
        {ROW_EN08BODY, 2, 0.5f},    {ROW_EN09BODY, 1, 0.0f},     {ROW_EN11BODY, 1, 0.0f},
        {ROW_EN15BODY, 1, 0.99f},   {ROW_BOSS01GUN02, 0, 0.25f}, {ROW_BOSS02BODY, 1, 0.0f},
        {ROW_BOSS02BODY, 3, 0.0f},  {ROW_BOSS02BODY, 4, 0.42f},  {ROW_BOSS02BODY, 7, 0.0f},
        {ROW_BOSS02BODY, 8, 0.42f}, {ROW_BOSS03BODY, 2, 1.49f},  {ROW_BOSS04BODY, 1, 0.47f},
        {ROW_BOSS04BODY, 2, 0.47f}, {ROW_BOSS04BODY, 3, 0.47f},  {ROW_BOSS06BODY, 1, 0.0f},
        {ROW_BOSS07BODY, 2, 0.0f},  {ROW_BOSS07BODY, 4, 0.0f},   {ROW_BOSS08BODY, 4, 0.0f},
        {ROW_BOSS08BODY, 5, 0.4f},  {ROW_BOSS09BODY, 1, 0.0f},   {ROW_BOSS09BODY, 3, 0.0f},
        {ROW_BOSS09BODY, 6, 0.0f},  {ROW_BOSS10BODY, 1, 0.375f}, {ROW_BOSS10BODY, 2, 0.0f},
        {ROW_BOSS10BODY, 4, 0.0f},  {ROW_BOSS10BODY, 5, 0.15f},  {ROW_BOSS11BODY, 1, 0.0f},
        {ROW_BOSS11BODY, 4, 0.3f},  {ROW_BOSS11BODY, 5, 0.0f},
    };
    for (const Timed& a : lengths)
        EXPECT_GT(Length(a.row, a.action), a.longerThan)
            << kPlaySpriteFiles[a.row] << " action " << a.action;
    // Shown at a time that runs on for seconds: they must loop, with a length.
    const std::pair<int, int> loops[] = {
        {ROW_EN01BODY, 0},   {ROW_EN05BODY, 0},     {ROW_EN07BODY, 2},      {ROW_EN08BODY, 0},
        {ROW_EN09BODY, 0},   {ROW_EN10BODY, 0},     {ROW_EN11BODY, 2},      {ROW_EN12BODY, 0},
        {ROW_EN15BODY, 1},   {ROW_EN01SPIN, 0},     {ROW_EN17FIN, 0},       {SPR_SUB01SPIN, 0},
        {SPR_SUB01EYE01, 0}, {ROW_BOSS01SPIN01, 0}, {ROW_BOSS03WHEEL, 0},   {ROW_BOSS05BODY, 0},
        {ROW_BOSS07FIN, 0},  {ROW_BOSS08BODY, 0},   {ROW_BOSS08WHEEL01, 0}, {ROW_BOSS09BODY, 0},
        {ROW_BOSS07BODY, 1}, {ROW_BOSS07BODY, 3},   {ROW_BOSS08BODY, 2},    {ROW_BOSS09BODY, 2},
        {ROW_BOSS09BODY, 5}, {ROW_BOSS10BODY, 3},   {ROW_BOSS10BODY, 5},    {ROW_BOSS10BODY, 6},
        {ROW_BOSS11BODY, 0}, {ROW_BOSS11BODY, 2},
    };
    for (const auto& [row, action] : loops) {
        SCOPED_TRACE(std::string(kPlaySpriteFiles[row]) + " action " + std::to_string(action));
        const SpriteAction* a = Action(row, action);
        ASSERT_NE(a, nullptr);
        EXPECT_GT(a->GetDuration(), 0.0f);
        for (int l = 0; l < a->GetLayerCount(); ++l) {
            const SpriteObj* o = a->GetLayer(l);
            EXPECT_TRUE(!o || o->GetLoopPictures()) << "layer " << l;
        }
    }
    // The gun parts all hold a full turn over one length.
    for (int row :
         {ROW_BOSS01GUN01, ROW_BOSS03GUN01, ROW_BOSS04GUN01, ROW_BOSS05GUN03, ROW_BOSS06GUN01,
          ROW_BOSS06GUN02, ROW_BOSS07GUN01, ROW_BOSS08GUN01, ROW_BOSS09GUN01, ROW_BOSS10GUN01})
        EXPECT_FLOAT_EQ(Length(row, 0), kGunTurnSeconds) << kPlaySpriteFiles[row];
    // The body rows hold every action their code selects by index.
    const std::pair<int, int> counts[] = {
        {SPR_SUB01BODY, 3},  {ROW_EN01BODY, 2},   {ROW_EN02BODY, 4},   {ROW_EN05BODY, 2},
        {ROW_EN06BODY, 4},   {ROW_EN07BODY, 3},   {ROW_EN08BODY, 3},   {ROW_EN09BODY, 2},
        {ROW_EN10BODY, 2},   {ROW_EN11BODY, 3},   {ROW_EN15BODY, 2},   {ROW_BOSS02BODY, 9},
        {ROW_BOSS03BODY, 3}, {ROW_BOSS04BODY, 4}, {ROW_BOSS06BODY, 2}, {ROW_BOSS07BODY, 5},
        {ROW_BOSS08BODY, 6}, {ROW_BOSS09BODY, 7}, {ROW_BOSS10BODY, 7}, {ROW_BOSS11BODY, 6},
    };
    for (const auto& [row, n] : counts)
        EXPECT_GE(Row(row).GetActionCount(), n) << kPlaySpriteFiles[row];
}

} // namespace
} // namespace datagen
