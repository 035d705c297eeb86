// What every object of play reaches the rest of play through: the sprite and sound tables, the
// factories of bullets, particles, items and ships, the background's speed, the hero and the
// screen flash. The play scene is the one real world; tests put a recording one in its place.
//
// Objects hold a PlayWorld pointer (not owned) from their construction. Everything the world
// makes (bullets, particles, items, ships) stays owned by the world's lists; the pointers
// returned here are for setting the new object's fields at once.
#pragma once

#include "engine/core/Vector2.h"

class Bullet;
class DropItem;
class Particle;
class Scene;
class Ship;
class Sprite;

class PlayWorld {
public:
    virtual ~PlayWorld() = default;

    // The sprite of a row of the play sprite table; a row that is not loaded ends the program
    // (FatalError naming the row and its file).
    virtual Sprite* GetSprite(int row) = 0;
    // Plays a row of the sound table, looping when loop is nonzero, while the sound switch is on.
    virtual int PlaySound(int row, int loop) = 0;
    // A new bullet of the type (its class by the type table), appended to the bullet list; with
    // playSound, the type's launch sound. A type outside 1..52 ends the program.
    virtual Bullet* AddBullet(int type, int layer, const Vector2& pos, float heading, float speed,
                              float accelAngle, float accel, int accelFollowsHeading,
                              int playSound) = 0;
    // A new particle with these values, appended to the particle list; the caller then sets its
    // action, blend mode, floor line or text.
    virtual Particle* AddParticle(int kind, Sprite* sprite, int layer, const Vector2& pos,
                                  float heading, float speed, float accelAngle, float accel,
                                  int accelFollowsHeading, float animSpeed, float lifetime) = 0;
    // A new pickup item drifting from the position, appended to the item list.
    virtual DropItem* AddItem(int type, int layer, const Vector2& pos) = 0;
    // A new ship of the type (its class by the ship table), entered from its side and appended
    // to the ship list with its parts after it. A type outside the table ends the program.
    virtual Ship* AddShip(int type, int difficulty, int pattern) = 0;
    // Every enemy bullet bursts and is removed (the hero's bomb). 1.
    virtual int DestroyEnemyBullets() = 0;
    // The horizontal speed of background layer n (pixels per second, negative while the sea
    // scrolls left), so that floor-bound enemies can move with the ground.
    virtual float GetBgLayerSpeed(int n) = 0;
    // Starts the full-screen flash: mode 0 the bright flash, any other mode the fade. 1.
    virtual int SetScreenFlash(int mode, float duration, float frequency) = 0;
    // The player's submarine, as the ship that enemies aim at and ram; null only in worlds that
    // have none.
    virtual Ship* GetHero() = 0;
    // The muzzle and the gun heading of the player's submarine, where the beam of its laser
    // starts; 0 (nothing written) while there is no live submarine.
    virtual int GetHeroGun(Vector2& muzzle, float& gunAngle) = 0;
    // The scene that owns the objects of play, for their owner pointer; null outside a scene.
    virtual Scene* GetScene() { return nullptr; }
};
