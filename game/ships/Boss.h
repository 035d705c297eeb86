// The base of the eleven bosses: instead of vanishing like an enemy, a killed boss sinks for up
// to three seconds trailing explosions and bursts on the sea floor. Boss classes hold their parts
// as members, built in part order in their constructors, and name them here once:
//
//     Boss03::Boss03(PlayWorld* w, int d, int p) : Boss(w, SHIP_BOSS03, d, p) {
//         m_Arm.Init(SHIP_BOSS03ARM, w, this, {-56, 35}, -90, 90, 100);
//         ...
//         SetParts({&m_Arm, &m_Gun, &m_Wheel}, {&m_Wheel, &m_Gun, &m_Arm});
//     }
#pragma once

#include "game/ships/En.h"

#include <initializer_list>

class ShipPart;

class Boss : public En {
public:
    static constexpr int kMaxParts = 3;

    Boss(PlayWorld* world, int type, int difficulty, int pattern);
    ~Boss() override;

    // Stops and sinks at 100 px/s^2 with a 10 s red flash and the boss death sound. 1.
    int OnKill() override;
    // An explosion pair every 0.1 s; after 3 s or on reaching the floor, the final burst and
    // dead. 1.
    int UpdateDying(float dt) override;
    // The boss death sound again. 1.
    int OnDead() override;

    // The body, then the parts that are not dead in the draw order. 1.
    int Render(Gf2D& gf) override;
    int GetPartCount() const override { return m_nPartCount; }
    // The part of the index; null outside 0..count - 1.
    Ship* GetPart(int index) override;

    // The bosses' stop: speed, heading, acceleration and its direction 0. Unlike
    // MovingObject::Stop it keeps the acceleration-follows-heading flag, so that a later
    // acceleration still acts along the heading.
    void Halt();
    // Speed, heading and acceleration at once, as the bosses' states set them.
    void SetMotion(float speed, float heading, float accel);
    // A body action (what GetAnimState answers) from time 0.
    void SetAction(int action) {
        m_nAnimAction = action;
        m_fAnimTime = 0.0f;
    }

    float m_fDeathTime = 0.0f;
    float m_fExplosionTime = 0.0f;

protected:
    // The parts in index order (at most kMaxParts, members of the derived class) and the order
    // they are drawn in after the body (the same parts).
    void SetParts(std::initializer_list<ShipPart*> parts,
                  std::initializer_list<ShipPart*> drawOrder);

private:
    ShipPart* m_pParts[kMaxParts] = {};
    ShipPart* m_pDrawOrder[kMaxParts] = {};
    int m_nPartCount = 0;
    int m_nDrawCount = 0;
};
