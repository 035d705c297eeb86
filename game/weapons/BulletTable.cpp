/*
 * Turns a bullet type into its class, launch sound and energy flag, builds the object of that
 * class and decides which bullets can hit each other. GetBulletClass is the base: the sound lookup
 * and the factory both switch on its answer, so changing a range there affects both.
 */
#include "game/weapons/BulletTable.h"

#include "engine/core/FatalError.h"
#include "game/weapons/Bullet.h"

int GetBulletClass(int type) {
    // Types outside the table answer -1, which CreateBullet turns into a null bullet.
    if (type < 1 || type >= kBulletTypeCount) return -1;
    if (type == BL_HEROMISSILE1 || type == BL_HEROMISSILE2) return BULLETCLASS_MISSILE;
    if (type >= BL_ENMISSILE1 && type <= BL_ENMISSILE8) return BULLETCLASS_MISSILE;
    if (type >= BL_HEROLASER1 && type <= BL_HEROLASER3) return BULLETCLASS_HEROLASER;
    if (type == BL_THUNDER || type == BL_BOMBTHUNDER) return BULLETCLASS_THUNDER;
    if (type >= BL_ENTHUNDER1 && type <= BL_ENTHUNDER4) return BULLETCLASS_THUNDER;
    if (type == BL_FISHBOMB) return BULLETCLASS_FISHBOMB;
    if (type >= BL_TORPEDO1 && type <= BL_TORPEDO3) return BULLETCLASS_TORPEDO;
    if (type >= BL_ENLASER1 && type <= BL_ENLASER4) return BULLETCLASS_ENEMYLASER;
    return BULLETCLASS_PLAIN;
}

int GetBulletSound(int type) {
    if (type < 1 || type >= kBulletTypeCount) return 0;
    // Tested ahead of the switch: the sphere is of the plain class and would otherwise get sound
    // 1, and so would the fish bomb, whose class has no case below.
    if (type == BL_MARINESPHERE) return 9;
    if (type == BL_FISHBOMB) return 6;
    switch (GetBulletClass(type)) {
    case BULLETCLASS_MISSILE:
        return 2;
    case BULLETCLASS_HEROLASER:
    case BULLETCLASS_ENEMYLASER:
        return 3;
    case BULLETCLASS_THUNDER:
        return 4;
    case BULLETCLASS_TORPEDO:
        return 8;
    default:
        return 1;
    }
}

int IsEnergyBullet(int type) {
    if (type < 1 || type >= kBulletTypeCount)
        FatalError("Error in IsEnergyBullet :: BulletType Error");
    switch (type) {
    case BL_HEROMISSILE1:
    case BL_HEROMISSILE2:
    case BL_HEROPIN:
    case BL_FISHBOMB:
    case BL_FLOATBOMB:
    case BL_PINBULLET:
        return 0;
    default:
        // Relies on the order of the types: one range takes in the enemy missiles, the torpedoes
        // and the stones.
        return type >= BL_ENMISSILE1 && type <= BL_STONE3 ? 0 : 1;
    }
}

int CanBulletsCollide(const Bullet& a, const Bullet& b) {
    if (a.m_nSide == b.m_nSide) return 0;
    // Only the enemy bullet's flag counts from here: a hero missile can meet an enemy missile but
    // passes an enemy laser.
    const Bullet& enemy = a.m_nSide == BULLET_SIDE_ENEMY ? a : b;
    return enemy.m_bEnergy ? 0 : 1;
}

Bullet* CreateBullet(PlayWorld* world, int type, int layer, const Vector2& pos, float heading,
                     float speed, float accelAngle, float accel, int accelFollowsHeading) {
    switch (GetBulletClass(type)) {
    case BULLETCLASS_PLAIN:
        return new Bullet(world, type, layer, pos, heading, speed, accelAngle, accel,
                          accelFollowsHeading);
    case BULLETCLASS_MISSILE:
        return new Missile(world, type, layer, pos, heading, speed, accelAngle, accel,
                           accelFollowsHeading);
    case BULLETCLASS_HEROLASER:
        return new HeroLaser(world, type, layer, pos, heading, speed, accelAngle, accel,
                             accelFollowsHeading);
    case BULLETCLASS_THUNDER:
        return new Thunder(world, type, layer, pos, heading, speed, accelAngle, accel,
                           accelFollowsHeading);
    case BULLETCLASS_FISHBOMB:
        // The heading, speed and acceleration arguments are dropped for this class and the
        // torpedo; both set their own in Process.
        return new FishBomb(world, type, layer, pos);
    case BULLETCLASS_TORPEDO:
        return new Torpedo(world, type, layer, pos);
    case BULLETCLASS_ENEMYLASER:
        return new EnemyLaser(world, type, layer, pos, heading, speed, accelAngle, accel,
                              accelFollowsHeading);
    default:
        return nullptr;
    }
}
