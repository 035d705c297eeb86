// The parts of bosses 1 to 6 as their bosses wire them: each part destroyed comes loose where it
// was, sinks to the floor and is dead while its boss fights on and still counts it; the body
// opens to damage exactly when its boss's rule says, for every set of parts lost; and a boss
// killed with its parts standing carries them down on their mounts and is dead within 3 s.
#include "game/bosses/Boss01.h"
#include "game/bosses/Boss02.h"
#include "game/bosses/Boss03.h"
#include "game/bosses/Boss04.h"
#include "game/bosses/Boss05.h"
#include "game/bosses/Boss06.h"
#include "game/world/Playfield.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

using test::kBossDt;

struct BossKind {
    const char* name;
    int parts;
    // The part whose loss alone opens the body to damage; -1: the loss of them all.
    int key;
    std::function<std::unique_ptr<Boss>(PlayWorld*)> make;
};

template <class B>
BossKind Kind(const char* name, int parts, int key = -1) {
    return {name, parts, key, [](PlayWorld* w) { return std::make_unique<B>(w, 1, 1); }};
}

// The crawler's body opens once its wheel (part 2) is gone.
const BossKind kKinds[] = {
    Kind<Boss01>("Boss01", 3), Kind<Boss02>("Boss02", 0), Kind<Boss03>("Boss03", 3, 2),
    Kind<Boss04>("Boss04", 1), Kind<Boss05>("Boss05", 3), Kind<Boss06>("Boss06", 2),
};

class BossPartsTest : public test::BossTest {
protected:
    // The boss past its entry, at rest in the middle of the screen (the fortress just risen).
    std::unique_ptr<Boss> Fighting(const BossKind& k) {
        std::unique_ptr<Boss> boss = k.make(&world);
        test::Step(*boss, 1, kBossDt);
        boss->SetPos(Vector2{320.0f, dynamic_cast<Boss05*>(boss.get()) ? 435.0f : 200.0f});
        boss->SetSpeed(0.0f);
        return boss;
    }
};

TEST_F(BossPartsTest, ADestroyedPartComesLooseSinksToTheFloorAndStaysCounted) {
    for (const BossKind& k : kKinds) {
        for (int i = 0; i < k.parts; ++i) {
            SCOPED_TRACE(std::string(k.name) + " part " + std::to_string(i));
            std::unique_ptr<Boss> boss = Fighting(k);
            ASSERT_EQ(boss->GetPartCount(), k.parts);
            auto* part = dynamic_cast<ShipPart*>(boss->GetPart(i));
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->m_pParent, boss.get());
            EXPECT_EQ(part->m_bAttached, 1);
            const Vector2 mount = part->GetPos();
            EXPECT_FLOAT_EQ(mount.x, boss->GetX() + part->GetOffset().x);
            EXPECT_FLOAT_EQ(mount.y, boss->GetY() + part->GetOffset().y);
            part->Damage(part->GetHP(), 1);
            ASSERT_TRUE(part->IsDying());
            EXPECT_EQ(part->m_bAttached, 0);
            EXPECT_FLOAT_EQ(part->GetPos().x, mount.x) << "loose where it was";
            // It falls straight down whatever the boss does, and bursts on the floor.
            const int frames = test::StepUntil(
                *boss, 20 * 64,
                [&] {
                    EXPECT_FLOAT_EQ(part->GetPos().x, mount.x);
                    return part->IsDead() == 1;
                },
                kBossDt);
            ASSERT_GT(frames, 0) << "it never reached the floor";
            EXPECT_GE(part->GetY(), GetPlayfieldBottom());
            EXPECT_TRUE(boss->IsAlive());
            EXPECT_EQ(boss->GetPartCount(), k.parts);
            EXPECT_EQ(boss->GetPart(i), part);
            EXPECT_TRUE(std::isfinite(boss->GetX()) && std::isfinite(boss->GetY()));
            // The boss fights on without it.
            test::Step(*boss, 10 * 64, kBossDt);
            EXPECT_TRUE(boss->IsAlive());
            EXPECT_TRUE(part->IsDead());
            world.ClearRecords();
        }
    }
}

TEST_F(BossPartsTest, TheBodyOpensToDamageExactlyWhenItsRuleSays) {
    for (const BossKind& k : kKinds) {
        // Every set of parts destroyed, as a bit mask.
        for (int lost = 0; lost < 1 << k.parts; ++lost) {
            SCOPED_TRACE(std::string(k.name) + " parts lost " + std::to_string(lost));
            std::unique_ptr<Boss> boss = Fighting(k);
            for (int i = 0; i < k.parts; ++i)
                if (lost & 1 << i) boss->GetPart(i)->Damage(boss->GetPart(i)->GetHP(), 1);
            const bool open = k.key >= 0 ? (lost & 1 << k.key) != 0 : lost == (1 << k.parts) - 1;
            EXPECT_EQ(boss->IsBodyVulnerable() != 0, open);
            world.ClearRecords();
        }
    }
}

TEST_F(BossPartsTest, KilledWithItsPartsStandingItCarriesThemDownOnTheirMounts) {
    for (const BossKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<Boss> boss = Fighting(k);
        // Rammed to death: the body dies whatever its parts, which stay on.
        boss->Kill(1);
        const float startY = boss->GetY();
        const int frames = test::StepUntil(
            *boss, 4 * 64,
            [&] {
                for (int i = 0; i < boss->GetPartCount(); ++i) {
                    auto* part = dynamic_cast<ShipPart*>(boss->GetPart(i));
                    EXPECT_TRUE(part->IsAlive());
                    EXPECT_EQ(part->m_bAttached, 1);
                    EXPECT_NEAR(part->GetPos().x, boss->GetX() + part->GetOffset().x, 1e-3f);
                    EXPECT_NEAR(part->GetPos().y, boss->GetY() + part->GetOffset().y, 1e-3f);
                }
                return boss->IsDead() == 1;
            },
            kBossDt);
        ASSERT_GT(frames, 0);
        EXPECT_LE(frames, 3 * 64 + 1);
        EXPECT_GT(boss->GetY(), startY) << "it sank";
        world.ClearRecords();
    }
}

} // namespace
