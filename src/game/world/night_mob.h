// The night mobs: skeletons and zombies. Two plain records of the same build;
// the world owns them through unique pointers.
#pragma once

#include "game/world/tile_stepper.h"

namespace game {

class World;
class WorldObject;

class Skeleton : public TileStepper {
public:
    static constexpr int kHitPoints = 40;
    static constexpr float kBurnSeconds = 1.5f;

    Skeleton(int tileX, int tileY, World& world);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    float ts() const;
    bool burning() const { return burnTimer > 0.0f; }
    // Neither dead nor burning: counts toward the limit, can be zapped and fought.
    bool active() const { return !dead && !burning(); }

    // Refuses tiles off the map or blocked (gates block, open or not);
    // otherwise the step starts and the tile is the mob's at once. Does not
    // check that (x, y) is next to the mob.
    bool tryMove(int x, int y);
    // One frame toward the player at world pixel (playerX, playerY): a
    // player within 10 tiles first, else the nearest building within 30
    // (Manhattan). Returns the damage of a bite struck this frame (0 or 8).
    int update(float dt, float playerX, float playerY);
    // Starts burning away unless it already burns.
    void igniteAndDie();
    // True when this zap killed it (it then burns away); a dead or burning
    // mob ignores the zap.
    bool takeZap(int damage);
    // At 0 hit points the mob is dead at once, without burning.
    void takeDamage(int damage);
    // The screen point lies on the figure: its tile's column, from 0.4 tile
    // above the tile to the tile's bottom edge, edges included.
    bool hitTest(float sx, float sy, float camX, float camY) const;

    int hp = kHitPoints;
    bool dead = false;
    WorldObject* target = nullptr;        // building it heads for; not owned
    WorldObject* hitThisFrame = nullptr;  // building it hit in the current update
    World& world;
    float stepTimer = 0.0f;
    float attackCooldown = 1.0f;
    float hitFlash = 0.0f;
    float burnTimer = 0.0f;  // > 0 while burning away
    float animTime = 0.0f;
};

class Zombie : public TileStepper {
public:
    static constexpr int kHitPoints = 120;
    static constexpr float kBurnSeconds = 2.2f;

    Zombie(int tileX, int tileY, World& world);
    Zombie(const Zombie&) = delete;
    Zombie& operator=(const Zombie&) = delete;

    float ts() const;
    bool burning() const { return burnTimer > 0.0f; }
    bool active() const { return !dead && !burning(); }

    bool tryMove(int x, int y);
    // One frame: bites a player within 1.4 tiles, else heads for the nearest
    // destructible building within 14 tiles, else for the player. Returns
    // the damage of a bite (0 or 12).
    int update(float dt, float playerX, float playerY);
    void igniteAndDie();
    bool takeZap(int damage);
    void takeDamage(int damage);
    bool hitTest(float sx, float sy, float camX, float camY) const;

    int hp = kHitPoints;
    bool dead = false;
    WorldObject* target = nullptr;
    WorldObject* hitThisFrame = nullptr;
    World& world;
    float stepTimer = 0.0f;
    float attackCooldown = 1.0f;
    float hitFlash = 0.0f;
    float burnTimer = 0.0f;
    float animTime = 0.0f;
};

}  // namespace game
