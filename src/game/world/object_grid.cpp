// The world's object list: adding and removing, footprints, the 16 x 16-tile
// grid of anchors, the tap look-up and the searches for a free or walkable
// tile near a point or an object.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>

#include "game/world/world.h"

namespace game {

namespace {

constexpr int kCell = 16;

struct Step {
    int dx;
    int dy;
};
// Up, down, left, right.
constexpr Step kAround[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

int manhattan(int ax, int ay, int bx, int by) { return std::abs(ax - bx) + std::abs(ay - by); }

// A night mob's building that leaves the world counts as destroyed: the mob
// lets go of it before it is freed and seeks anew.
template <class Mobs, class Pick>
void letGoOf(Mobs const& mobs, Pick const& leaving) {
    for (auto& m : mobs) {
        if (m->target && leaving(*m->target)) m->target = nullptr;
        if (m->hitThisFrame && leaving(*m->hitThisFrame)) m->hitThisFrame = nullptr;
    }
}

template <class Pick>
void nightMobsLetGoOf(World& world, Pick const& leaving) {
    letGoOf(world.nightMobs.all(), leaving);
}

}  // namespace

WorldObject* World::adopt(std::unique_ptr<WorldObject> object) {
    // One count for the whole run, so that an id kept across a new world or
    // a load finds nothing rather than a stranger.
    static std::uint64_t lastId = 0;
    object->id_ = ++lastId;
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

void World::objectsChanged() {
    objectGridDirty_ = true;
    walkDirty_ = true;
    safeZoneValid_ = false;
    sprinklerCacheValid_ = false;
}

WorldObject* World::addObject(ObjectType kind, int x, int y, int growthStage) {
    return addObject(std::make_unique<WorldObject>(kind, x, y, -1, growthStage));
}

WorldObject* World::addObject(ObjectType kind, int x, int y) { return addObject(kind, x, y, 4); }

// A new object can only add to what the caches hold, so caches that are up
// to date take it in directly instead of being rebuilt: a frame that places
// twenty respawns would otherwise rebuild the walk cache, the grid and the
// safe zone twenty times over. A cache that is stale stays stale.
void World::objectAdded(WorldObject& object) {
    const int cols = (width + kCell - 1) / kCell;
    const int rows = (height + kCell - 1) / kCell;
    const std::size_t cells = static_cast<std::size_t>(std::max(0, cols) * std::max(0, rows));
    if (!objectGridDirty_ && cells > 0 && objectGrid_.size() == cells && objectGridCount_ + 1 == objects_.size()) {
        const int col = std::clamp(object.x() / kCell, 0, cols - 1);
        const int row = std::clamp(object.y() / kCell, 0, rows - 1);
        objectGrid_[static_cast<std::size_t>(row * cols + col)].push_back(&object);
        objectGridCount_ = objects_.size();
        objectIndex_.objectAppended(&object, objects_.size());
    } else {
        objectGridDirty_ = true;
    }

    const std::size_t tiles = static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height));
    if (!walkDirty_ && tiles > 0 && walkable_.size() == tiles) {
        if (!(blockKind(object.type) == BlockKind::Gate && object.gateOpen())) {
            const TileArea area = blockingArea(object.type, object.x(), object.y());
            for (int i = 0; i < area.count; ++i) {
                const TileRect& r = area.rects[i];
                for (int y = std::max(r.y0, 0); y <= std::min(r.y1, height - 1); ++y)
                    for (int x = std::max(r.x0, 0); x <= std::min(r.x1, width - 1); ++x)
                        walkable_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)] = false;
            }
        }
    } else {
        walkDirty_ = true;
    }

    if (safeZoneHalfSize(object.type) > 0) safeZoneValid_ = false;
    if (isSprinkler(object.type) || object.type == ObjectType::WELL) sprinklerCacheValid_ = false;
}

WorldObject* World::addObject(std::unique_ptr<WorldObject> object) {
    if (!object) return nullptr;
    WorldObject* placed = adopt(std::move(object));
    objectAdded(*placed);
    return placed;
}

void World::removeObject(WorldObject* object) {
    const auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it != objects_.end()) {
        nightMobsLetGoOf(*this, [object](const WorldObject& o) { return &o == object; });
        objects_.erase(it);
    }
    objectsChanged();
}

std::size_t World::removeObjectsIf(std::function<bool(const WorldObject&)> const& pick) {
    nightMobsLetGoOf(*this, pick);
    const std::size_t gone = std::erase_if(objects_, [&](const auto& o) { return pick(*o); });
    objectsChanged();
    return gone;
}

void World::clearObjects() {
    nightMobsLetGoOf(*this, [](const WorldObject&) { return true; });
    objects_.clear();
    objectsChanged();
}

void World::moveObject(WorldObject& object, int x, int y) {
    object.x_ = x;
    object.y_ = y;
    objectsChanged();
}

void World::setGateOpen(WorldObject& gate, bool open) {
    gate.gateOpen_ = open;
    walkDirty_ = true;
}

WorldObject* World::objectById(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& o : objects_)
        if (o->id_ == id) return o.get();
    return nullptr;
}

std::vector<std::vector<WorldObject*>>& World::ensureObjectGrid() {
    static_cast<const World&>(*this).ensureObjectGrid();
    return objectGrid_;
}

const std::vector<std::vector<WorldObject*>>& World::ensureObjectGrid() const {
    const int cols = (width + kCell - 1) / kCell;
    const int rows = (height + kCell - 1) / kCell;
    const std::size_t cells = static_cast<std::size_t>(std::max(0, cols) * std::max(0, rows));
    if (!objectGridDirty_ && objectGrid_.size() == cells && objectGridCount_ == objects_.size()) return objectGrid_;
    objectGrid_.assign(cells, {});
    if (cells > 0) {
        for (const auto& o : objects_) {
            const int col = std::clamp(o->x() / kCell, 0, cols - 1);
            const int row = std::clamp(o->y() / kCell, 0, rows - 1);
            objectGrid_[static_cast<std::size_t>(row * cols + col)].push_back(o.get());
        }
    }
    objectGridDirty_ = false;
    objectGridCount_ = objects_.size();
    ++objectIndex_.gridBuilds;
    return objectGrid_;
}

std::vector<std::pair<int, int>> World::objectFootprint(const WorldObject& object) const {
    return footprintArea(object.type, object.x(), object.y()).tiles();
}

WorldObject* World::objectAt(int x, int y) {
    const auto& grid = ensureObjectGrid();
    const int cols = (width + kCell - 1) / kCell;
    const int rows = (height + kCell - 1) / kCell;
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
    if (objectIndex_.wideTapStale(objects_.size())) objectIndex_.rebuildWideTap(objects_, objects_.size());
    return objectIndex_.wideTapAt(x, y);
}

bool World::isAdjacentToObject(const WorldObject& object, int x, int y) const {
    for (const auto& [fx, fy] : objectFootprint(object))
        if (std::abs(fx - x) <= 1 && std::abs(fy - y) <= 1 && !(fx == x && fy == y)) return true;
    return false;
}

bool World::isTooCloseToBuilding(int x, int y) const {
    for (const auto& o : objects_)
        if (countsAsBuildingNearby(o->type) && std::abs(o->x() - x) <= 1 && std::abs(o->y() - y) <= 1) return true;
    return false;
}

bool World::findNearbyFreeTile(int x, int y, int r, int& fx, int& fy) {
    auto isFree = [&](int tx, int ty) { return objectAt(tx, ty) == nullptr && isWalkable(tx, ty, false, false); };
    if (isFree(x, y)) {
        fx = x;
        fy = y;
        return true;
    }
    for (int i = 1; i <= r; ++i) {
        for (int dx = -i; dx <= i; ++dx) {
            for (int dy = -i; dy <= i; ++dy) {
                if (std::abs(dx) != i && std::abs(dy) != i) continue;
                const int tx = x + dx;
                const int ty = y + dy;
                if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
                if (isFree(tx, ty)) {
                    fx = tx;
                    fy = ty;
                    return true;
                }
            }
        }
    }
    return false;
}

bool World::findAdjacentWalkable(int x, int y, int rx, int ry, int& ax, int& ay) {
    int best = -1;
    int bestDist = 0;
    for (int i = 0; i < 4; ++i) {
        const int nx = x + kAround[i].dx;
        const int ny = y + kAround[i].dy;
        if (!isWalkable(nx, ny, false, false)) continue;
        const int d = manhattan(nx, ny, rx, ry);
        if (best < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    if (best >= 0) {
        ax = x + kAround[best].dx;
        ay = y + kAround[best].dy;
        return true;
    }

    // Breadth-first through blocked tiles. Only map tiles are visited and
    // queued; a neighbour off the map is skipped, so it can never stand in
    // for a map tile that shares its row-major index.
    if (width <= 0 || height <= 0) return false;
    std::vector<char> visited(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    auto inMap = [&](int tx, int ty) { return tx >= 0 && ty >= 0 && tx < width && ty < height; };
    auto index = [&](int tx, int ty) { return static_cast<std::size_t>(tx) + static_cast<std::size_t>(ty) * static_cast<std::size_t>(width); };
    std::deque<std::pair<int, int>> queue;
    if (inMap(x, y)) visited[index(x, y)] = 1;
    queue.emplace_back(x, y);
    while (!queue.empty()) {
        const auto [cx, cy] = queue.front();
        queue.pop_front();
        for (const Step& s : kAround) {
            const int nx = cx + s.dx;
            const int ny = cy + s.dy;
            if (!inMap(nx, ny)) continue;
            char& seen = visited[index(nx, ny)];
            if (seen) continue;
            seen = 1;
            if (isWalkable(nx, ny, false, false)) {
                ax = nx;
                ay = ny;
                return true;
            }
            queue.emplace_back(nx, ny);
        }
    }
    return false;
}

bool World::findAdjacentWalkableForObject(const WorldObject& object, int rx, int ry, int& ax, int& ay) {
    const auto footprint = objectFootprint(object);
    const std::set<std::pair<int, int>> covered(footprint.begin(), footprint.end());
    bool found = false;
    int bestDist = 0;
    for (const auto& [fx, fy] : footprint) {
        for (const Step& s : kAround) {
            const int nx = fx + s.dx;
            const int ny = fy + s.dy;
            if (covered.count({nx, ny}) != 0 || !isWalkable(nx, ny, false, false)) continue;
            const int d = manhattan(nx, ny, rx, ry);
            if (!found || d < bestDist) {
                found = true;
                bestDist = d;
                ax = nx;
                ay = ny;
            }
        }
    }
    return found;
}

}  // namespace game
