/*
 * Runs, hit-tests and draws a ship of whatever type, taking what differs between types from the
 * look table and from virtual methods. Update drives the frame: behaviour or dying first, then
 * flash, ramming, motion and bubbles, and the parts last. GetAnimState links the rest, since the
 * rectangle, the exact hit test and the drawing all ask it for the same action and time, so what
 * is hit matches what is seen. A type without a look ends the program.
 */
#include "game/ships/Ship.h"

#include "engine/core/FatalError.h"
#include "engine/core/Random.h"
#include "engine/gfx/GC.h"
#include "engine/gfx/Gf2D.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "game/effects/Particle.h"
#include "game/ships/ShipLooks.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"
#include "game/world/Playfield.h"

namespace {

// Shared by all ships; both constructors take an id from it through NextShipId.
int g_nShipIdCounter = 0;

const Color kHitFlashColor = COLOR_RED;

// Three bubbles from the emitter's point, drifting along its headings.
void ReleaseBubbles(Ship& ship, const ShipEmitter& emitter, float baseSpeed) {
    PlayWorld* world = ship.GetWorld();
    if (!world) return;
    Vector2 offset = emitter.m_vOffset;
    float low = emitter.m_fHeadingLow;
    float high = emitter.m_fHeadingHigh;
    // A half turn equals a left-right mirror only for ranges centred on 90 or 270: 80..100 becomes
    // 260..280. An emitter with a lopsided range would need its bounds reflected instead.
    if (ship.IsMirrored()) {
        offset.x = -offset.x;
        low += 180.0f;
        high += 180.0f;
    }
    const Vector2 burst = ship.GetPos() + offset;
    Sprite* sprite = world->GetSprite(SPR_BUBBLE01);
    for (int i = 0; i < 3; ++i) {
        // The particle's values are drawn from its last argument back: speed, heading, then y.
        const float speed = RandomFloat(50.0f, 100.0f) - baseSpeed;
        const float heading = RandomFloat(low, high);
        const float y = RandomFloat(burst.y - emitter.m_fSpread, burst.y + emitter.m_fSpread);
        Particle* bubble = world->AddParticle(PARTICLE_MOVE, sprite, 13, Vector2{burst.x, y},
                                              heading, speed, 0.0f, 0.0f, 0, 1.0f, 1.0f);
        // Drawn before the null test, so the random sequence is the same whether or not a bubble
        // was added.
        const int action = RandomRange(0, 1);
        if (bubble) {
            bubble->m_nAction = action;
            bubble->m_nBlendMode = GC_BLEND_ADDITIVE;
        }
    }
}

} // namespace

int NextShipId() {
    // Unsigned steps: the counter runs through every value and skips 0 when it wraps.
    g_nShipIdCounter = static_cast<int>(static_cast<unsigned>(g_nShipIdCounter) + 1u);
    // From -1 the step gives 0, and the id handed out becomes 1.
    if (g_nShipIdCounter == 0) g_nShipIdCounter = 1;
    return g_nShipIdCounter;
}

int GetShipIdCounter() {
    return g_nShipIdCounter;
}

void SetShipIdCounter(int value) {
    // Holds the last id given, not the next: after setting 41 the next ship gets 42.
    g_nShipIdCounter = value;
}

Sprite* GetShipBodySprite(int type, PlayWorld* world) {
    const ShipLook* look = GetShipLook(type);
    if (!look) FatalError("Error In GetShipBodySprite : type Error");
    // A missing world gives null, while an unknown type has already ended the program. GetShipRect
    // treats that null as fatal too, so rectangles need a world.
    return world ? world->GetSprite(look->m_nBodyRow) : nullptr;
}

int GetShipRect(Rect& r, int type, int facing, PlayWorld* world, const Vector2& pos, int action,
                float time) {
    const Sprite* body = GetShipBodySprite(type, world);
    if (!body) FatalError("Error In GetShipRect : pShipBodySprite == Null : type = %d", type);
    body->GetBounds(r, action, Vector2{}, time);
    // Mirrored while still at the origin. After the offset, the flip about x = 0 would throw the
    // rectangle to the other side of the world.
    if (type != SHIP_HERO && type != SHIP_NEEDLEBALL && facing != 1) r.MirrorX(0);
    r.Offset(pos);
    return 1;
}

Ship::Ship() : m_nUniqueId(NextShipId()) {}

Ship::Ship(PlayWorld* world, int type, int layer, const Vector2& pos, float heading, float speed,
           float accelAngle, float accel, int accelFollowsHeading)
    : LifeObject(world ? world->GetScene() : nullptr, 100, layer, pos, heading, speed, accelAngle,
                 accel, accelFollowsHeading),
      m_pWorld(world), m_nUniqueId(NextShipId()), m_Type(type) {}

Ship::~Ship() = default;

void Ship::SetWorld(PlayWorld* world) {
    m_pWorld = world;
    SetOwner(world ? world->GetScene() : nullptr);
}

int Ship::Update(float dt) {
    m_fAge += dt;
    // One branch per frame: a ship killed during its own behaviour starts dying in the next
    // Update.
    if (IsAlive())
        UpdateBehavior(dt);
    else if (IsDying())
        UpdateDying(dt);
    UpdateFlash(dt);
    if (!m_bRamReady) {
        m_fRamTimer += dt;
        if (m_fRamTimer >= m_fRamCooldown) m_bRamReady = 1;
    }

    const ShipLook* look = GetShipLook(m_Type);
    if (!look) FatalError("Error In Ship::Update : m_Type Error");
    const ShipEmitter* emitter = look->m_pEmitter;
    // Read before Move, so the bubbles use the speed the ship had at the start of the motion,
    // though they leave from its new position.
    const float baseSpeed = emitter && emitter->m_bShipSpeed ? GetSpeed() : 0.0f;

    // The living submarine steers itself; it falls by this motion only once it is dying.
    if (m_Type != SHIP_HERO || !IsAlive()) Move(dt, -1.0f);

    if (emitter) {
        m_fBubbleTimer += dt;
        if (m_fBubbleTimer >= m_fBubbleInterval) {
            // Subtracting keeps the remainder, so the average rate holds at uneven frame times. At
            // most one burst leaves per frame: a timer of 0.35 with interval 0.1 drops to 0.25,
            // and later frames catch up.
            m_fBubbleTimer -= m_fBubbleInterval;
            ReleaseBubbles(*this, *emitter, baseSpeed);
        }
    }

    // Parts come after the ship has moved, so one that takes its position from the ship sees this
    // frame's value.
    const int parts = GetPartCount();
    for (int i = 0; i < parts; ++i)
        if (Ship* part = GetPart(i)) part->Update(dt);
    return 1;
}

int Ship::UpdateBehavior(float) {
    return 1;
}

int Ship::IsMirrored() const {
    return m_nFacing != 1 ? 1 : 0;
}

Sprite* Ship::GetBodySprite() const {
    return GetShipBodySprite(m_Type, m_pWorld);
}

int Ship::GetAnimState(int* action, float* time) const {
    if (action) *action = 0;
    if (time) *time = 0.0f;
    return 1;
}

int Ship::GetCollisionRects(Array<Rect>& rects) const {
    rects.RemoveAll();
    Rect r;
    GetRect(r);
    rects.Add(r);
    return 1;
}

int Ship::GetPartCount() const {
    return 0;
}

Ship* Ship::GetPart(int) {
    return nullptr;
}

int Ship::HasLivePart() {
    const int parts = GetPartCount();
    for (int i = 0; i < parts; ++i) {
        const Ship* part = GetPart(i);
        if (part && part->IsAlive()) return 1;
    }
    return 0;
}

int Ship::IsBodyVulnerable() {
    return HasLivePart() ? 0 : 1;
}

int Ship::GetTargetPos(Vector2& p) const {
    p = Vector2{};
    return 1;
}

int Ship::GetRect(Rect& r) const {
    int action = 0;
    float time = 0.0f;
    GetAnimState(&action, &time);
    return GetShipRect(r, m_Type, m_nFacing, m_pWorld, GetPos(), action, time);
}

int Ship::IsVecHit(const Vector2& p) const {
    const Sprite* body = GetBodySprite();
    if (!body) return 0;
    int action = 0;
    float time = 0.0f;
    GetAnimState(&action, &time);
    const SpriteAction* frame = body->GetAction(action);
    if (!frame) return 0;
    // Brings the point into the unmirrored picture's own space. For a mirrored ship at x = 200, a
    // point at 210 is tested at -10.
    Vector2 q = p - GetPos();
    if (IsMirrored()) q.x = -q.x;
    return frame->HitTest(q, Vector2{}, time, HITTEST_AUTO) >= 0 ? 1 : 0;
}

int Ship::Render(Gf2D& gf) {
    if (IsFloorShipType(m_Type) && m_pWorld) {
        // Before the mirror and the flash: the shadow is never mirrored or tinted.
        if (const Sprite* shadow = m_pWorld->GetSprite(SPR_SHADOW01))
            shadow->Render(gf, 1, Vector2{GetPos().x, GetPlayfieldBottom() + 3.0f}, m_fAge);
    }
    GC* gc = gf.GetGC();
    if (gc && IsMirrored()) gc->m_bMirror = 1;
    BeginFlashDraw(gf);
    int action = 0;
    float time = 0.0f;
    GetAnimState(&action, &time);
    if (!GetShipLook(m_Type))
        FatalError("Error In Ship::Render : m_Type Error ( m_Type = %d )", m_Type);
    DrawBody(gf, action, time);
    // Cleared right after the body, since the flag would otherwise mirror whatever is drawn next
    // with this context.
    if (gc) gc->m_bMirror = 0;
    EndFlashDraw(gf);
    return 1;
}

void Ship::DrawBody(Gf2D& gf, int action, float time) {
    const Vector2 pos = GetPos();
    if (const Sprite* body = GetBodySprite()) body->Render(gf, action, pos, time);
    const ShipLook* look = GetShipLook(m_Type);
    if (!look || !look->m_nExtraRow || !m_pWorld) return;
    const Sprite* extra = m_pWorld->GetSprite(look->m_nExtraRow);
    if (!extra) return;
    Vector2 offset = look->m_vExtraOffset;
    if (m_nFacing != 1) offset.x = -offset.x;
    // Runs on the ship's age and not on the body's time, so it keeps turning when the body changes
    // its action.
    extra->Render(gf, 0, pos + offset, m_fAge);
}

void Ship::StartHitFlash(float duration, float frequency) {
    StartFlash(kHitFlashColor, duration, frequency);
}

void Ship::StartRamCooldown() {
    // Clearing the flag makes Update count again, and the timer must restart at 0 or the wait
    // would be cut short.
    m_bRamReady = 0;
    m_fRamTimer = 0.0f;
}
