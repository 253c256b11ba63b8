// The ground of a map: the tile grid, the lake's ice, the ground stamp, the
// cached bit per tile of where one may walk, the safe zone where no creature
// spawns, and the path finding over the walk cache.
//
// Invariants: the walk cache and the safe zone are derived from the tiles,
// the ice and the objects. The ground watches its object store
// (object_store.h), reading the objects through a const view: a new object
// is stamped into an up-to-date walk cache and a kind with a safe zone marks
// the safe zone stale; anything else that changes the list, and any gate,
// marks the walk cache stale (and the safe zone, except for gates). A change
// of a tile or of the ice marks the walk cache stale and moves the ground
// stamp on. The safe zone reads the fields only when it is rebuilt: a
// changed tile does not mark it stale. Each cache is rebuilt by its first
// reader after it went stale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/kinds/types.h"
#include "game/world/object_store.h"

namespace game {

class Ground : private ObjectWatcher {
public:
    // An all-grass grid of width x height tiles that watches `objects`,
    // which must outlive it.
    Ground(int width, int height, ObjectStore& objects);
    Ground(const Ground&) = delete;
    Ground& operator=(const Ground&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The stored tile; OutOfBounds outside the grid.
    TileType tileAt(int x, int y) const;
    // Outside the grid nothing happens. Marks the walk cache stale and
    // moves the ground stamp on; a Bridge is noted in bridgeTiles.
    void setTile(int x, int y, TileType t);
    // Writes the tile and nothing else (outside the grid nothing happens):
    // for the map's generation and the farm plots' ground, whose callers
    // call invalidate() or markChanged() once after.
    void paint(int x, int y, TileType t);
    // The grid, row y then column x.
    const std::vector<std::vector<TileType>>& tiles() const { return tiles_; }
    // Marks the walk cache and the safe zone stale and moves the stamp on.
    void invalidate();
    // Moves the stamp on, for a change of what the ground shows that the
    // grid alone does not hold (the farm plots' day).
    void markChanged();
    // Changes with every change of the ground (a tile, the ice, the farm
    // plots' day) and is never the same for two grounds in a run: what the
    // view derives from the ground (its colours, its pictures) is still
    // right while the stamp holds.
    std::uint64_t groundStamp() const { return groundStamp_; }
    // Whether the walk cache and the safe zone are up to date.
    bool walkCacheFresh() const { return !walkDirty_; }
    bool safeZoneFresh() const { return safeZoneValid_; }

    // Without flags the walk cache; gatesBlock makes open gates block too,
    // riding lets rocks and bushes pass. False outside the map.
    bool isWalkable(int x, int y, bool gatesBlock, bool riding);
    bool isWalkableFast(int x, int y);
    void ensureWalkCache();
    // Within ten tiles of the village's two centres, around the objects
    // with a safe zone, or within four tiles of a field.
    bool isSafeZone(int x, int y);
    // A* over the walk cache: first step first, the target last, the start
    // left out; the target itself may be blocked. Empty when the start is the
    // target or no path was found within 2000 pops.
    std::vector<std::pair<int, int>> findPath(int sx, int sy, int tx, int ty);
    // A walkable tile next to (x, y) nearest to (rx, ry), else the first one a
    // breadth-first search through blocked tiles reaches.
    bool findAdjacentWalkable(int x, int y, int rx, int ry, int& ax, int& ay);
    // The walkable tile next to the object's footprint nearest to (rx, ry).
    bool findAdjacentWalkableForObject(const WorldObject& object, int rx, int ry, int& ax, int& ay);

    // Water is walkable while the lake is frozen, and drawn as ice; setting
    // it marks the walk cache stale and moves the stamp on.
    bool lakeFrozen() const { return lakeFrozen_; }
    void setLakeFrozen(bool frozen);

    std::vector<std::pair<int, int>> bridgeTiles;  // every tile ever set to Bridge

private:
    void objectAdded(const WorldObject& object) override;
    void objectsChanged() override;
    void gateToggled(const WorldObject& gate) override;

    int width_;
    int height_;
    const ObjectStore& objects_;
    std::vector<std::vector<TileType>> tiles_;  // row y, then column x
    bool lakeFrozen_ = false;
    std::uint64_t groundStamp_ = 0;

    // The caches below are brought up to date by their readers; they are
    // not game state.
    std::unordered_set<std::uint64_t> safeZone_;
    bool safeZoneValid_ = false;
    std::vector<bool> walkable_;  // bit y * width + x
    bool walkDirty_ = true;
};

}  // namespace game
