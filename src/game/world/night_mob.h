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

    Skeleton(int tileX, int tileY, World& world);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    float ts() const;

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

    Zombie(int tileX, int tileY, World& world);
    Zombie(const Zombie&) = delete;
    Zombie& operator=(const Zombie&) = delete;

    float ts() const;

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
