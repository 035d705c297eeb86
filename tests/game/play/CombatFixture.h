// The setting of the combat tests: the play scene run without a framework (CombatScene), the
// generator's counter and the ship id counter put back after each test, boxes for the bodies
// of the submarine, a plain enemy kind and a boss with its three guns.
#pragma once

#include "engine/app/GameRun.h"
#include "engine/core/Random.h"
#include "game/effects/DropItem.h"
#include "game/effects/Particle.h"
#include "game/ships/HeroShip.h"
#include "game/weapons/Bullet.h"
#include "tests/game/support/CombatScene.h"
#include "tests/game/support/DrawPeek.h"

#include <gtest/gtest.h>

namespace test {

constexpr float kStep = 1.0f / 64.0f; // exact in binary: timelines land on whole frames
constexpr int kEnemy = SHIP_EN03;     // the plain enemy's type

class CombatTest : public testing::Test {
protected:
    CombatTest() : m_nSavedCounter(GetRandomCounter()), m_nSavedShipId(GetShipIdCounter()) {
        // The submarine: a 90 x 50 box centred on its position. Enemies 40 x 20, the boss
        // body 100 x 60, its guns 30 x 30.
        scene.SetBodySprite(SHIP_HERO, Box(90, 50, 3));
        scene.SetBodySprite(kEnemy, Box(40, 20, 1));
        scene.SetBodySprite(SHIP_BOSS05, Box(100, 60, 1));
        scene.SetBodySprite(SHIP_BOSS05GUN01, Box(30, 30, 1));
        scene.SetBodySprite(SHIP_BOSS05GUN02, Box(30, 30, 1));
        scene.SetBodySprite(SHIP_BOSS05GUN03, Box(30, 30, 1));
    }
    ~CombatTest() override {
        SetRandomCounter(m_nSavedCounter);
        SetShipIdCounter(m_nSavedShipId);
    }

    // A sprite of `actions` actions of 1 s, each a w x h box centred on the position.
    Sprite* Box(int w, int h, int actions) {
        TestPicture p;
        p.m_nWidth = w;
        p.m_nHeight = h;
        p.m_vOffset = Vector2{-0.5f * static_cast<float>(w), -0.5f * static_cast<float>(h)};
        TestAction a;
        a.m_Layers = {p};
        return sprites.Make(std::vector<TestAction>(static_cast<size_t>(actions), a));
    }

    SimpleEnemy* Enemy(const Vector2& pos, int hp = 100) {
        return static_cast<SimpleEnemy*>(scene.List(new SimpleEnemy(&scene, kEnemy, pos, hp)));
    }
    SimpleBoss* MakeBoss(const Vector2& pos, int hp = 100, int partHp = 50) {
        return static_cast<SimpleBoss*>(scene.List(new SimpleBoss(&scene, pos, hp, partHp)));
    }
    // A bullet as a firer makes it: through the scene, then its side and damage.
    template <class T = Bullet>
    T* Shot(int type, const Vector2& pos, float heading, float speed, int side, int damage = 10) {
        Bullet* b = scene.AddBullet(type, 12, pos, heading, speed, 0.0f, 0.0f, 1, 0);
        b->m_nSide = side;
        b->m_nDamage = damage;
        return static_cast<T*>(b);
    }
    int IndexOfBullet(const Bullet* b) const {
        for (int i = 0; i < scene.m_Bullets.GetCount(); ++i)
            if (scene.m_Bullets[i] == b) return i;
        return -1;
    }
    bool Listed(const Bullet* b) const { return IndexOfBullet(b) >= 0; }

    TestSprites sprites;
    CombatScene scene{sprites};

private:
    uint32_t m_nSavedCounter;
    int m_nSavedShipId;
};

} // namespace test
