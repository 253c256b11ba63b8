// Large wild creatures (wolves, bears, boars, beavers, deer): one record with
// the kind's tuning copied in from the kind's row. The wildlife owns them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/world/enemy_type.h"
#include "game/world/loot_draw.h"
#include "game/world/surroundings.h"
#include "game/world/tile_stepper.h"

namespace game {

// Which kind the record is; the kind's row holds everything else, and the
// view picks the body by it.
enum class CreatureKind { Wolf, Bear, Boar, Beaver, Deer };
inline constexpr int kCreatureKindCount = 5;

// A kind's tuning: distances in tiles, times in seconds.
struct CreatureStats {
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

// When a kind near the player starts a fight: never (it is hunted on foot),
// before the night mobs are asked, or only when no night mob is near.
enum class FightTurn { Never, BeforeNightMobs, AfterNightMobs };

// Tracks a hunting creature leaves in the snow.
enum class Tracks { None, Small, Large };

// One row per kind: how it behaves, how the world keeps it and what it
// leaves. Rows are in kind order, which is the order the kinds are updated
// and spawned each frame.
struct CreatureKindInfo {
    CreatureKind kind;
    CreatureStats stats;
    std::size_t cap;            // at most this many of the kind at once
    float firstSpawnSeconds;    // the spawn timer of a new world
    float spawnBase;            // later spawns every base + spread x U seconds
    float spawnSpread;
    int oldAge;                 // days from which it may die of age
    int ageTurn;                // its place in the daily ageing round
    bool sleepsInWinter;        // gone in Winter, its respawns wait for Spring
    bool predator;              // the guard dog goes for it
    bool hunted;                // the hunters' job takes it; it blocks a trap's tile
    FightTurn fightTurn;
    Tracks tracks;
    // A fight's end queues the next one in base + base x U seconds.
    float respawnWin;
    float respawnFlee;
    float respawnLose;
    LootDraw loot[kLootLines];     // a won fight's or a slain deer's spoils
    LootDraw jobLoot[kLootLines];  // what the hunters bring home
    char const* nameKey;           // its name in the hunters' report
    char const* nameDe;
    char const* winKey;            // the banner of a won fight; "" for none
    char const* winDe;
    std::uint32_t winColour;
    char const* firstKill;         // the achievement of the first won fight; "" for none
    // How a fight with it opens: the name over the enemy, the name's colour
    // and the picture; "" for a kind that never fights.
    char const* fightKey;
    char const* fightDe;
    std::uint32_t fightColour;
    EnemyType fightLook;
};

CreatureKindInfo const& creatureKind(CreatureKind kind);
class Creature : public TileStepper {
public:
    using Stats = CreatureStats;

    // A creature of the kind with the kind's stats, at full health.
    Creature(CreatureKind kind, int tileX, int tileY, Surroundings const& around, int level);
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
    // Given by the wildlife when the creature joins it, never the same twice
    // in a run; 0 before. Whoever keeps a creature past the frame (the play
    // screen's hunted deer) holds this instead of a pointer (Wildlife::byId).
    std::uint64_t id() const { return id_; }

    const CreatureKind kind;
    int level;
    int health;
    bool dead = false;
    int ageDays = 0;
    Surroundings around;  // what it reads of the world
    Stats stats;
    int aiState = 0;  // 0 wander, 1 chase, 2 attack, 3 flee
    bool aggressive = false;
    float aggroTimer = 0.0f;
    float stepTimer;
    float attackTimer = 1.5f;
    float stepDuration;
    float walkPhase = 0.0f;
    float hitFlash = 0.0f;

private:
    friend class Wildlife;

    // Per axis +1, -1 or 0 toward the pixel point, ignoring the last fifth
    // of a tile either way.
    int axisToward(float from, float to) const;

    std::uint64_t id_ = 0;
};

}  // namespace game
