// The item and particle lists of play: dropped items drifting to the floor and taken by the
// submarine, and the particles of every effect, aged, moved and culled each frame.
#include "engine/core/FatalError.h"
#include "engine/sprite/Sprite.h"
#include "game/effects/DropItem.h"
#include "game/effects/Particle.h"
#include "game/play/ScenePlay.h"
#include "game/ships/HeroShip.h"
#include "game/world/ItemTypes.h"
#include "game/world/Playfield.h"

namespace {

// The flash of a pickup on the submarine.
constexpr float kPickupFlashDuration = 1.0f;
constexpr float kPickupFlashFrequency = 3.0f;

// Hit points healed by a pickup: the share of the maximum, rounded half away from zero.
int HealOf(const HeroShip& hero, float share) {
    return RoundHalfAway(share * static_cast<float>(hero.GetMaxHP()));
}

} // namespace

DropItem* ScenePlay::AddItem(int type, int layer, const Vector2& pos) {
    auto* item = new DropItem(this, type, layer, pos); // the list owns it
    m_Items.Add(item);
    return item;
}

int ScenePlay::ProcessPickups() {
    HeroShip* hero = m_pHero.get();
    if (!hero) return 1;
    // The submarine collects whatever its life state: a sinking one too.
    Rect heroRect;
    hero->GetRect(heroRect);
    for (ListWalk walk(m_ItemWalks); walk.Index() < m_Items.GetCount(); walk.Next()) {
        DropItem* item = m_Items[walk.Index()];
        Rect r;
        item->GetRect(r);
        if (!RectOverlap(r, heroRect)) continue;
        switch (item->m_nType) {
        case ITEM_LIFE25:
        case ITEM_LIFE70:
            PlaySound(SND_LIFEUP, 0);
            hero->StartFlash(COLOR_GREEN, kPickupFlashDuration, kPickupFlashFrequency);
            hero->AddHP(HealOf(*hero, item->m_nType == ITEM_LIFE25 ? 0.25f : 0.7f));
            break;
        case ITEM_BOMB:
            PlaySound(SND_GETITEM, 0);
            hero->StartFlash(COLOR_BLUE, kPickupFlashDuration, kPickupFlashFrequency);
            hero->m_nBombs += 1;
            break;
        default:
            if (item->m_nType < ITEM_HOMINGMISSILE || item->m_nType > ITEM_SPEED)
                FatalError("Item Type Error in ScenePlay::ProcessScene");
            PlaySound(SND_GETITEM, 0);
            hero->ApplyItem(item->m_nType);
            break;
        }
        RemoveItem(walk.Index());
    }
    return 1;
}

int ScenePlay::RemoveItem(int index) {
    if (index < 0 || index >= m_Items.GetCount()) return 0;
    delete m_Items[index];
    m_Items.RemoveAt(index);
    m_ItemWalks.Removed(index);
    return 1;
}

int ScenePlay::ClearItems() {
    for (DropItem* item : m_Items) delete item;
    m_Items.RemoveAll();
    return 1;
}

int ScenePlay::ProcessItem(float dt) {
    for (ListWalk walk(m_ItemWalks); walk.Index() < m_Items.GetCount(); walk.Next()) {
        DropItem* item = m_Items[walk.Index()];
        item->Update(dt);
        Rect r;
        item->GetRect(r);
        if (item->IsExpired() || !IsRectNearScreen(r, 0, 0)) RemoveItem(walk.Index());
    }
    return 1;
}

Particle* ScenePlay::AddParticle(int kind, Sprite* sprite, int layer, const Vector2& pos,
                                 float heading, float speed, float accelAngle, float accel,
                                 int accelFollowsHeading, float animSpeed, float lifetime) {
    auto* particle = new Particle(this, kind, sprite, layer, pos, heading, speed, accelAngle, accel,
                                  accelFollowsHeading, animSpeed, lifetime); // listed
    m_Particles.Add(particle);
    return particle;
}

int ScenePlay::ProcessParticle(float dt) {
    for (Particle* particle : m_Particles) particle->Update(dt);
    // The dead and those off the screen go in one pass that keeps the order of the rest.
    RemoveWhere(m_Particles, [](Particle* particle) {
        if (particle->IsLive()) return false;
        delete particle;
        return true;
    });
    return 1;
}

int ScenePlay::ClearParticles() {
    for (Particle* particle : m_Particles) delete particle;
    m_Particles.RemoveAll();
    return 1;
}
