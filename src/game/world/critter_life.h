// The wild small animals of the open map, which come and go on their own:
// rabbits, wild chickens, the birds' flock, leaping fish and the lake shark,
// the wild sheep and the wild horses, with the timers that bring them.
// None of them is saved; a loaded game starts them afresh.
//
// Invariants:
// - the lists keep spawn order and every update walks them in that order,
//   so the draws from the world's generator come in a fixed order;
// - rabbits refill towards ten and wild chickens towards five, one at a
//   time on their timers, which stand still while the list is full;
// - the flock holds at most 40 birds and the water at most six fish;
// - at most one wild sheep at a time; while there is one its timer waits;
// - the herd keeps three ordinary horses once seeded (horsesSeeded), and
//   spottedHorseActive holds exactly while the spotted horse the last roll
//   brought has time left (spottedHorseTimeLeft) and is still there.
#pragma once

#include <memory>
#include <vector>

#include "core/rng.h"
#include "game/world/critters.h"
#include "game/world/deco_animals.h"
#include "game/world/roaming_animals.h"
#include "game/world/surroundings.h"

namespace game {

class Critters {
public:
    struct WildChickenUpdate {
        std::vector<ChickenColor> caught;  // colours caught this frame
        bool goldenSpawned = false;
        bool goldenEscaped = false;
    };

    struct WildSheepUpdate {
        bool caught = false;
        bool spotted = false;
        bool escaped = false;
    };

    Critters() = default;
    Critters(const Critters&) = delete;
    Critters& operator=(const Critters&) = delete;

    // Each step takes the surroundings its animals live in and the world's
    // generator, which every spawn and timer draws from.

    // The start of a new world: `startRabbits` rabbits, the shark hidden in
    // the lake round the map's centre, then the wild sheep's, the spotted
    // horse's and the fish's first timers.
    void settle(Surroundings const& around, core::Rng& rng, int startRabbits);

    // Up to 40 tries for a rabbit on a walkable grass tile.
    void spawnRabbit(Surroundings const& around, core::Rng& rng);
    // One frame of the rabbits: the caught ones leave, the others move, and
    // the population refills towards ten. Returns each rabbit's trap result
    // (1 caught, 2 escaped) in list order, zeros left out.
    std::vector<int> updateAnimals(Surroundings const& around, core::Rng& rng, float dt, float playerX, float playerY,
                                   float catchChance);
    // One frame of the wild chickens: what the player caught, whether a
    // golden rooster came or (seen one frame late) left; refills towards five.
    WildChickenUpdate updateWildChickens(Surroundings const& around, core::Rng& rng, float dt, float playerX,
                                         float playerY);
    // Up to 40 tries for a wild chicken on a walkable grass tile; `spawned`
    // (may be null) tells whether one came, the result is its colour.
    ChickenColor spawnWildChicken(Surroundings const& around, core::Rng& rng, bool* spawned);

    // The flock: every bird moves, and every 5 s up to 8 new ones come while
    // there are fewer than 40 (the first eight in the first frame).
    void updateDecoBirds(Surroundings const& around, core::Rng& rng, float dt);
    // Up to 80 tries for a bird on a walkable grass tile.
    void spawnDecoBird(Surroundings const& around, core::Rng& rng);
    // Leaping fish near the area the player looks at (map pixels) and the
    // lake shark; a frozen lake clears the fish and holds the shark still.
    void updateJumpingFish(Surroundings const& around, core::Rng& rng, float dt, MapArea const& looked);
    // Up to 30 tries for a fish on free water within one area size of it.
    void spawnJumpingFish(Surroundings const& around, core::Rng& rng, MapArea const& looked);

    // The wild sheep: an existing one moves and, once caught or gone, is
    // freed and reported; without one a timer on the world's generator brings
    // the next far from the player (canCatch while the player is sped up).
    WildSheepUpdate updateWildSheep(Surroundings const& around, core::Rng& rng, float dt, float playerX, float playerY,
                                    bool canCatch);
    // The wild herd: caught horses leave, the herd is kept at three ordinary
    // horses, the rare spotted one comes now and then for five minutes, and
    // every horse moves.
    void updateHorses(Surroundings const& around, core::Rng& rng, float dt, float playerX, float playerY);
    // Up to 30 tries for a horse of the colour on a walkable grass tile
    // outside the safe zone.
    bool spawnHorse(Surroundings const& around, core::Rng& rng, HorseColor color);
    // An ordinary colour missing from the herd (caught ones do not count),
    // else any ordinary colour.
    HorseColor pickRespawnColor(core::Rng& rng) const;

    std::vector<Rabbit> rabbits;
    std::vector<Chicken> wildChickens;
    std::unique_ptr<WildSheep> wildSheep;
    std::vector<DecoBird> decoBirds;
    std::vector<JumpingFish> jumpingFish;
    std::vector<Horse> horses;  // wild horses
    std::unique_ptr<DecoShark> shark;
    float rabbitSpawnTimer = 15.0f;
    float wildChickenSpawnTimer = 30.0f;
    float decoBirdTimer = 0.0f;
    float jumpingFishTimer = 0.0f;
    float wildSheepTimer = 0.0f;
    float horseRespawnTimer = 0.0f;
    bool horsesSeeded = false;
    float spottedHorseTimer = 0.0f;
    bool spottedHorseActive = false;
    float spottedHorseTimeLeft = 0.0f;
};

}  // namespace game
