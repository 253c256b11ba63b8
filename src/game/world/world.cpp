#include "game/world/world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

constexpr int kStartRabbits = 10;
constexpr int kGridCell = 16;  // tiles per side of an object grid cell

int manhattan(int ax, int ay, int bx, int by) { return std::abs(ax - bx) + std::abs(ay - by); }

}  // namespace

// Members are initialised in declaration order: the weather systems draw
// from the shared generator (wind twice, then rain, snow and fog once each),
// the world generator is seeded with 42 and the timers take their defaults.
World::World(int w, int h, int ts) : width(w), height(h), tileSize(ts) {
    initGround();
    generateDefaultMap();
    critters.settle(*this, kStartRabbits);
}

World::World(int w, int h, int ts, BareGround) : width(w), height(h), tileSize(ts) {
    initGround();
    critters.settle(*this, 0);
}

World::~World() = default;

void World::initGround() {
    tiles_.assign(static_cast<std::size_t>(std::max(0, height)),
                  std::vector<TileType>(static_cast<std::size_t>(std::max(0, width)), TileType::Grass));
    groundChanged();
}

TileType World::tileAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return TileType::OutOfBounds;
    return tiles_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

void World::setTile(int x, int y, TileType t) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    tiles_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = t;
    if (t == TileType::Bridge) bridgeTiles.emplace_back(x, y);
    walkDirty_ = true;
    groundChanged();
}

void World::setLakeFrozen(bool frozen) {
    if (frozen == lakeFrozen_) return;
    lakeFrozen_ = frozen;
    walkDirty_ = true;
    groundChanged();
}

void World::invalidateAll() {
    safeZoneValid_ = false;
    objectGridDirty_ = true;
    walkDirty_ = true;
    sprinklerCacheValid_ = false;
    groundChanged();
}

void World::groundChanged() {
    static std::uint64_t lastStamp = 0;
    groundStamp_ = ++lastStamp;
}

World::CacheState World::cacheState() const {
    CacheState c;
    c.walk = !walkDirty_;
    c.objectGrid = !objectGridDirty_;
    c.safeZone = safeZoneValid_;
    c.sprinklers = sprinklerCacheValid_;
    return c;
}

// Rabbits ask both trap questions nearly every frame, so they look only in
// the grid cells that can hold such an anchor. A cell keeps its objects in
// list order, and ids grow along the list, so the lowest id among the
// candidates is the first in the list.
WorldObject* World::trapAt(int x, int y) {
    const auto& grid = ensureObjectGrid();
    const int cols = (width + kGridCell - 1) / kGridCell;
    const int rows = (height + kGridCell - 1) / kGridCell;
    if (cols <= 0 || rows <= 0) return nullptr;
    const int col = std::clamp(x / kGridCell, 0, cols - 1);
    const int row = std::clamp(y / kGridCell, 0, rows - 1);
    for (WorldObject* o : grid[static_cast<std::size_t>(row * cols + col)])
        if (o->type == ObjectType::TRAP && !o->triggered && o->x() == x && o->y() == y) return o;
    return nullptr;
}

WorldObject* World::bearTrapAt(int x, int y) {
    for (const auto& o : objects_) {
        if (o->type != ObjectType::BEAR_TRAP || o->triggered) continue;
        if (x >= o->x() && x <= o->x() + 1 && y >= o->y() && y <= o->y() + 1) return o.get();
    }
    return nullptr;
}

WorldObject* World::nearestUntriggeredTrap(int x, int y, int r) {
    const auto& grid = ensureObjectGrid();
    const int cols = (width + kGridCell - 1) / kGridCell;
    const int rows = (height + kGridCell - 1) / kGridCell;
    if (cols <= 0 || rows <= 0 || r < 0) return nullptr;
    auto cell = [](int v, int n) { return std::clamp(v / kGridCell, 0, n - 1); };
    WorldObject* first = nullptr;
    for (int row = cell(y - r, rows); row <= cell(y + r, rows); ++row)
        for (int col = cell(x - r, cols); col <= cell(x + r, cols); ++col)
            for (WorldObject* o : grid[static_cast<std::size_t>(row * cols + col)])
                if (o->type == ObjectType::TRAP && !o->triggered && manhattan(o->x(), o->y(), x, y) <= r &&
                    (first == nullptr || o->id() < first->id()))
                    first = o;
    return first;
}

WorldObject* World::nearestDamageableBuilding(int x, int y, int r) {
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

bool World::guardDogScares(float px, float py) const { return guardDog && guardDog->isNear(px, py, 8.0f); }

void World::guardDogPosition(float& px, float& py) const {
    if (guardDog) {
        px = guardDog->pixelX;
        py = guardDog->pixelY;
    } else {
        px = 0.0f;
        py = 0.0f;
    }
}

bool World::hasEntityAt(int x, int y) const {
    for (const Rabbit& r : critters.rabbits)
        if (r.tileX == x && r.tileY == y) return true;
    for (auto const& c : wildlife.all())
        if (creatureKind(c->kind).hunted && !c->dead && c->tileX == x && c->tileY == y) return true;
    for (const Chicken& c : critters.wildChickens)
        if (c.tileX() == x && c.tileY() == y) return true;
    return false;
}

}  // namespace game
