// The model of the map. World owns its parts and holds the size, the
// calendar position and what spans the parts:
// - the ground grid, farm plots, placed objects and the lazily rebuilt
//   caches of walkability, objects, the safe zone and the sprinklers' reach
//   (still World's own members and methods);
// - `wildlife` (wildlife.h): the large creatures in one list, each kind
//   driven by its row (creature.h);
// - `nightMobs` (night_mobs.h): skeletons and zombies in one list, a row per
//   kind;
// - `weather` (weather.h): wind, rain, snow and fog;
// - `critters` (critter_life.h): the wild small animals, which come and go
//   on their own;
// - `herd` (roaming_herd.h): the tame animals the player set down.
// The animal buildings' day is a set of free functions (barn_day.h). What
// is drawn of the world, and how, is the view's: where the view looks (the
// camera, game/camera.h, kept by the game) and the water's wave clock are
// not the world's.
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
#include "game/world/guard_dog.h"
#include "game/world/night_mobs.h"
#include "game/world/object_index.h"
#include "game/kinds/object_type.h"
#include "game/world/roaming_herd.h"
#include "game/world/tile_key.h"
#include "game/world/weather.h"
#include "game/world/wildlife.h"
#include "game/world/world_object.h"

namespace game {

class Player;

class World {
public:
    // An object waiting to reappear at a random free spot.
    struct RespawnEntry {
        ObjectType type;
        float secondsLeft;
    };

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

    // The stored tile; OutOfBounds outside the grid.
    TileType tileAt(int x, int y) const;
    // Outside the grid nothing happens. Marks the walk cache stale and
    // moves the ground stamp on.
    void setTile(int x, int y, TileType t);
    // The ground grid, row y then column x.
    const std::vector<std::vector<TileType>>& tiles() const { return tiles_; }
    // Marks every cache stale and moves the ground stamp on.
    void invalidateAll();
    // Changes with every change of the ground (a tile, the ice, the farm
    // plots' day) and is never the same for two grounds in a run, in this
    // world or another: what the view derives from the ground (its colours,
    // its pictures) is still right while the stamp holds.
    std::uint64_t groundStamp() const { return groundStamp_; }
    // Which derived caches are up to date, for tests and diagnostics; each
    // is rebuilt by its first reader after a change.
    struct CacheState {
        bool walk = false;
        bool objectGrid = false;
        bool safeZone = false;
        bool sprinklers = false;
    };
    CacheState cacheState() const;

    // Placed objects, in insertion order. The list, an object's anchor and a
    // gate's state feed the object grid, the walk cache, the safe zone and
    // the sprinkler cover, so they change only through the calls below,
    // which mark those caches stale; none of them checks the tiles.
    const std::vector<std::unique_ptr<WorldObject>>& objects() const { return objects_; }
    WorldObject* addObject(ObjectType kind, int x, int y, int growthStage);
    WorldObject* addObject(ObjectType kind, int x, int y);  // full grown
    // Places an object made elsewhere (with its own hits or fields).
    WorldObject* addObject(std::unique_ptr<WorldObject> object);
    // Removes and frees the object; a pointer not in the list removes nothing.
    void removeObject(WorldObject* object);
    void clearObjects();
    // Removes every object the test picks in one pass, keeping the order of
    // the rest, and marks the caches as removeObject does; returns how many
    // went.
    std::size_t removeObjectsIf(std::function<bool(const WorldObject&)> const& pick);
    void moveObject(WorldObject& object, int x, int y);
    void setGateOpen(WorldObject& gate, bool open);
    // The placed object with this id; null once it is gone.
    WorldObject* objectById(std::uint64_t id) const;
    // The 16 x 16-tile cells of anchors, rebuilt first when stale.
    std::vector<std::vector<WorldObject*>>& ensureObjectGrid();
    const std::vector<std::vector<WorldObject*>>& ensureObjectGrid() const;
    // The tiles the object covers, column by column.
    std::vector<std::pair<int, int>> objectFootprint(const WorldObject& object) const;
    // The object a tap on the tile finds: an exact anchor first, then the
    // nearby multi-tile kinds, then fruit trees and merchants; null for none.
    WorldObject* objectAt(int x, int y);
    // A footprint tile lies within one tile of (x, y) and is not (x, y) itself.
    bool isAdjacentToObject(const WorldObject& object, int x, int y) const;
    // A building's anchor lies within one tile of (x, y) on both axes.
    bool isTooCloseToBuilding(int x, int y) const;
    // A walkable tile without an object, from (x, y) outward in rings up to r.
    bool findNearbyFreeTile(int x, int y, int r, int& fx, int& fy);
    // A walkable tile next to (x, y) nearest to (rx, ry), else the first one a
    // breadth-first search through blocked tiles reaches.
    bool findAdjacentWalkable(int x, int y, int rx, int ry, int& ax, int& ay);
    // The walkable tile next to the object's footprint nearest to (rx, ry).
    bool findAdjacentWalkableForObject(const WorldObject& object, int rx, int ry, int& ax, int& ay);

    // Without flags the walk cache; gatesBlock makes open gates block too,
    // riding lets rocks and bushes pass. False outside the map.
    bool isWalkable(int x, int y, bool gatesBlock, bool riding);
    bool isWalkableFast(int x, int y);
    void ensureWalkCache();
    bool isSafeZone(int x, int y);
    // A* over the walk cache: first step first, the target last, the start
    // left out; the target itself may be blocked. Empty when the start is the
    // target or no path was found within 2000 pops.
    std::vector<std::pair<int, int>> findPath(int sx, int sy, int tx, int ty);

    // Water is walkable while the lake is frozen, and drawn as ice; setting
    // it marks the walk and tile colour caches stale.
    bool lakeFrozen() const { return lakeFrozen_; }
    void setLakeFrozen(bool frozen);

    // Fills an all-grass world without objects with the default map.
    void generateDefaultMap();
    // Places each of the three mine entrances that is missing.
    void spawnMines();
    // Up to 100 random tries for an entrance to mine `index`; may place none.
    void spawnSingleMine(int index);
    void clearMineSurroundings(int x, int y);
    // Moves the entrance of mine `index` to a new random spot.
    void despawnAndRespawnMine(int index);
    WorldObject* trapAt(int x, int y);
    WorldObject* bearTrapAt(int x, int y);
    // The first untriggered trap in list order within Manhattan distance r
    // (not necessarily the nearest).
    WorldObject* nearestUntriggeredTrap(int x, int y, int r);
    // The intact damageable building nearest by Manhattan distance, at most r;
    // the earlier one in the list on ties.
    WorldObject* nearestDamageableBuilding(int x, int y, int r);
    bool guardDogScares(float px, float py) const;
    void guardDogPosition(float& px, float& py) const;
    // A rabbit, a living wolf, bear, boar or deer, or a wild chicken stands
    // on the tile. Beavers, night mobs and the other animals do not count.
    bool hasEntityAt(int x, int y) const;

    // Watering reach (Manhattan, in tiles) of a sprinkler kind: SPRINKLER 1 up
    // to GOLD_SPRINKLER 5; 0 for every other kind.
    int sprinklerRadius(ObjectType type) const;
    // The tile lies in the reach of a working sprinkler (one with a WELL
    // within Manhattan distance 10). Rebuilds the set of such tiles first
    // when it is stale; tiles beyond the map edge are in the set too.
    bool isSprinkled(int x, int y) const;
    // Whether a WELL is anchored within Manhattan distance 10 of (x, y): a
    // sprinkler there works. except, when given, is a well not to count
    // (the one about to move).
    bool wellInReach(int x, int y, const WorldObject* except = nullptr) const;
    // Whether this well reaches (x, y): the distance wellInReach asks of
    // every well.
    static bool wellReaches(const WorldObject& well, int x, int y);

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

    // Up to 60 draws of a tile inside the map's 4-tile margin that is grass,
    // walkable, outside the safe zone and more than 14 tiles (Manhattan)
    // from the player's tile.
    bool findCreatureSpawnTile(float playerPx, float playerPy, int& x, int& y);
    // A LOOT_BAG holding a copy of the items on a free tile within 3 of
    // (x, y), else on (x, y) itself.
    WorldObject* placeLootBag(int x, int y, std::map<ItemType, int> const& items);

    // Queues a new object of the kind at a random free spot in `seconds`.
    void scheduleRespawn(ObjectType type, float seconds);
    // Counts the queue down and places what is due, in queue order; a kind
    // that finds no place is dropped.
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
    std::map<std::uint64_t, FarmTile> farmTiles;
    Wildlife wildlife;  // wolves, bears, boars, beavers and deer
    NightMobs nightMobs;  // skeletons and zombies
    Critters critters;  // the wild small animals
    RoamingHerd herd;  // the animals the player set down
    std::vector<std::pair<int, int>> bridgeTiles;  // every tile ever set to Bridge
    std::unique_ptr<GuardDog> guardDog;
    int guardDogHomeX = -1;
    int guardDogHomeY = -1;
    Weather weather;
    Season season = Season::Spring;
    float seasonBlend = 0.0f;
    int day = 1;
    std::vector<RespawnEntry> respawnQueue;
    core::Rng rng{42};  // the world's own generator
    float populationTimer = 10.0f;  // the first check 10 s after the world was made
    bool winterPurgeDone = false;

private:
    // The construction steps every world shares, before and after the map.
    void initGround();
    // A new ground stamp, from one count for the whole run.
    void groundChanged();
    // Appends the object with a fresh id; the caller marks the caches.
    WorldObject* adopt(std::unique_ptr<WorldObject> object);
    // Marks everything derived from the object list stale.
    void objectsChanged();
    // Brings the caches that are up to date in line with one object just
    // appended to the list; the others stay stale.
    void objectAdded(WorldObject& object);

    std::vector<std::vector<TileType>> tiles_;  // row y, then column x
    std::vector<std::unique_ptr<WorldObject>> objects_;
    bool lakeFrozen_ = false;
    std::uint64_t groundStamp_ = 0;

    // The caches below are brought up to date by their readers, some of
    // them const (the drawing of a const world among them); they are not
    // game state. Every change of what feeds them marks them stale.
    std::unordered_set<std::uint64_t> safeZone_;
    bool safeZoneValid_ = false;
    std::vector<bool> walkable_;  // bit y * width + x
    bool walkDirty_ = true;
    mutable std::vector<std::vector<WorldObject*>> objectGrid_;
    mutable bool objectGridDirty_ = true;
    mutable std::size_t objectGridCount_ = 0;
    mutable std::unordered_set<std::uint64_t> sprinkledTiles_;
    mutable bool sprinklerCacheValid_ = false;

    // Fruit trees and merchants by tile, and what blocks each tile, derived
    // from the object list after each rebuild of the object grid.
    mutable ObjectIndex objectIndex_;
};

}  // namespace game
