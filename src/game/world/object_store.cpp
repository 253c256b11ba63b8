// The object list and its ids, the 16 x 16-tile grid of anchors, the tap
// look-up and the other questions about objects by tile, the sprinklers'
// cover and the respawn queue.
#include "game/world/object_store.h"

#include <algorithm>
#include <cstdlib>

#include "game/world/tile_key.h"

namespace game {

namespace {

constexpr int kCell = 16;       // tiles per side of a grid cell
constexpr int kWellReach = 10;  // a sprinkler works only this close to a well

int manhattan(int ax, int ay, int bx, int by) { return std::abs(ax - bx) + std::abs(ay - by); }

}  // namespace

ObjectStore::ObjectStore(int width, int height) : width_(width), height_(height) {}

void ObjectStore::watch(ObjectWatcher& watcher) { watchers_.push_back(&watcher); }

void ObjectStore::objectsChanged() {
    gridDirty_ = true;
    sprinklerCacheValid_ = false;
    for (ObjectWatcher* w : watchers_) w->objectsChanged();
}

void ObjectStore::leaving(ObjectPick const& pick) {
    for (ObjectWatcher* w : watchers_) w->objectsLeaving(pick);
}

WorldObject* ObjectStore::add(ObjectType kind, int x, int y, int growthStage) {
    return add(std::make_unique<WorldObject>(kind, x, y, -1, growthStage));
}

WorldObject* ObjectStore::add(ObjectType kind, int x, int y) { return add(kind, x, y, 4); }

WorldObject* ObjectStore::add(std::unique_ptr<WorldObject> object) {
    if (!object) return nullptr;
    // One count for the whole run, so that an id kept across a new world or
    // a load finds nothing rather than a stranger.
    static std::uint64_t lastId = 0;
    object->id_ = ++lastId;
    objects_.push_back(std::move(object));
    WorldObject& placed = *objects_.back();
    objectAdded(placed);
    for (ObjectWatcher* w : watchers_) w->objectAdded(placed);
    return &placed;
}

// A new object can only add to what the caches hold, so caches that are up
// to date take it in directly instead of being rebuilt: a frame that places
// twenty respawns would otherwise rebuild the grid twenty times over. A
// cache that is stale stays stale.
void ObjectStore::objectAdded(WorldObject& object) {
    const int cols = (width_ + kCell - 1) / kCell;
    const int rows = (height_ + kCell - 1) / kCell;
    const std::size_t cells = static_cast<std::size_t>(std::max(0, cols) * std::max(0, rows));
    if (!gridDirty_ && cells > 0 && grid_.size() == cells && gridCount_ + 1 == objects_.size()) {
        const int col = std::clamp(object.x() / kCell, 0, cols - 1);
        const int row = std::clamp(object.y() / kCell, 0, rows - 1);
        grid_[static_cast<std::size_t>(row * cols + col)].push_back(&object);
        gridCount_ = objects_.size();
        index_.objectAppended(&object, objects_.size());
    } else {
        gridDirty_ = true;
    }
    if (isSprinkler(object.type) || object.type == ObjectType::WELL) sprinklerCacheValid_ = false;
}

void ObjectStore::remove(WorldObject* object) {
    const auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it != objects_.end()) {
        leaving([object](const WorldObject& o) { return &o == object; });
        objects_.erase(it);
    }
    objectsChanged();
}

std::size_t ObjectStore::removeIf(ObjectPick const& pick) {
    leaving(pick);
    const std::size_t gone = std::erase_if(objects_, [&](const auto& o) { return pick(*o); });
    objectsChanged();
    return gone;
}

void ObjectStore::clear() {
    leaving([](const WorldObject&) { return true; });
    objects_.clear();
    objectsChanged();
}

void ObjectStore::move(WorldObject& object, int x, int y) {
    object.x_ = x;
    object.y_ = y;
    objectsChanged();
}

void ObjectStore::setGateOpen(WorldObject& gate, bool open) {
    gate.gateOpen_ = open;
    for (ObjectWatcher* w : watchers_) w->gateToggled(gate);
}

WorldObject* ObjectStore::byId(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& o : objects_)
        if (o->id_ == id) return o.get();
    return nullptr;
}

void ObjectStore::invalidate() {
    gridDirty_ = true;
    sprinklerCacheValid_ = false;
}

void ObjectStore::invalidateSprinklers() { sprinklerCacheValid_ = false; }

ObjectStore::CacheState ObjectStore::cacheState() const {
    CacheState c;
    c.objectGrid = !gridDirty_;
    c.sprinklers = sprinklerCacheValid_;
    return c;
}

std::vector<std::vector<WorldObject*>>& ObjectStore::ensureGrid() {
    static_cast<const ObjectStore&>(*this).ensureGrid();
    return grid_;
}

const std::vector<std::vector<WorldObject*>>& ObjectStore::ensureGrid() const {
    const int cols = (width_ + kCell - 1) / kCell;
    const int rows = (height_ + kCell - 1) / kCell;
    const std::size_t cells = static_cast<std::size_t>(std::max(0, cols) * std::max(0, rows));
    if (!gridDirty_ && grid_.size() == cells && gridCount_ == objects_.size()) return grid_;
    grid_.assign(cells, {});
    if (cells > 0) {
        for (const auto& o : objects_) {
            const int col = std::clamp(o->x() / kCell, 0, cols - 1);
            const int row = std::clamp(o->y() / kCell, 0, rows - 1);
            grid_[static_cast<std::size_t>(row * cols + col)].push_back(o.get());
        }
    }
    gridDirty_ = false;
    gridCount_ = objects_.size();
    ++index_.gridBuilds;
    return grid_;
}

std::vector<std::pair<int, int>> ObjectStore::footprint(const WorldObject& object) const {
    return footprintArea(object.type, object.x(), object.y()).tiles();
}

WorldObject* ObjectStore::objectAt(int x, int y) const {
    const auto& grid = ensureGrid();
    const int cols = (width_ + kCell - 1) / kCell;
    const int rows = (height_ + kCell - 1) / kCell;
    const int colLo = x >= -12 ? (x - 3) / kCell : 0;
    const int colHi = std::min(cols - 1, (x + 3) / kCell);
    const int rowLo = y >= -12 ? (y - 3) / kCell : 0;
    const int rowHi = std::min(rows - 1, (y + 3) / kCell);

    // Passes 1 and 2 in one walk over the candidates: an exact anchor wins at
    // once; otherwise the first nearby multi-tile kind whose area holds the
    // tile, in candidate order.
    WorldObject* wide = nullptr;
    for (int r = rowLo; r <= rowHi; ++r) {
        for (int c = colLo; c <= colHi; ++c) {
            for (WorldObject* o : grid[static_cast<std::size_t>(r * cols + c)]) {
                if (o->x() == x && o->y() == y) return o;
                if (wide == nullptr && tapPass(o->type) == 2 && tapArea(o->type, o->x(), o->y()).contains(x, y))
                    wide = o;
            }
        }
    }
    if (wide != nullptr) return wide;
    // Pass 3: the first fruit tree or merchant in list order covering the tile.
    if (index_.wideTapStale(objects_.size())) index_.rebuildWideTap(objects_, objects_.size());
    return index_.wideTapAt(x, y);
}

bool ObjectStore::blocks(int x, int y, bool gatesBlock, bool riding) const {
    // The blockers table follows the grid: it is rebuilt whenever the grid
    // is, so it always matches the list.
    ensureGrid();
    if (index_.blockersStale(objects_.size())) index_.rebuildBlockers(objects_, width_, height_);
    return index_.blocked(x, y, width_, gatesBlock, riding);
}

bool ObjectStore::isAdjacentToObject(const WorldObject& object, int x, int y) const {
    for (const auto& [fx, fy] : footprint(object))
        if (std::abs(fx - x) <= 1 && std::abs(fy - y) <= 1 && !(fx == x && fy == y)) return true;
    return false;
}

bool ObjectStore::isTooCloseToBuilding(int x, int y) const {
    for (const auto& o : objects_)
        if (countsAsBuildingNearby(o->type) && std::abs(o->x() - x) <= 1 && std::abs(o->y() - y) <= 1) return true;
    return false;
}

// Rabbits ask both trap questions nearly every frame, so they look only in
// the grid cells that can hold such an anchor. A cell keeps its objects in
// list order, and ids grow along the list, so the lowest id among the
// candidates is the first in the list.
WorldObject* ObjectStore::trapAt(int x, int y) const {
    const auto& grid = ensureGrid();
    const int cols = (width_ + kCell - 1) / kCell;
    const int rows = (height_ + kCell - 1) / kCell;
    if (cols <= 0 || rows <= 0) return nullptr;
    const int col = std::clamp(x / kCell, 0, cols - 1);
    const int row = std::clamp(y / kCell, 0, rows - 1);
    for (WorldObject* o : grid[static_cast<std::size_t>(row * cols + col)])
        if (o->type == ObjectType::TRAP && !o->triggered && o->x() == x && o->y() == y) return o;
    return nullptr;
}

WorldObject* ObjectStore::bearTrapAt(int x, int y) const {
    for (const auto& o : objects_) {
        if (o->type != ObjectType::BEAR_TRAP || o->triggered) continue;
        if (x >= o->x() && x <= o->x() + 1 && y >= o->y() && y <= o->y() + 1) return o.get();
    }
    return nullptr;
}

WorldObject* ObjectStore::nearestUntriggeredTrap(int x, int y, int r) const {
    const auto& grid = ensureGrid();
    const int cols = (width_ + kCell - 1) / kCell;
    const int rows = (height_ + kCell - 1) / kCell;
    if (cols <= 0 || rows <= 0 || r < 0) return nullptr;
    auto cell = [](int v, int n) { return std::clamp(v / kCell, 0, n - 1); };
    WorldObject* first = nullptr;
    for (int row = cell(y - r, rows); row <= cell(y + r, rows); ++row)
        for (int col = cell(x - r, cols); col <= cell(x + r, cols); ++col)
            for (WorldObject* o : grid[static_cast<std::size_t>(row * cols + col)])
                if (o->type == ObjectType::TRAP && !o->triggered && manhattan(o->x(), o->y(), x, y) <= r &&
                    (first == nullptr || o->id() < first->id()))
                    first = o;
    return first;
}

WorldObject* ObjectStore::nearestDamageableBuilding(int x, int y, int r) const {
    WorldObject* best = nullptr;
    int bestDist = 0;
    for (const auto& o : objects_) {
        if (!isDamageableBuilding(o->type) || o->buildingHealth <= 0) continue;
        const int d = manhattan(o->x(), o->y(), x, y);
        if (d > r) continue;
        if (best == nullptr || d < bestDist) {
            best = o.get();
            bestDist = d;
        }
    }
    return best;
}

int ObjectStore::sprinklerRadius(ObjectType type) const { return kindInfo(type).sprinklerRadius; }

bool ObjectStore::wellReaches(const WorldObject& well, int x, int y) {
    return std::abs(well.x() - x) + std::abs(well.y() - y) <= kWellReach;
}

bool ObjectStore::wellInReach(int x, int y, const WorldObject* except) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const std::unique_ptr<WorldObject>& o) {
        return o->type == ObjectType::WELL && o.get() != except && wellReaches(*o, x, y);
    });
}

void ObjectStore::forEachWorkingSprinkler(std::function<void(const WorldObject&, int)> const& f) const {
    std::vector<const WorldObject*> wells;
    for (const auto& o : objects_)
        if (o->type == ObjectType::WELL) wells.push_back(o.get());
    if (wells.empty()) return;
    for (const auto& o : objects_) {
        const int r = sprinklerRadius(o->type);
        if (r <= 0) continue;
        const bool nearWell = std::any_of(wells.begin(), wells.end(),
                                          [&](const WorldObject* w) { return wellReaches(*w, o->x(), o->y()); });
        if (nearWell) f(*o, r);
    }
}

bool ObjectStore::isSprinkled(int x, int y) const {
    if (!sprinklerCacheValid_) {
        sprinkledTiles_.clear();
        forEachWorkingSprinkler([this](const WorldObject& s, int r) {
            for (int i = -r; i <= r; ++i)
                for (int j = -r + std::abs(i); j <= r - std::abs(i); ++j) sprinkledTiles_.insert(tileKey(s.x() + i, s.y() + j));
        });
        sprinklerCacheValid_ = true;
    }
    return sprinkledTiles_.count(tileKey(x, y)) != 0;
}

void ObjectStore::scheduleRespawn(ObjectType type, float seconds) { respawnQueue.push_back({type, seconds}); }

std::vector<ObjectType> ObjectStore::dueRespawns(float dt) {
    std::vector<ObjectType> due;
    if (respawnQueue.empty()) return due;
    for (RespawnEntry& e : respawnQueue) {
        e.secondsLeft -= dt;
        if (e.secondsLeft <= 0.0f) due.push_back(e.type);
    }
    if (!due.empty()) std::erase_if(respawnQueue, [](RespawnEntry const& e) { return e.secondsLeft <= 0.0f; });
    return due;
}

}  // namespace game
