// The ship list of play: building ships into it, their frame (behaviour, ramming against the
// submarine, deaths, the cull off screen), taking them out with a kill's rewards, and the
// queries over the list.
#include "engine/app/GameRun.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "game/effects/DropItem.h"
#include "game/effects/Particle.h"
#include "game/effects/Spawners.h"
#include "game/play/Rewards.h"
#include "game/play/ScenePlay.h"
#include "game/play/ShipFactory.h"
#include "game/ships/En.h"
#include "game/ships/HeroShip.h"
#include "game/world/ItemTypes.h"

#include <algorithm>

namespace {

// The hit flash of a ram or a bullet.
constexpr float kHitFlashDuration = 0.3f;
constexpr float kHitFlashFrequency = 3.3333f;
// Ships this far off the screen on any side leave the list.
constexpr int kCullMargin = 300;

// A candidate of the homing and lightning searches: alive, and its body takes damage.
bool IsTarget(Ship& ship) {
    return ship.IsAlive() && ship.IsBodyVulnerable();
}

} // namespace

Ship* ScenePlay::AddShip(int type, int difficulty, int pattern) {
    std::unique_ptr<En> made = CreateShip(*this, type, difficulty, pattern);
    const int side = made->ChooseEntry();
    made->SetEntry(side);
    En* ship = made.release(); // the list owns it from here
    m_Ships.Add(ship);
    // Its parts stand right after it; the boss owns them.
    for (int i = 0; i < ship->GetPartCount(); ++i)
        if (Ship* part = ship->GetPart(i)) m_Ships.Add(part);
    return ship;
}

int ScenePlay::ProcessShip(float dt) {
    HeroShip* hero = m_pHero.get();
    Rect heroRect;
    if (hero) hero->GetRect(heroRect);
    // A dead ship explodes once more and leaves the list; nothing more is done for it.
    const auto removeDead = [this](int index) {
        AddKillExplosion(*this, 12, m_Ships[index]->GetPos());
        RemoveShip(index, 1);
    };
    for (ListWalk walk(m_ShipWalks); walk.Index() < m_Ships.GetCount(); walk.Next()) {
        Ship* ship = m_Ships[walk.Index()];
        if (ship->IsDead()) {
            removeDead(walk.Index());
            continue;
        }
        if (ship->m_bManaged) ship->Update(dt);
        if (walk.Lost()) continue;
        if (hero && RamHero(*hero, heroRect, walk.Index())) continue;
        if (walk.Lost()) continue;
        if (ship->IsDead()) removeDead(walk.Index());
    }
    for (ListWalk walk(m_ShipWalks); walk.Index() < m_Ships.GetCount(); walk.Next()) {
        Ship* ship = m_Ships[walk.Index()];
        if (ship->m_bManaged && !ship->IsRectIntersect(kCullMargin, kCullMargin))
            RemoveShip(walk.Index(), 0);
    }
    return 1;
}

int ScenePlay::RamHero(HeroShip& hero, const Rect& heroRect, int index) {
    Ship* ship = m_Ships[index];
    if (!ship->IsAlive() || !hero.IsAlive()) return 0;
    Rect shipRect;
    ship->GetRect(shipRect);
    if (!RectOverlap(shipRect, heroRect)) return 0;
    const Polygon hull{hero.m_HullPoints.begin(), hero.m_HullPoints.GetCount()};
    if (!ship->IsPolyInRect(hull, hero.GetPos())) return 0;

    const Vector2 contact = (ship->GetPos() + hero.GetPos()) * 0.5f;
    // The submarine's blow first, then the ship's: both land when both are ready.
    if (hero.m_bRamReady) {
        PlaySound(SND_DAMAGE, 0);
        ship->Damage(hero.m_nRamDamage, 1);
        ship->StartHitFlash(kHitFlashDuration, kHitFlashFrequency);
        hero.StartRamCooldown();
        AddHitSparks(*this, 12, contact);
    }
    if (ship->m_bRamReady) {
        PlaySound(SND_DAMAGE, 0);
        hero.Damage(ship->m_nRamDamage, 2);
        hero.StartHitFlash(kHitFlashDuration, kHitFlashFrequency);
        ship->StartRamCooldown();
        AddHitSparks(*this, 12, contact);
    }
    const int layer = hero.m_nLayer;
    // The submarine was alive before this contact: it has just been killed (it sinks).
    if (!hero.IsAlive()) {
        AddKillExplosion(*this, layer, hero.GetPos());
        AddBurstExplosion(*this, layer, contact);
    }
    // A ship that merely started dying (a boss, a part) plays its death out first.
    if (ship->IsDead()) {
        AddKillExplosion(*this, layer, ship->GetPos());
        AddBurstExplosion(*this, layer, contact);
        RemoveShip(index, 1);
        return 1;
    }
    return 0;
}

int ScenePlay::RemoveShip(int index, int killed) {
    if (index < 0 || index >= m_Ships.GetCount()) return 0;
    Ship* ship = m_Ships[index];
    const int managed = ship->m_bManaged;
    // Only a kill by the player books: not a cull, not a clear of the list.
    if (killed && managed && ship->GetCause() == 1) BookKill(*ship);
    // Its parts leave the list first; one that died earlier has left it already.
    for (int i = 0; i < ship->GetPartCount(); ++i) {
        Ship* part = ship->GetPart(i);
        int at = -1;
        if (part && FindShipById(part->m_nUniqueId, &at)) RemoveShip(at, 1);
    }
    // Its parts stood after it, so its index holds; it is looked for only if that ever fails.
    if (index >= m_Ships.GetCount() || m_Ships[index] != ship)
        index = static_cast<int>(std::find(m_Ships.begin(), m_Ships.end(), ship) - m_Ships.begin());
    if (managed) {
        if (killed && !IsBossShipType(ship->m_Type)) PlaySound(SND_ENEMYDIE, 0);
        delete ship; // its boss deletes a part
    }
    if (index < m_Ships.GetCount()) {
        m_Ships.RemoveAt(index);
        m_ShipWalks.Removed(index);
    }
    return 1;
}

int ScenePlay::BookKill(Ship& ship) {
    const En* en = dynamic_cast<const En*>(&ship);
    const int score = en ? en->m_nScore : 0;
    const int money = en ? en->m_nMoney : 0;
    if (m_pMission) {
        m_pMission->m_nKills += 1;
        m_pMission->m_nScore += score;
        m_pMission->m_nMoney += money;
    }
    const Vector2 p = ship.GetPos();
    const float heading = RandomFloat(-20.0f, 20.0f);
    Particle* text = AddParticle(PARTICLE_TEXT, GetSprite(SPR_GAGENUM), 0, p, heading, 150.0f,
                                 180.0f, 300.0f, 0, 1.0f, 1.2f);
    text->SetText(&m_TextFont, String("$") + String(money, 10));
    int item = ITEM_NULL;
    if (m_nPlayMode == GPLAY_SURVIVAL) {
        if (RandomRange(1, GetSurvivalDropOdds(GetSurvivalLevel())) == 1)
            item = RandomRange(ITEM_LIFE25, ITEM_SPEED);
    } else if (RandomRange(1, kCampaignDropOdds) == 1) {
        item = RandomRange(ITEM_LIFE25, ITEM_BOMB);
    }
    if (item != ITEM_NULL) AddItem(item, 11, p);
    return 1;
}

int ScenePlay::ClearShips() {
    // A managed ship takes its parts with it; a dying boss books nothing.
    for (ListWalk walk(m_ShipWalks); walk.Index() < m_Ships.GetCount(); walk.Next())
        if (m_Ships[walk.Index()]->m_bManaged) RemoveShip(walk.Index(), 0);
    m_Ships.RemoveAll();
    return 1;
}

int ScenePlay::GetEnemyCount() const {
    int n = 0;
    for (const Ship* ship : m_Ships) n += ship->m_bManaged ? 1 : 0;
    return n;
}

Ship* ScenePlay::FindShipById(int id, int* index) {
    for (int i = 0; i < m_Ships.GetCount(); ++i) {
        if (m_Ships[i]->m_nUniqueId != id) continue;
        if (index) *index = i;
        return m_Ships[i];
    }
    if (index) *index = -1;
    return nullptr;
}

Ship* ScenePlay::FindNearestShip(const Vector2& p, int* index) {
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < m_Ships.GetCount(); ++i) {
        Ship* ship = m_Ships[i];
        if (!IsTarget(*ship)) continue;
        const float d = DistanceSquared(p, ship->GetPos());
        if (best < 0 || d < bestDistance) { // a tie stays with the earlier ship
            best = i;
            bestDistance = d;
        }
    }
    if (index) *index = best;
    return best < 0 ? nullptr : m_Ships[best];
}

Ship* ScenePlay::FindRandomShip(int excludedId, int* index) {
    const auto candidate = [excludedId](Ship& ship) {
        return IsTarget(ship) && ship.m_nUniqueId != excludedId;
    };
    int n = 0;
    for (Ship* ship : m_Ships) n += candidate(*ship) ? 1 : 0;
    if (index) *index = -1;
    // No candidate, no draw: Random(n - 1) would be asked for a range of every value.
    if (n == 0) return nullptr;
    int k = static_cast<int>(Random(static_cast<uint32_t>(n - 1)));
    for (int i = 0; i < m_Ships.GetCount(); ++i) {
        if (!candidate(*m_Ships[i]) || k-- > 0) continue;
        if (index) *index = i;
        return m_Ships[i];
    }
    return nullptr;
}
