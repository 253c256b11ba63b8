// The placed objects of a map: the list in insertion order with the ids the
// store gives, the 16 x 16-tile grid of anchors and the tables derived from
// it (object_index.h), the look-ups by tile, the sprinklers' cover and the
// queue of objects waiting to grow back.
//
// Invariants: the list, an object's anchor and a gate's state change only
// through the calls below. Each call keeps the store's own caches honest (a
// new object is taken into those that are up to date, anything else marks
// them stale) and tells every watcher (ObjectWatcher), so that what others
// derive from the list (the ground's walk cache and safe zone) and the
// pointers others hold into it (a night mob's target) follow. No call
// checks the tiles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/kinds/object_type.h"
#include "game/world/object_index.h"
#include "game/world/world_object.h"

namespace game {

// Picks objects, for removals.
using ObjectPick = std::function<bool(const WorldObject&)>;

// Told by an ObjectStore of every change of its list, after an object came
// and before objects leave.
class ObjectWatcher {
public:
    // The object was just appended to the list.
    virtual void objectAdded(const WorldObject&) {}
    // Objects left or moved: everything derived from the list is stale.
    virtual void objectsChanged() {}
    // A gate opened or closed.
    virtual void gateToggled(const WorldObject&) {}
    // The objects the pick takes are about to be freed.
    virtual void objectsLeaving(ObjectPick const&) {}

protected:
    ~ObjectWatcher() = default;
};

class ObjectStore {
public:
    // An object waiting to reappear at a random free spot.
    struct RespawnEntry {
        ObjectType type;
        float secondsLeft;
    };

    // Which of the store's caches are up to date, for tests and diagnostics.
    struct CacheState {
        bool objectGrid = false;
        bool sprinklers = false;
    };

    ObjectStore(int width, int height);
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // The watcher is told of every change from now on; it must outlive the
    // store or never see a change after it is gone.
    void watch(ObjectWatcher& watcher);

    // Placed objects, in insertion order.
    const std::vector<std::unique_ptr<WorldObject>>& all() const { return objects_; }
    WorldObject* add(ObjectType kind, int x, int y, int growthStage);
    WorldObject* add(ObjectType kind, int x, int y);  // full grown
    // Places an object made elsewhere (with its own hits or fields).
    WorldObject* add(std::unique_ptr<WorldObject> object);
    // Removes and frees the object; a pointer not in the list removes
    // nothing but still marks everything stale.
    void remove(WorldObject* object);
    void clear();
    // Removes every object the test picks in one pass, keeping the order of
    // the rest, and marks the caches as remove does; returns how many went.
    std::size_t removeIf(ObjectPick const& pick);
    void move(WorldObject& object, int x, int y);
    void setGateOpen(WorldObject& gate, bool open);
    // The placed object with this id; null once it is gone.
    WorldObject* byId(std::uint64_t id) const;

    // Marks the grid and the sprinkler cover stale.
    void invalidate();
    // Marks the sprinkler cover stale (the day may have changed a well).
    void invalidateSprinklers();
    CacheState cacheState() const;

    // The 16 x 16-tile cells of anchors, rebuilt first when stale.
    std::vector<std::vector<WorldObject*>>& ensureGrid();
    const std::vector<std::vector<WorldObject*>>& ensureGrid() const;
    // The tiles the object covers, column by column.
    std::vector<std::pair<int, int>> footprint(const WorldObject& object) const;
    // The object a tap on the tile finds: an exact anchor first, then the
    // nearby multi-tile kinds, then fruit trees and merchants; null for none.
    WorldObject* objectAt(int x, int y) const;
    // Whether objects block the map tile (gatesBlock: open gates too; riding:
    // rocks and bushes do not). The caller checks the bounds.
    bool blocks(int x, int y, bool gatesBlock, bool riding) const;
    // A footprint tile lies within one tile of (x, y) and is not (x, y) itself.
    bool isAdjacentToObject(const WorldObject& object, int x, int y) const;
    // A building's anchor lies within one tile of (x, y) on both axes.
    bool isTooCloseToBuilding(int x, int y) const;

    WorldObject* trapAt(int x, int y) const;
    WorldObject* bearTrapAt(int x, int y) const;
    // The first untriggered trap in list order within Manhattan distance r
    // (not necessarily the nearest).
    WorldObject* nearestUntriggeredTrap(int x, int y, int r) const;
    // The intact damageable building nearest by Manhattan distance, at most r;
    // the earlier one in the list on ties.
    WorldObject* nearestDamageableBuilding(int x, int y, int r) const;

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
    // Calls f(sprinkler, radius) for every sprinkler with a well in reach,
    // in list order.
    void forEachWorkingSprinkler(std::function<void(const WorldObject&, int)> const& f) const;

    // Queues a new object of the kind to be placed in `seconds`.
    void scheduleRespawn(ObjectType type, float seconds);
    // Counts the queue down and takes out what is due, in queue order.
    std::vector<ObjectType> dueRespawns(float dt);
    std::vector<RespawnEntry> respawnQueue;

private:
    // Brings the caches that are up to date in line with one object just
    // appended to the list; the others stay stale.
    void objectAdded(WorldObject& object);
    // Marks everything derived from the list stale, here and for the watchers.
    void objectsChanged();
    void leaving(ObjectPick const& pick);

    int width_;
    int height_;
    std::vector<std::unique_ptr<WorldObject>> objects_;
    std::vector<ObjectWatcher*> watchers_;

    // The caches below are brought up to date by their readers, some of
    // them const (the drawing of a const world among them); they are not
    // game state.
    mutable std::vector<std::vector<WorldObject*>> grid_;
    mutable bool gridDirty_ = true;
    mutable std::size_t gridCount_ = 0;
    mutable std::unordered_set<std::uint64_t> sprinkledTiles_;
    mutable bool sprinklerCacheValid_ = false;
    // Fruit trees and merchants by tile, and what blocks each tile, derived
    // from the list after each rebuild of the grid.
    mutable ObjectIndex index_;
};

}  // namespace game
