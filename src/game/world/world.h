// The model of the map. World owns its parts and holds the size, the
// calendar position, the farm plots and what spans the parts (the map's
// generation, spawning on free ground, the day, the objects' per-frame
// step):
// - `objects` (object_store.h): the placed objects, their grid, look-ups by
//   tile, the sprinklers' cover and the respawn queue;
// - `ground` (ground.h): the tiles, the lake's ice, the walk cache, the safe
//   zone and path finding; it watches the objects;
// - `wildlife` (wildlife.h): the large creatures in one list, each kind
//   driven by its row (creature.h);
// - `nightMobs` (night_mobs.h): skeletons and zombies in one list, a row per
//   kind;
// - `weather` (weather.h): wind, rain, snow and fog;
// - `critters` (critter_life.h): the wild small animals, which come and go
//   on their own;
// - `herd` (roaming_herd.h): the tame animals the player set down.
// No creature holds the world: each receives its Surroundings
// (surroundings.h, from surroundings()), the ground, the object store, the
// size, the tile size and the place of the guard dog; the parts' steps take
// them with the world's generator `rng`. The animal buildings' day is a set
// of free functions over the object store, the generator and the player
// (barn_day.h). What is drawn of the world, and how, is the view's: where
// the view looks (the camera, game/camera.h, kept by the game) and the
// water's wave clock are not the world's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "game/kinds/types.h"
#include "game/world/calendar.h"
#include "game/world/creature.h"
#include "game/world/critter_life.h"
#include "game/world/farm_tile.h"
#include "game/world/ground.h"
#include "game/world/guard_dog.h"
#include "game/world/night_mobs.h"
#include "game/world/object_store.h"
#include "game/kinds/object_type.h"
#include "game/world/roaming_herd.h"
#include "game/world/surroundings.h"
#include "game/world/tile_key.h"
#include "game/world/weather.h"
#include "game/world/wildlife.h"
#include "game/world/world_object.h"

namespace game {

class Player;

class World {
public:
    // What the daily step did to the farm plots: how many turned DRY and
    // WITHERED today, each with that plot's crop when exactly one did
    // (kNoItem otherwise), for the play screen's warnings.
    struct DayResult {
        int dried = 0;
        int withered = 0;
        ItemType driedCrop = kNoItem;
        ItemType witheredCrop = kNoItem;
    };

    // Selects the constructor that never generates a map: plain grass, for
    // small test fixtures.
    struct BareGround {};

    World(int width, int height, int tileSize);
    World(int width, int height, int tileSize, BareGround);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // What a creature reads of this world: the ground, the objects, the
    // size, the tile size and the place of the guard dog. It points into the
    // world, which is neither copied nor moved, so it holds while the world
    // lives.
    Surroundings surroundings();

    // Marks every cache of the ground and the objects stale and moves the
    // ground stamp on.
    void invalidateAll();
    // Which derived caches are up to date, for tests and diagnostics; each
    // is rebuilt by its first reader after a change.
    struct CacheState {
        bool walk = false;
        bool objectGrid = false;
        bool safeZone = false;
        bool sprinklers = false;
    };
    CacheState cacheState() const;

    // A walkable tile without an object, from (x, y) outward in rings up to r.
    bool findNearbyFreeTile(int x, int y, int r, int& fx, int& fy);

    // Fills an all-grass world without objects with the default map.
    void generateDefaultMap();
    // Places each of the three mine entrances that is missing.
    void spawnMines();
    // Up to 100 random tries for an entrance to mine `index`; may place none.
    void spawnSingleMine(int index);
    void clearMineSurroundings(int x, int y);
    // Moves the entrance of mine `index` to a new random spot.
    void despawnAndRespawnMine(int index);
    // A rabbit, a living wolf, bear, boar or deer, or a wild chicken stands
    // on the tile. Beavers, night mobs and the other animals do not count.
    bool hasEntityAt(int x, int y) const;

    // Every sprinkler with a WELL near enough waters the planted, growing and
    // dry plots in its reach for the days they still need (at least 3) and
    // wakes dry ones. Once a day, before the plots' own day.
    void runSprinklers();
    // Rain: the same watering for every planted, growing or dry plot (dry
    // ones recover at their next day); returns how many were watered.
    int waterAllFarmTiles();

    // One game day of the world: sprinklers, the farm plots, the ageing of
    // trees, stumps and flowers, construction, fruit trees, then the ground.
    DayResult advanceDay();
    // The per-frame step of the objects: clocks, wind, the lake's ice, each
    // object's own update; a felled object is taken away and queued to grow
    // back elsewhere.
    void updateObjects(float dt);

    // A LOOT_BAG holding a copy of the items on a free tile within 3 of
    // (x, y), else on (x, y) itself.
    WorldObject* placeLootBag(int x, int y, std::map<ItemType, int> const& items);

    // Counts the objects' respawn queue down and places what is due, in
    // queue order; a kind that finds no place is dropped.
    void updateRespawn(float dt);
    // One object of the kind, full grown, on a random grass tile away from
    // the village, the mines, the safe zone and anything in the way, with
    // room around it; null after 50 tries without a place.
    WorldObject* spawnRandomly(ObjectType type);
    // Every 30 s (the first time 10 s after the world was made) tops the
    // wild trees, rocks, crops, flowers and mushrooms up towards their
    // targets, at most 3 per kind and check; Winter clears the wild plants
    // once and brings none.
    void updatePopulation(float dt);
    // Sets the ground of every farm plot from its state; plots under a fruit
    // tree's footprint are dropped and turn back into grass.
    void refreshFarmTiles();
    // The mill workers' round: fills every windmill with the player's wheat up
    // to its capacity and hands all its flour to the player. Returns the flour.
    int processWindmillWorkers(Player& player);

    // Windmills and tesla coils, and the night mobs the coils zap.
    // One frame of a mill's grinding, faster in wind; the world's generator
    // decides the bonus flour. Called for every WINDMILL by updateObjects.
    void advanceWindmill(WorldObject& mill, float dt);
    // Experience toward the next of the mill's 20 levels, 50 a level.
    void grantWindmillXp(WorldObject& mill, int n);
    // The grinding of time the game was closed: no wind, no bonus flour.
    void simulateWindmillsOffline(float seconds);
    // Built coils that are not out of order charge and zap the nearest
    // night mob in reach, the kinds in their zap turn (zombies, then
    // skeletons); a mob a zap kills leaves its loot in a bag. True when any
    // coil zapped this frame.
    bool updateTeslaCoils(float dt);

    int width;
    int height;
    int tileSize;
    ObjectStore objects;
    Ground ground;  // watches `objects`, so declared after it
    std::map<std::uint64_t, FarmTile> farmTiles;
    Wildlife wildlife;  // wolves, bears, boars, beavers and deer
    NightMobs nightMobs;  // skeletons and zombies
    Critters critters;  // the wild small animals
    RoamingHerd herd;  // the animals the player set down
    std::unique_ptr<GuardDog> guardDog;
    int guardDogHomeX = -1;
    int guardDogHomeY = -1;
    Weather weather;
    Season season = Season::Spring;
    float seasonBlend = 0.0f;
    int day = 1;
    core::Rng rng{42};  // the world's own generator
    float populationTimer = 10.0f;  // the first check 10 s after the world was made
    bool winterPurgeDone = false;
};

}  // namespace game
