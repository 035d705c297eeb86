// The bullet type table: the class, the sprite row and the launch sound of each type, and the
// predicates the bullet processing uses.
#pragma once

#include "engine/core/Vector2.h"

class Bullet;
class PlayWorld;

enum BulletClass {
    BULLETCLASS_PLAIN,
    BULLETCLASS_MISSILE,
    BULLETCLASS_HEROLASER,
    BULLETCLASS_THUNDER,
    BULLETCLASS_FISHBOMB,
    BULLETCLASS_TORPEDO,
    BULLETCLASS_ENEMYLASER,
};

// The class of a type in 1..52; -1 outside.
int GetBulletClass(int type);
// The sound row a type's launch plays; 0 outside 1..52.
int GetBulletSound(int type);
// 0 for 5, 6, 12, 14, 27..40, 49 and 50; 1 for every other type of 1..52. A type outside that
// range ends the program.
int IsEnergyBullet(int type);
// 0 for bullets of one side; otherwise 1 exactly when the enemy one is not an energy shot.
int CanBulletsCollide(const Bullet& a, const Bullet& b);
// Makes the bullet of a type, of its class, with these values (fish bombs and torpedoes take
// only the position and set their own motion); null outside 1..52. The caller appends it to its
// list and plays the sound.
Bullet* CreateBullet(PlayWorld* world, int type, int layer, const Vector2& pos, float heading,
                     float speed, float accelAngle, float accel, int accelFollowsHeading);
