// The bullet list of play: making bullets, their frame by family (missiles, the submarine's
// laser beam, lightning bolts, marine spheres, fish bombs, torpedoes, enemy lasers, plain shots)
// and what they hit: other bullets, ships, the needle balls and the submarine.
//
// Bullets are taken out of the list while it is walked, before and after the walk's place (a
// beam bursts an earlier bullet, a shot a later one): inside a walk a removed bullet leaves an
// empty entry that every loop passes over, and one pass compacts the list when the walk ends.
#include "engine/core/Angles.h"
#include "engine/core/FatalError.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/gfx/GC.h"
#include "game/effects/Particle.h"
#include "game/effects/Spawners.h"
#include "game/play/ScenePlay.h"
#include "game/ships/HeroShip.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletTable.h"
#include "game/world/Playfield.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kHitFlashDuration = 0.3f;
constexpr float kHitFlashFrequency = 3.3333f;
constexpr float kTrailInterval = 0.05f;
// The submarine's beam is walked in steps of this many pixels up to the screen's diagonal.
constexpr float kBeamStep = 10.0f;
constexpr float kBeamReach = 800.0f;
constexpr int kCauseHero = 1;
constexpr int kCauseEnemy = 2;

// Opens a bullet walk: removed bullets leave empty entries until the last walk closes.
class BulletWalk {
public:
    explicit BulletWalk(ScenePlay& play) : m_Play(play) { ++play.m_nBulletWalks; }
    ~BulletWalk() {
        if (--m_Play.m_nBulletWalks > 0 || !m_Play.m_bBulletGaps) return;
        RemoveWhere(m_Play.m_Bullets, [](const Bullet* b) { return b == nullptr; });
        m_Play.m_bBulletGaps = 0;
    }
    BulletWalk(const BulletWalk&) = delete;
    BulletWalk& operator=(const BulletWalk&) = delete;

private:
    ScenePlay& m_Play;
};

// What the generic step after a family's move does with the bullet.
struct Step5 {
    bool finished = false; // the family removed the bullet or resolved all of it itself
    bool offScreen = true; // removed once it has been on screen and has left it
    bool floor = true;     // bursts on the sea floor
    bool hits = true;      // hits other bullets, ships, the needle balls and the submarine
    bool lineTest = true;  // a hit needs the picture along the flight line, not only the box
};

constexpr Step5 kFinished{true, false, false, false, false};

// A box of +-5 pixels around a point of a beam.
Rect BeamBox(const Vector2& p) {
    Rect r;
    r.left = static_cast<int>(p.x - 5.0f);
    r.top = static_cast<int>(p.y - 5.0f);
    r.right = static_cast<int>(p.x + 5.0f);
    r.bottom = static_cast<int>(p.y + 5.0f);
    return r;
}

// A ship is touched by a box at a point of a line along dir: its rectangle overlaps the box
// and, with the line test, its picture lies within 5 pixels of the point along the line.
bool Touches(const Ship& ship, const Rect& rect, const Rect& box, const Vector2& p,
             const Vector2& dir, bool lineTest) {
    if (!RectOverlap(rect, box)) return false;
    return !lineTest || ship.IsLineInRect(p - dir * 5.0f, dir, 10.0f, 1.0f);
}

Rect RectOf(const Ship& ship) {
    Rect r;
    ship.GetRect(r);
    return r;
}

// The rectangles of what bullets hit, for one bullet frame. Nothing moves or changes its frame
// while bullets are processed except through a hit, so each rectangle is taken once, and all
// are taken again after any hit (which may also have changed the ship list).
class TargetRects {
public:
    explicit TargetRects(ScenePlay& play) : m_Play(play) {}

    const Rect& OfShip(int index) {
        if (!m_bShips || index >= static_cast<int>(m_Ships.size())) {
            m_Ships.clear();
            for (const Ship* ship : m_Play.m_Ships) m_Ships.push_back(RectOf(*ship));
            m_bShips = true;
        }
        return m_Ships[static_cast<size_t>(index)];
    }
    const Rect& OfHero() {
        if (!m_bHero) m_Hero = RectOf(*m_Play.m_pHero);
        m_bHero = true;
        return m_Hero;
    }
    const Rect& OfBall(int k) {
        const Array<NeedleBall*>& balls = m_Play.m_pHero->m_NeedleBalls;
        if (!m_bBalls || k >= static_cast<int>(m_Balls.size())) {
            m_Balls.clear();
            for (const NeedleBall* ball : balls) m_Balls.push_back(RectOf(*ball));
            m_bBalls = true;
        }
        return m_Balls[static_cast<size_t>(k)];
    }
    void Changed() { m_bShips = m_bHero = m_bBalls = false; }

private:
    ScenePlay& m_Play;
    std::vector<Rect> m_Ships;
    std::vector<Rect> m_Balls;
    Rect m_Hero;
    bool m_bShips = false;
    bool m_bHero = false;
    bool m_bBalls = false;
};

bool IsTarget(Ship& ship) {
    return ship.IsAlive() && ship.IsBodyVulnerable();
}

class Missiles {
public:
    Missiles(ScenePlay& play, float dt) : m_Play(play), m_Rects(play), m_fDt(dt) {}

    void Process(int index);

private:
    Bullet& At(int i) { return *m_Play.m_Bullets[i]; }
    HeroShip* Hero() { return m_Play.m_pHero.get(); }

    Step5 StraightMissile(Missile& m);
    Step5 HomingMissile(Missile& m);
    Step5 HeroBeam(int index, HeroLaser& l);
    bool BeamMeetsBullet(int index, const Bullet& beam, const Rect& box);
    int BurstBulletsIn(int index, const Bullet& beam, const Rect& box);
    Step5 Bolt(int index, Thunder& th);
    void DrawBolt(Thunder& th);
    bool Strike(int index, Thunder& th);
    Step5 MarineSphere(Bullet& b);
    Step5 EnemyBeam(int index, EnemyLaser& l);
    void Generic(int index, const Step5& s);
    bool HitLaterBullet(int index, Bullet& b);
    bool HitShips(Bullet& b, const Rect& box, const Vector2& p, const Vector2& dir, bool lineTest);
    bool HitHeroSide(Bullet& b, const Rect& box, const Vector2& p, const Vector2& dir,
                     bool lineTest);

    // A hit: the damage, the hit flash and the sound.
    void Hit(Ship& target, int damage, int cause, int sound) {
        m_Rects.Changed();
        target.Damage(damage, cause);
        target.StartHitFlash(kHitFlashDuration, kHitFlashFrequency);
        m_Play.PlaySound(sound, 0);
    }
    // After a hit on the ship at the index: a dead ship explodes and leaves the list (a ship
    // that only started dying plays its death out first), a surviving one throws sparks.
    void AfterShipHit(int index, const Vector2& sparks) {
        Ship* ship = m_Play.m_Ships[index];
        if (ship->IsDead()) {
            AddKillExplosion(m_Play, 12, ship->GetPos());
            m_Play.RemoveShip(index, 1);
        } else {
            AddHitSparks(m_Play, 12, sparks);
        }
    }
    // An enemy hit on a needle ball: its counter-attack, the sound and sparks.
    void HitNeedleBall(NeedleBall& ball, const Vector2& sparks) {
        const int ring = RandomRange(3, 7);
        m_Rects.Changed(); // its frame is the attack's now
        ball.StartAttack(ring);
        m_Play.PlaySound(SND_DAMAGE, 0);
        AddHitSparks(m_Play, 12, sparks);
    }
    // An enemy hit on the submarine; the kill effect when it killed him (he starts sinking).
    void HitHero(HeroShip& hero, int damage, const Vector2& sparks) {
        Hit(hero, damage, kCauseEnemy, SND_DAMAGE);
        if (!hero.IsAlive())
            AddKillExplosion(m_Play, 12, hero.GetPos());
        else
            AddHitSparks(m_Play, 11, sparks);
    }

    ScenePlay& m_Play;
    TargetRects m_Rects;
    float m_fDt;
};

void Missiles::Process(int index) {
    Bullet& b = At(index);
    b.m_fAge += m_fDt;
    if (b.m_fLifetime != -1.0f && b.m_fAge >= b.m_fLifetime) {
        m_Play.RemoveBullet(index);
        return;
    }
    if (!b.m_bOnScreen && IsRectNearScreen(b.GetBox(), 0, 0)) b.m_bOnScreen = 1;
    const int type = b.m_nType;
    if (type < 1 || type >= kBulletTypeCount)
        FatalError("Missile Type Error in ScenePlay::ProcessMissile");

    Step5 s;
    switch (GetBulletClass(type)) {
    case BULLETCLASS_MISSILE:
        s = type == BL_HEROMISSILE1 ? StraightMissile(static_cast<Missile&>(b))
                                    : HomingMissile(static_cast<Missile&>(b));
        break;
    case BULLETCLASS_HEROLASER:
        s = HeroBeam(index, static_cast<HeroLaser&>(b));
        break;
    case BULLETCLASS_THUNDER:
        s = Bolt(index, static_cast<Thunder&>(b));
        break;
    case BULLETCLASS_FISHBOMB:
        b.Process(m_fDt);
        s.floor = false;
        break;
    case BULLETCLASS_TORPEDO:
        b.Process(m_fDt);
        break;
    case BULLETCLASS_ENEMYLASER:
        s = EnemyBeam(index, static_cast<EnemyLaser&>(b));
        break;
    default:
        if (type == BL_MARINESPHERE)
            s = MarineSphere(b);
        else
            b.Move(m_fDt, -1.0f);
        break;
    }
    if (!s.finished) Generic(index, s);
}

Step5 Missiles::StraightMissile(Missile& m) {
    m.m_fTrailTimer += m_fDt;
    if (m.m_fTrailTimer >= kTrailInterval) {
        m.m_fTrailTimer -= kTrailInterval;
        AddBulletTrail(m_Play, m, 22.0f, 15.0f);
    }
    m.Move(m_fDt, -1.0f);
    return Step5{};
}

Step5 Missiles::HomingMissile(Missile& m) {
    m.m_fTrailTimer += m_fDt;
    if (m.m_fTrailTimer >= kTrailInterval) {
        m.m_fTrailTimer -= kTrailInterval;
        AddBulletTrail(m_Play, m, 18.0f, 15.0f);
    }
    // Enemy missiles chase the submarine, the submarine's the nearest ship they can hurt.
    const Ship* target = nullptr;
    if (m.m_nType >= BL_ENMISSILE1)
        target = Hero();
    else
        target = m_Play.FindNearestShip(m.GetPos(), nullptr);
    if (target) {
        const float desired = AngleFromTo(m.GetPos(), target->GetPos());
        const float limit = m_fDt * m.m_fTurnRate;
        const float turn = std::clamp(AngleDiff(m.GetAngle(), desired), -limit, limit);
        m.SetAngle(m.GetAngle() + turn);
    }
    m.Move(m_fDt, -1.0f);
    return Step5{};
}

Step5 Missiles::HeroBeam(int index, HeroLaser& l) {
    l.m_fBeamTime += m_fDt;
    auto* owner = dynamic_cast<HeroShip*>(l.m_pOwnerShip);
    if (l.m_fBeamTime >= l.m_fBeamDuration || !owner || !owner->IsAlive()) {
        m_Play.RemoveBullet(index);
        return kFinished;
    }
    l.m_fTickTimer += m_fDt;
    const Vector2 muzzle = owner->GetMuzzlePos();
    const Vector2 dir = VectorFromAngle(1.0f, owner->m_fGunAngle);
    const bool shipsToo = l.m_nSide == BULLET_SIDE_HERO;

    // The walk: the first step whose box meets a bullet, a ship or the floor stops the beam;
    // the first whose box has left the screen ends it.
    float t = 0.0f;
    bool stopped = false;
    Vector2 point;
    Rect box;
    for (; t <= kBeamReach; t += kBeamStep) {
        point = muzzle + dir * t;
        box = BeamBox(point);
        if (!IsRectNearScreen(box, 0, 0)) break;
        stopped = point.y >= GetPlayfieldBottom() || BeamMeetsBullet(index, l, box);
        for (int k = 0; shipsToo && !stopped && k < m_Play.m_Ships.GetCount(); ++k) {
            Ship& ship = *m_Play.m_Ships[k];
            stopped = IsTarget(ship) && Touches(ship, m_Rects.OfShip(k), box, point, dir, true);
        }
        if (stopped) break;
    }
    l.m_fBeamLength = std::min(t, kBeamReach);
    if (!stopped) {
        // Empty water saves up no ticks: the next thing the beam meets is hit at once, and
        // then once per interval.
        l.m_fTickTimer = std::min(l.m_fTickTimer, l.m_fTickInterval);
        return kFinished;
    }
    if (l.m_fTickTimer < l.m_fTickInterval) return kFinished;
    l.m_fTickTimer -= l.m_fTickInterval;

    // The tick: everything the stopping box touches is hit once.
    BurstBulletsIn(index, l, box);
    if (shipsToo) {
        for (ListWalk walk(m_Play.m_ShipWalks); walk.Index() < m_Play.m_Ships.GetCount();
             walk.Next()) {
            Ship& ship = *m_Play.m_Ships[walk.Index()];
            if (!IsTarget(ship) ||
                !Touches(ship, m_Rects.OfShip(walk.Index()), box, point, dir, true))
                continue;
            Hit(ship, l.m_nDamage, kCauseHero, SND_DAMAGE);
            AfterShipHit(walk.Index(), point);
        }
    }
    if (point.y >= GetPlayfieldBottom()) {
        const int count = RandomRange(8, 12);
        AddDust(m_Play, l.m_nLayer, point, count, 1.0f);
    }
    return kFinished;
}

// A bullet other than the beam's own that it can collide with lies in the box.
bool Missiles::BeamMeetsBullet(int index, const Bullet& beam, const Rect& box) {
    const Array<Bullet*>& bullets = m_Play.m_Bullets;
    for (int j = 0; j < bullets.GetCount(); ++j) {
        const Bullet* other = bullets[j];
        if (j != index && other && CanBulletsCollide(beam, *other) &&
            RectOverlap(box, other->GetBox()))
            return true;
    }
    return false;
}

// Every such bullet in the box bursts and is removed; how many did.
int Missiles::BurstBulletsIn(int index, const Bullet& beam, const Rect& box) {
    int burst = 0;
    for (int j = 0; j < m_Play.m_Bullets.GetCount(); ++j) {
        const Bullet* other = m_Play.m_Bullets[j];
        if (j == index || !other || !CanBulletsCollide(beam, *other) ||
            !RectOverlap(box, other->GetBox()))
            continue;
        AddBurstExplosion(m_Play, 12, other->GetPos());
        m_Play.RemoveBullet(j);
        ++burst;
    }
    return burst;
}

// The spark particles of a lightning bolt by type: action, animation speed, lifetime.
struct BoltLook {
    int m_nAction;
    float m_fAnimSpeed;
    float m_fLifetime;
};

BoltLook GetBoltLook(int type) {
    if (type == BL_THUNDER) return BoltLook{3, 4.0f, 0.2f};
    if (type == BL_BOMBTHUNDER) return BoltLook{1, 2.0f, 0.4f};
    return BoltLook{type - BL_ENTHUNDER1, 2.0f, 0.4f};
}

void Missiles::DrawBolt(Thunder& th) {
    float wobble = RandomFloat(5.0f, 60.0f);
    if (!(RandomUnit() > 0.5f)) wobble = -wobble;
    th.m_fWobble = wobble;
    const Vector2 tail = MoveByAngle(th.GetPos(), th.GetAngle() + wobble + 180.0f, 18.0f);

    ClosedPath& path = m_Play.m_BoltPath;
    path.m_Points.RemoveAt(0, path.m_Points.GetCount());
    path.m_Points.Add(th.m_vStart);
    path.m_Points.Add(tail);
    JitterPath(path, 3.0f, 1.0f);
    float total = 0.0f;
    path.GetSegmentLengths(m_Play.m_BoltLengths, total);

    const BoltLook look = GetBoltLook(th.m_nType);
    Sprite* sprite = m_Play.GetSprite(SPR_BOLT01);
    for (float d = 0.0f; d < total; d += 3.0f) {
        const Vector2 p = path.GetPointAtDistance(d, m_Play.m_BoltLengths);
        Particle* spark = m_Play.AddParticle(PARTICLE_MOVE, sprite, th.m_nLayer, p, 0.0f, 0.0f,
                                             0.0f, 0.0f, 1, look.m_fAnimSpeed, look.m_fLifetime);
        spark->m_nAction = look.m_nAction;
        spark->m_nBlendMode = GC_BLEND_ADDITIVE;
    }
    th.m_vStart = tail;
}

Step5 Missiles::Bolt(int index, Thunder& th) {
    DrawBolt(th);
    if (th.m_nType >= BL_ENTHUNDER1) {
        // Enemy bolts turn toward the submarine and hit like shots, along their box only.
        if (const HeroShip* hero = Hero()) {
            const float desired = AngleFromTo(th.GetPos(), hero->GetPos());
            const float limit = m_fDt * th.m_fTurnRate;
            const float turn = std::clamp(AngleDiff(th.GetAngle(), desired), -limit, limit);
            th.SetAngle(th.GetAngle() + turn);
        }
        th.Move(m_fDt, -1.0f);
        Step5 s;
        s.lineTest = false;
        return s;
    }
    if (Strike(index, th)) return kFinished;
    th.Move(m_fDt, -1.0f);
    return kFinished; // the submarine's bolts strike by themselves and only age out
}

// The submarine's bolts seek a target and strike it from within 20 pixels; 1 when the bolt
// spent its energy and was removed.
bool Missiles::Strike(int index, Thunder& th) {
    if (th.m_nLastHitId) {
        th.m_fLastHitTimer += m_fDt;
        if (th.m_fLastHitTimer > 1.0f) {
            th.m_nLastHitId = 0;
            th.m_fLastHitTimer = 0.0f;
        }
    }
    HeroShip* hero = Hero();
    Ship* target = nullptr;
    int shipIndex = -1;
    if (th.m_nSide == BULLET_SIDE_ENEMY) {
        if (hero && hero->IsAlive() && !th.m_nLastHitId) target = hero;
    } else if (th.m_nTargetId) {
        target = m_Play.FindShipById(th.m_nTargetId, &shipIndex);
        if (!target || !target->IsAlive()) {
            th.m_nTargetId = 0;
            target = nullptr;
        }
    } else {
        target = m_Play.FindRandomShip(th.m_nLastHitId, &shipIndex);
        if (target) th.m_nTargetId = target->m_nUniqueId;
    }
    if (!target) return false;

    const Vector2 goal = target->GetPos();
    const float distance = Distance(th.GetPos(), goal);
    if (distance > 0.0f) th.SetAngle(AngleFromTo(th.GetPos(), goal));
    if (!(distance < 20.0f)) return false;

    th.m_nLastHitId = target->m_nUniqueId;
    th.m_fLastHitTimer = 0.0f;
    th.m_nTargetId = 0;
    const bool onHero = target == hero;
    Hit(*target, th.m_nDamage, th.m_nSide == BULLET_SIDE_HERO ? kCauseHero : kCauseEnemy,
        SND_THUNDERJUMP);
    const bool killed = onHero ? !target->IsAlive() : target->IsDead() != 0;
    if (killed) {
        AddKillExplosion(m_Play, 12, goal);
        if (!onHero) m_Play.RemoveShip(shipIndex, 1);
    } else {
        const int count = RandomRange(8, 12);
        AddBoltSparks(m_Play, th.GetPos(), count, 3);
        AddHitSparks(m_Play, 12, th.GetPos());
    }
    const int energy = th.m_nEnergy;
    th.m_nEnergy -= 25;
    if (energy > 25) return false;
    m_Play.RemoveBullet(index);
    return true;
}

Step5 Missiles::MarineSphere(Bullet& b) {
    Rect r;
    if (!b.GetRect(r))
        FatalError("Error in ProcessBullet : BL_MARINESPHERE : Get Bullet Rect Error");
    // Bounces off the screen's edges and the sea floor, put back inside by its overshoot.
    Vector2 v = VectorFromAngle(b.GetSpeed(), b.GetAngle());
    const int right = kPlayScreenWidth - 1;
    const int floor = static_cast<int>(GetPlayfieldBottom());
    if (r.left < 1) {
        v.x = -v.x;
        b.AddX(static_cast<float>(1 - r.left));
    }
    if (r.top < 1) {
        v.y = -v.y;
        b.AddY(static_cast<float>(1 - r.top));
    }
    if (r.right >= right) {
        v.x = -v.x;
        b.AddX(static_cast<float>(right - r.right));
    }
    if (r.bottom >= floor) {
        v.y = -v.y;
        b.AddY(static_cast<float>(floor - r.bottom));
        const int count = RandomRange(8, 12);
        AddDust(m_Play, b.m_nLayer, b.GetPos(), count, 1.0f);
    }
    float speed = 0.0f;
    float heading = 0.0f;
    VectorToPolar(v, speed, heading);
    b.SetSpeed(speed);
    b.SetAngle(heading);
    b.Move(m_fDt, -1.0f);
    Step5 s;
    s.offScreen = false;
    s.floor = false;
    s.lineTest = false;
    return s;
}

Step5 Missiles::EnemyBeam(int index, EnemyLaser& l) {
    const Vector2 head = l.GetPos();
    const Vector2 span = head - l.m_vStart;
    const float distance = span.Length();
    // A laser just fired has no length yet, and no direction: its beam is its head.
    const Vector2 dir = distance > 0.0f ? span * (1.0f / distance) : Vector2{};
    const float length = std::min(distance, l.m_fMaxLength);
    const Vector2 tail = head - dir * length;
    const Rect bounds(
        static_cast<int>(std::min(head.x, tail.x)), static_cast<int>(std::min(head.y, tail.y)),
        static_cast<int>(std::max(head.x, tail.x)), static_cast<int>(std::max(head.y, tail.y)));
    if (!IsRectNearScreen(bounds, 30, 30)) {
        m_Play.RemoveBullet(index);
        return kFinished;
    }
    l.m_fTickTimer += m_fDt;
    if (l.m_fTickTimer >= l.m_fTickInterval && distance > 0.0f) {
        // Each thing the beam touches is hit once per tick, at the first step that meets it.
        const bool anyBullet = l.m_nSide == BULLET_SIDE_HERO || !l.m_bEnergy;
        HeroShip* hero = Hero();
        const bool enemy = l.m_nSide == BULLET_SIDE_ENEMY;
        Rect reach = bounds;
        reach.left -= 5;
        reach.top -= 5;
        reach.right += 5;
        reach.bottom += 5;
        // What the whole beam cannot reach is not looked at step by step.
        bool heroNear = false;
        unsigned ballsNear = 0;
        if (enemy && hero) {
            heroNear = hero->IsAlive() && RectOverlap(m_Rects.OfHero(), reach);
            for (int k = 0; k < hero->m_NeedleBalls.GetCount() && k < 32; ++k)
                if (RectOverlap(m_Rects.OfBall(k), reach)) ballsNear |= 1u << k;
        }
        Array<int> struck; // the ships hit this tick, by id
        bool hit = false;
        for (float t = 0.0f; t < length; t += kBeamStep) {
            const Vector2 point = head - dir * t;
            const Rect box = BeamBox(point);
            if (anyBullet && BurstBulletsIn(index, l, box) > 0) hit = true;
            if (enemy) {
                for (int k = 0; ballsNear && k < hero->m_NeedleBalls.GetCount() && k < 32; ++k) {
                    NeedleBall& ball = *hero->m_NeedleBalls[k];
                    if (!(ballsNear & (1u << k)) ||
                        !Touches(ball, m_Rects.OfBall(k), box, point, dir, true))
                        continue;
                    ballsNear &= ~(1u << k);
                    HitNeedleBall(ball, head);
                    hit = true;
                }
                if (heroNear && hero->IsAlive() &&
                    Touches(*hero, m_Rects.OfHero(), box, point, dir, true)) {
                    heroNear = false;
                    HitHero(*hero, l.m_nDamage, head);
                    hit = true;
                }
                continue;
            }
            for (ListWalk walk(m_Play.m_ShipWalks); walk.Index() < m_Play.m_Ships.GetCount();
                 walk.Next()) {
                Ship& ship = *m_Play.m_Ships[walk.Index()];
                if (!IsTarget(ship) ||
                    !Touches(ship, m_Rects.OfShip(walk.Index()), box, point, dir, true))
                    continue;
                if (std::find(struck.begin(), struck.end(), ship.m_nUniqueId) != struck.end())
                    continue;
                struck.Add(ship.m_nUniqueId);
                Hit(ship, l.m_nDamage, kCauseHero, SND_DAMAGE);
                AfterShipHit(walk.Index(), head);
                hit = true;
            }
        }
        if (hit) l.m_fTickTimer = 0.0f;
    }
    l.Move(m_fDt, -1.0f);
    return kFinished;
}

void Missiles::Generic(int index, const Step5& s) {
    Bullet& b = At(index);
    const Rect box = b.GetBox();
    if (s.offScreen && b.m_bOnScreen && !IsRectNearScreen(box, 0, 0)) {
        m_Play.RemoveBullet(index);
        return;
    }
    const Vector2 p = b.GetPos();
    if (s.floor && p.y >= GetPlayfieldBottom()) {
        AddHitSparks(m_Play, b.m_nLayer, p);
        const int count = RandomRange(8, 12);
        AddDust(m_Play, b.m_nLayer, p, count, 1.0f);
        m_Play.RemoveBullet(index);
        return;
    }
    if (!s.hits) return;
    if (HitLaterBullet(index, b)) return;
    const Vector2 dir = VectorFromAngle(1.0f, b.GetAngle());
    const bool hit = b.m_nSide == BULLET_SIDE_HERO ? HitShips(b, box, p, dir, s.lineTest)
                                                   : HitHeroSide(b, box, p, dir, s.lineTest);
    if (hit) m_Play.RemoveBullet(index);
}

// The first later bullet it can collide with and overlaps: both burst at their midpoint.
bool Missiles::HitLaterBullet(int index, Bullet& b) {
    // An enemy energy shot collides with no bullet at all.
    if (b.m_nSide == BULLET_SIDE_ENEMY && b.m_bEnergy) return false;
    Array<Bullet*>& bullets = m_Play.m_Bullets;
    const Rect box = b.GetBox();
    for (int j = index + 1; j < bullets.GetCount(); ++j) {
        const Bullet* other = bullets[j];
        // Same-side pairs are the most and go first, on one compare.
        if (!other || other->m_nSide == b.m_nSide || !CanBulletsCollide(b, *other) ||
            !RectOverlap(box, other->GetBox()))
            continue;
        AddBurstExplosion(m_Play, 12, (b.GetPos() + other->GetPos()) * 0.5f);
        m_Play.RemoveBullet(j);
        m_Play.RemoveBullet(index);
        return true;
    }
    return false;
}

// A shot of the submarine's hits every ship it touches this frame.
bool Missiles::HitShips(Bullet& b, const Rect& box, const Vector2& p, const Vector2& dir,
                        bool lineTest) {
    bool hit = false;
    for (ListWalk walk(m_Play.m_ShipWalks); walk.Index() < m_Play.m_Ships.GetCount(); walk.Next()) {
        Ship& ship = *m_Play.m_Ships[walk.Index()];
        if (!IsTarget(ship) || !Touches(ship, m_Rects.OfShip(walk.Index()), box, p, dir, lineTest))
            continue;
        hit = true;
        Hit(ship, b.m_nDamage, kCauseHero, SND_DAMAGE);
        AfterShipHit(walk.Index(), p);
    }
    return hit;
}

// An enemy shot hits the needle balls it touches, then the submarine.
bool Missiles::HitHeroSide(Bullet& b, const Rect& box, const Vector2& p, const Vector2& dir,
                           bool lineTest) {
    HeroShip* hero = Hero();
    if (!hero) return false;
    bool hit = false;
    for (int k = 0; k < hero->m_NeedleBalls.GetCount(); ++k) {
        NeedleBall& ball = *hero->m_NeedleBalls[k];
        if (!Touches(ball, m_Rects.OfBall(k), box, p, dir, lineTest)) continue;
        hit = true;
        HitNeedleBall(ball, p);
    }
    if (hero->IsAlive() && Touches(*hero, m_Rects.OfHero(), box, p, dir, lineTest)) {
        hit = true;
        HitHero(*hero, b.m_nDamage, p);
    }
    return hit;
}

} // namespace

Bullet* ScenePlay::AddBullet(int type, int layer, const Vector2& pos, float heading, float speed,
                             float accelAngle, float accel, int accelFollowsHeading,
                             int playSound) {
    if (type < 1 || type >= kBulletTypeCount)
        FatalError("Error in ScenePlay::AddBullet : Bullet Type Error ( type = %d )", type);
    Bullet* b = CreateBullet(this, type, layer, pos, heading, speed, accelAngle, accel,
                             accelFollowsHeading);
    if (playSound) PlaySound(GetBulletSound(type), 0);
    m_Bullets.Add(b);
    return b;
}

int ScenePlay::ProcessMissile(float dt) {
    BulletWalk open(*this);
    Missiles missiles(*this, dt);
    // Bullets added meanwhile are processed in the same frame, as they come.
    for (int i = 0; i < m_Bullets.GetCount(); ++i)
        if (m_Bullets[i]) missiles.Process(i);
    return 1;
}

int ScenePlay::RemoveBullet(int index) {
    if (index < 0 || index >= m_Bullets.GetCount() || !m_Bullets[index]) return 0;
    Bullet* b = m_Bullets[index];
    if (b->m_bManaged) delete b;
    if (m_nBulletWalks > 0) {
        m_Bullets[index] = nullptr;
        m_bBulletGaps = 1;
    } else {
        m_Bullets.RemoveAt(index);
    }
    return 1;
}

int ScenePlay::ClearBullets() {
    for (Bullet* b : m_Bullets)
        if (b && b->m_bManaged) delete b;
    m_Bullets.RemoveAll();
    return 1;
}

int ScenePlay::DestroyEnemyBullets() {
    BulletWalk open(*this);
    for (int i = 0; i < m_Bullets.GetCount(); ++i) {
        const Bullet* b = m_Bullets[i];
        if (!b || b->m_nSide != BULLET_SIDE_ENEMY) continue;
        AddBurstExplosion(*this, 12, b->GetPos());
        RemoveBullet(i);
    }
    return 1;
}
