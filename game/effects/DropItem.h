// A pickup item dropped by a destroyed enemy: it rises, slows, sinks to the sea floor and rests
// there until it is taken or its lifetime runs out.
#pragma once

#include "engine/object/GameObject.h"

class PlayWorld;

class DropItem : public GameObject {
public:
    // Heading 0 (up), speed 50, acceleration 100 toward 180 (down), not following the heading,
    // lifetime 8 s.
    DropItem(PlayWorld* world, int type, int layer, const Vector2& pos);
    ~DropItem() override;

    // The square of +-20 pixels around the position, corners truncated toward zero. 1.
    int GetRect(Rect& r) const override;
    // Action type - 1 of the item sprite at the position and the age, between the flash draws.
    int Render(Gf2D& gf) override;
    // Ages and moves; on the floor line it stops. 1.
    int Update(float dt);
    // 1 once a lifetime other than -1 has run out.
    int IsExpired() const;

    PlayWorld* m_pWorld = nullptr; // not owned
    int m_nType = 0;
    float m_fAge = 0.0f;
    float m_fLifetime = 8.0f;
};
