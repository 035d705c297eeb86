// A play world for tests: it makes real bullets, particles and items (so firers can set their
// fields as in play) and keeps them with the values they were made with, records the sounds,
// screen flashes, bomb clears and ship requests, answers a layer speed and a hero the test
// places, and serves sprites made in memory. Nothing moves by itself: tests step the ships.
//
// Rows the test has not given a sprite hold a sprite of four 1-second actions that show
// nothing (no bounds, no hits), one per row, so particles and bullets still name their row.
#pragma once

#include "engine/core/Vector2.h"
#include "game/effects/DropItem.h"
#include "game/effects/Particle.h"
#include "game/ships/Ship.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"
#include "tests/game/support/TestSprites.h"

#include <functional>
#include <memory>
#include <vector>

namespace test {

// A ship of type SHIP_HERO at (120, 240) that only stands where the test puts it: what enemies
// aim at and what GetHero answers unless the test sets another hero.
class HeroStandIn : public Ship {
public:
    explicit HeroStandIn(PlayWorld* world);
};

struct ShotRecord {
    std::unique_ptr<Bullet> m_pBullet; // made of the type's class, as the play world makes it
    BulletSpec m_Spec;                 // the values it was made with
    int m_bPlaySound = 0;
};

// The particle keeps the kind, layer, motion and lifetime it was made with: nothing moves it.
struct ParticleRecord {
    std::unique_ptr<Particle> m_pParticle;
    int m_nRow = 0; // the sprite row it was given; -1 for another sprite
};

struct SoundRecord {
    int m_nRow = 0;
    int m_bLoop = 0;
};

struct FlashRecord {
    int m_nMode = 0;
    float m_fDuration = 0.0f;
    float m_fFrequency = 0.0f;
};

struct ShipRequest {
    int m_nType = 0;
    int m_nDifficulty = 0;
    int m_nPattern = 0;
    Ship* m_pShip = nullptr; // what the factory made, owned by the world; null without one
};

class RecordingWorld : public PlayWorld {
public:
    RecordingWorld();
    ~RecordingWorld() override;
    RecordingWorld(const RecordingWorld&) = delete;
    RecordingWorld& operator=(const RecordingWorld&) = delete;

    // --- What the test sets ---------------------------------------------------------------
    // The sprite of a row (owned by sprites, or by the test).
    void SetSprite(int row, Sprite* sprite);
    // The body sprite of a ship type (its row by the ship table).
    void SetBodySprite(int shipType, Sprite* sprite);
    // GetHero's answer instead of the stand-in (null: no hero at all).
    void SetHero(Ship* other) { m_pHero = other; }
    // What GetHeroGun answers (and whether it has anything).
    void SetHeroGun(const Vector2& muzzle, float angle, int present = 1);
    float m_fLayerSpeed = 0.0f; // GetBgLayerSpeed, every layer
    // AddShip builds through this when set (as the play world does: then SetEntry with
    // ChooseEntry for an enemy); the world keeps what it makes.
    std::function<std::unique_ptr<Ship>(int type, int difficulty, int pattern)> m_ShipFactory;

    // --- PlayWorld ------------------------------------------------------------------------
    Sprite* GetSprite(int row) override;
    int PlaySound(int row, int loop) override;
    Bullet* AddBullet(int type, int layer, const Vector2& pos, float heading, float speed,
                      float accelAngle, float accel, int accelFollowsHeading,
                      int playSound) override;
    Particle* AddParticle(int kind, Sprite* sprite, int layer, const Vector2& pos, float heading,
                          float speed, float accelAngle, float accel, int accelFollowsHeading,
                          float animSpeed, float lifetime) override;
    DropItem* AddItem(int type, int layer, const Vector2& pos) override;
    Ship* AddShip(int type, int difficulty, int pattern) override;
    int DestroyEnemyBullets() override;
    float GetBgLayerSpeed(int n) override;
    int SetScreenFlash(int mode, float duration, float frequency) override;
    Ship* GetHero() override { return m_pHero; }
    int GetHeroGun(Vector2& muzzle, float& gunAngle) override;

    // --- What was recorded ----------------------------------------------------------------
    // Forgets every record (the bullets, particles and items go with them).
    void ClearRecords();
    int CountSounds(int row) const;
    int CountParticles(int row) const;
    // The shots of one bullet type, in order.
    std::vector<const ShotRecord*> ShotsOfType(int type) const;

    TestSprites sprites;
    HeroStandIn hero{this};
    std::vector<ShotRecord> shots;
    std::vector<ParticleRecord> particles;
    std::vector<std::unique_ptr<DropItem>> items;
    std::vector<SoundRecord> sounds;
    std::vector<FlashRecord> flashes;
    std::vector<ShipRequest> shipRequests;
    std::vector<std::unique_ptr<Ship>> ships; // what AddShip's factory made
    int m_nEnemyBulletClears = 0;

private:
    Sprite* m_pRows[kSpriteRowCount] = {};
    Ship* m_pHero = &hero;
    Vector2 m_vHeroMuzzle;
    float m_fHeroGunAngle = 90.0f;
    int m_bHeroGun = 0;
};

} // namespace test
