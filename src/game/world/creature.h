// Large wild creatures (wolves, bears, boars, beavers, deer): one record with
// the kind's tuning copied in. The world owns them through unique pointers.
#pragma once

#include "game/world/tile_stepper.h"

#include <cstdint>

namespace game {

class World;

// Which of the five the record is; the view picks the body by it.
enum class CreatureKind { Wolf, Bear, Boar, Beaver, Deer };

class Creature : public TileStepper {
public:
    // A kind's tuning: distances in tiles, times in seconds.
    struct Stats {
        int baseHealth;
        int damage;
        float attackCooldown;
        float aggroRange;
        float attackRange;
        float aggroSeconds;
        float wanderStepSeconds;
        float chaseStepSeconds;
        bool flees;
        bool bearTrappable;
    };

    virtual ~Creature() = default;
    Creature(const Creature&) = delete;
    Creature& operator=(const Creature&) = delete;

    virtual std::uint32_t healthBarColor() const { return 0xffdc281e; }

    float ts() const;
    // Level scaling: +12 % health and +10 % damage per level above 1.
    int scaledMaxHealth() const;
    int scaledDamage() const;
    // Ignored when dead; at 0 health or below the creature is dead.
    void takeDamage(int n);

    // Starts a step onto (x, y) unless it lies off the map or is blocked
    // (closed and open gates alike); the tile becomes the creature's at once.
    bool tryMove(int x, int y);
    // The diagonal step, else its horizontal part, else its vertical part.
    bool stepToward(int dx, int dy);
    // Glides along the current step; a standing creature's legs rest.
    void advanceInterpolation(float dt);
    // -1..1 over a walk cycle, 0 while standing.
    float legSwing() const;
    // One frame of behaviour toward the player at world pixel (playerPx,
    // playerPy); returns the damage of a blow struck this frame, else 0.
    int update(float dt, float playerPx, float playerPy);
    // The screen point lies on the creature: its tile's column, from 0.3
    // tile above the tile to the tile's bottom edge.
    bool hitTest(float sx, float sy, float camX, float camY) const;
    // Chasing or biting the player.
    bool hunting() const { return aiState == 1 || aiState == 2; }

    const CreatureKind kind;
    int level;
    int health;
    bool dead = false;
    int ageDays = 0;
    World& world;
    Stats stats;
    int aiState = 0;  // 0 wander, 1 chase, 2 attack, 3 flee
    bool aggressive = false;
    float aggroTimer = 0.0f;
    float stepTimer;
    float attackTimer = 1.5f;
    float stepDuration;
    float walkPhase = 0.0f;
    float hitFlash = 0.0f;

protected:
    Creature(CreatureKind kind, int tileX, int tileY, World& world, const Stats& stats, int level);

private:
    // Per axis +1, -1 or 0 toward the pixel point, ignoring the last fifth
    // of a tile either way.
    int axisToward(float from, float to) const;
};

class Wolf : public Creature {
public:
    static const Stats kStats;
    Wolf(int tileX, int tileY, World& world, int level);
};

class Bear : public Creature {
public:
    static const Stats kStats;
    Bear(int tileX, int tileY, World& world, int level);
};

class Boar : public Creature {
public:
    static const Stats kStats;
    Boar(int tileX, int tileY, World& world, int level);
};

class Beaver : public Creature {
public:
    static const Stats kStats;
    Beaver(int tileX, int tileY, World& world, int level);
};

class Deer : public Creature {
public:
    static const Stats kStats;
    Deer(int tileX, int tileY, World& world, int level);
};

}  // namespace game
