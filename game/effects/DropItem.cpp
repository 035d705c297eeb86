/*
 * Ages and moves a dropped pickup; the same age picks its animation frame and decides when it
 * expires.
 */
#include "game/effects/DropItem.h"

#include "engine/sprite/Sprite.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"
#include "game/world/Playfield.h"

// Against a pull of 100 the launch speed of 50 lasts about 0.5 s, a rise of some 12 pixels.
DropItem::DropItem(PlayWorld* world, int type, int layer, const Vector2& pos)
    : GameObject(world ? world->GetScene() : nullptr, layer, pos, 0.0f, 50.0f, 180.0f, 100.0f, 0),
      m_pWorld(world), m_nType(type) {}

DropItem::~DropItem() = default;

int DropItem::GetRect(Rect& r) const {
    const Vector2 p = GetPos();
    r = Rect{static_cast<int>(p.x - 20.0f), static_cast<int>(p.y - 20.0f),
             static_cast<int>(p.x + 20.0f), static_cast<int>(p.y + 20.0f)};
    return 1;
}

int DropItem::Render(Gf2D& gf) {
    BeginFlashDraw(gf);
    // Types count from 1, sprite actions from 0.
    if (m_pWorld) m_pWorld->GetSprite(SPR_ITEM)->Render(gf, m_nType - 1, GetPos(), m_fAge);
    EndFlashDraw(gf);
    return 1;
}

int DropItem::Update(float dt) {
    m_fAge += dt;
    Move(dt, -1.0f);
    // Tested after the move, so an overshoot is pulled back onto the line in the same frame.
    if (m_Pos.y >= GetPlayfieldBottom()) {
        m_Pos.y = GetPlayfieldBottom();
        Stop();
    }
    return 1;
}

int DropItem::IsExpired() const {
    return m_fLifetime != -1.0f && m_fAge >= m_fLifetime ? 1 : 0;
}
