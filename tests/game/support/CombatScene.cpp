/*
 * Backs a play scene with sprites, sounds, ships and a mission record that the test controls. The
 * sprite table is the shared state: SetSprite fills a row, GetSprite reads it and puts a blank
 * into an empty one, and CountParticles matches particles against it. A row should therefore be
 * set before anything asks for its sprite. PlaySound appends to the public list that CountSounds
 * tallies.
 */
#include "tests/game/support/CombatScene.h"

#include "engine/app/PlayerData.h"
#include "game/effects/Particle.h"
#include "game/ships/HeroShip.h"
#include "game/ships/ShipLooks.h"

#include <algorithm>

namespace test {

CombatScene::CombatScene(TestSprites& sprites) : m_Sprites(sprites) {}

CombatScene::~CombatScene() {
    // While the test's sprites and sounds are still this scene's.
    ClearShips();
    ClearBullets();
    ClearItems();
    ClearParticles();
    m_pHero.reset();
    m_pMission.reset();
}

Sprite* CombatScene::GetSprite(int row) {
    // Row 0, negative rows and rows past the table go to the base class, so m_pRows is indexed
    // only from 1 to kSpriteRowCount - 1.
    if (row <= 0 || row >= kSpriteRowCount) return ScenePlay::GetSprite(row);
    if (!m_pRows[row]) m_pRows[row] = m_Sprites.Blank(4, 1.0f);
    return m_pRows[row];
}

int CombatScene::PlaySound(int row, int) {
    sounds.push_back(row);
    return 1;
}

void CombatScene::SetSprite(int row, Sprite* sprite) {
    if (row > 0 && row < kSpriteRowCount) m_pRows[row] = sprite;
}

void CombatScene::SetBodySprite(int shipType, Sprite* sprite) {
    if (const ShipLook* look = GetShipLook(shipType)) SetSprite(look->m_nBodyRow, sprite);
}

HeroShip& CombatScene::MakeHero(const Vector2& pos, int level) {
    m_pHero = std::make_unique<HeroShip>(this, SHIP_HERO, 11, pos, 90.0f, 200.0f, 0.0f, 50.0f, 1);
    PlayerData data;
    for (int& l : data.m_UpgradeLevel) l = level;
    m_pHero->LoadPlayerData(&data);
    return *m_pHero;
}

MissionInfo& CombatScene::MakeMission(int playMode) {
    m_nPlayMode = playMode;
    m_pMission = std::make_unique<MissionInfo>();
    return *m_pMission;
}

Ship* CombatScene::List(Ship* ship) {
    m_Ships.Add(ship);
    for (int i = 0; i < ship->GetPartCount(); ++i)
        if (Ship* part = ship->GetPart(i)) m_Ships.Add(part);
    return ship;
}

int CombatScene::CountSounds(int row) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), row));
}

int CombatScene::CountParticles(int row) const {
    int n = 0;
    // The comparison is by pointer with the sprite the row holds now, so particles made before
    // SetSprite replaced that row are not counted.
    for (const Particle* p : m_Particles) n += p->m_pSprite == m_pRows[row] ? 1 : 0;
    return n;
}

SimpleEnemy::SimpleEnemy(PlayWorld* world, int type, const Vector2& pos, int hp)
    : En(world, type, 1, 1) {
    SetPos(pos);
    ResetHP(hp);
}

int SimpleEnemy::SetEntry(int side) {
    m_nEntrySide = side;
    return 1;
}

int SimpleEnemy::UpdateBehavior(float) {
    ++m_nFrames;
    return 1;
}

SimpleBoss::SimpleBoss(PlayWorld* world, const Vector2& pos, int hp, int partHp)
    : Boss(world, SHIP_BOSS05, 1, 1) {
    SetPos(pos);
    ResetHP(hp);
    // The parts are members, built only after the Boss base, so they are attached and handed over
    // in the body.
    m_Gun0.Attach(SHIP_BOSS05GUN01, world, this, Vector2{-60.0f, 0.0f});
    m_Gun1.Attach(SHIP_BOSS05GUN02, world, this, Vector2{60.0f, 0.0f});
    m_Gun2.Attach(SHIP_BOSS05GUN03, world, this, Vector2{0.0f, -40.0f});
    for (ShipPart* part : {&m_Gun0, &m_Gun1, &m_Gun2}) part->ResetHP(partHp);
    SetParts({&m_Gun0, &m_Gun1, &m_Gun2}, {&m_Gun0, &m_Gun1, &m_Gun2});
}

SimpleBoss::~SimpleBoss() = default;

int SimpleBoss::SetEntry(int side) {
    m_nEntrySide = side;
    return 1;
}

} // namespace test
