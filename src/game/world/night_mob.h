// The night mobs: skeletons and zombies, one record with the kind's stats
// row; the two kinds differ only in the stats and in how they choose their
// way. Skeleton and Zombie name the two rows' mobs. The night mobs part
// owns them.
#pragma once

#include "game/world/surroundings.h"
#include "game/world/tile_stepper.h"

namespace game {

class WorldObject;

enum class NightMobKind { Skeleton, Zombie };

class NightMob : public TileStepper {
public:
    // A kind's tuning: distances in tiles, times in seconds.
    struct Stats {
        NightMobKind kind;
        int hitPoints;
        float burnSeconds;   // the burning away after a fatal zap
        float stepSeconds;   // one step's glide
        float biteTiles;     // the player is bitten this near
        float biteSeconds;   // between bites
        int bite;            // damage of a bite
        float strikeSeconds; // between blows at a building
        int strike;          // damage of a blow at a building
    };

    NightMob(const NightMob&) = delete;
    NightMob& operator=(const NightMob&) = delete;

    float ts() const;
    bool burning() const { return burnTimer > 0.0f; }
    // Neither dead nor burning: counts toward the limit, can be zapped and fought.
    bool active() const { return !dead && !burning(); }

    // Refuses tiles off the map or blocked (gates block, open or not);
    // otherwise the step starts and the tile is the mob's at once. Does not
    // check that (x, y) is next to the mob.
    bool tryMove(int x, int y);
    // One frame toward the player at world pixel (playerX, playerY); returns
    // the damage of a bite struck this frame (0 or the kind's bite).
    // A skeleton heads for a player within 10 tiles first, else for the
    // nearest building within 30 (Manhattan). A zombie bites a player within
    // 1.4 tiles, else heads for the nearest destructible building within 14
    // tiles, else for the player.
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

    Stats const& stats;
    int hp;
    bool dead = false;
    WorldObject* target = nullptr;        // building it heads for; not owned
    WorldObject* hitThisFrame = nullptr;  // building it hit in the current update
    Surroundings around;                  // what it reads of the world
    float stepTimer = 0.0f;
    float attackCooldown = 1.0f;
    float hitFlash = 0.0f;
    float burnTimer = 0.0f;  // > 0 while burning away
    float animTime = 0.0f;

    // A mob with the kind's stats row at full hit points.
    NightMob(Stats const& stats, int tileX, int tileY, Surroundings const& around);

private:
    int updateSkeleton(float dt, float playerX, float playerY);
    int updateZombie(float dt, float playerX, float playerY);
};

inline constexpr NightMob::Stats kSkeletonStats{NightMobKind::Skeleton, 40, 1.5f, 0.4f, 1.8f, 1.8f, 8, 1.4f, 3};
inline constexpr NightMob::Stats kZombieStats{NightMobKind::Zombie, 120, 2.2f, 0.75f, 1.4f, 2.2f, 12, 1.6f, 22};

class Skeleton : public NightMob {
public:
    static constexpr int kHitPoints = kSkeletonStats.hitPoints;
    static constexpr float kBurnSeconds = kSkeletonStats.burnSeconds;
    Skeleton(int tileX, int tileY, Surroundings const& around) : NightMob(kSkeletonStats, tileX, tileY, around) {}
};

class Zombie : public NightMob {
public:
    static constexpr int kHitPoints = kZombieStats.hitPoints;
    static constexpr float kBurnSeconds = kZombieStats.burnSeconds;
    Zombie(int tileX, int tileY, Surroundings const& around) : NightMob(kZombieStats, tileX, tileY, around) {}
};

}  // namespace game
