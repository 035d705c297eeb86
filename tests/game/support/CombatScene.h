// The play scene as the combat tests and the benchmark run it: no framework, no data set and no
// mission load. Sprites come from the test (any row it has not set holds a sprite of four
// 1-second actions that show nothing), sounds are recorded, and the submarine, the mission
// record and the lists are set up directly. Ships are put into the list as the test builds
// them (SimpleEnemy and SimpleBoss stand in for the kinds).
#pragma once

#include "game/play/ScenePlay.h"
#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"
#include "tests/game/support/TestSprites.h"

#include <vector>

class HeroShip;

namespace test {

class CombatScene : public ScenePlay {
public:
    // The sprites must outlive the scene.
    explicit CombatScene(TestSprites& sprites);
    ~CombatScene() override;

    Sprite* GetSprite(int row) override;
    int PlaySound(int row, int loop) override;

    void SetSprite(int row, Sprite* sprite);
    // The body sprite of a ship type (its row by the ship table).
    void SetBodySprite(int shipType, Sprite* sprite);
    // The submarine the play scene makes, at the position, with the profile's levels of every
    // upgrade item at `level` (0: none fitted); its hit points full.
    HeroShip& MakeHero(const Vector2& pos, int level = 0);
    // A mission record of the play mode (GPLAY_MISSION or GPLAY_SURVIVAL).
    MissionInfo& MakeMission(int playMode);
    // Appends a ship the test made (the list owns it) and, after it, its parts.
    Ship* List(Ship* ship);

    int CountSounds(int row) const;
    int CountParticles(int row) const;

    std::vector<int> sounds;

private:
    TestSprites& m_Sprites;
    Sprite* m_pRows[kSpriteRowCount] = {};
};

// An enemy of a type that stands where it is put and does nothing (its rewards the enemy
// defaults: 100 and 100); hit points as given.
class SimpleEnemy : public En {
public:
    SimpleEnemy(PlayWorld* world, int type, const Vector2& pos, int hp = 100);
    int SetEntry(int side) override;
    int m_nFrames = 0; // behaviour frames run
    int UpdateBehavior(float dt) override;
};

// A boss with three parts (gun types) left of, right of and above its body; the base's death:
// it sinks and is dead after 3 s or on reaching the floor.
class SimpleBoss : public Boss {
public:
    SimpleBoss(PlayWorld* world, const Vector2& pos, int hp = 100, int partHp = 50);
    ~SimpleBoss() override;
    int SetEntry(int side) override;
    int GetEntrySideCount() const override { return 1; }
    ShipPart m_Gun0;
    ShipPart m_Gun1;
    ShipPart m_Gun2;
};

} // namespace test
