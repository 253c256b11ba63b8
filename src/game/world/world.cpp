#include "game/world/world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

constexpr std::uint32_t kIceColor = 0xffc8dceb;
constexpr int kStartRabbits = 10;
constexpr int kRabbitSpawnTries = 40;
constexpr int kGridCell = 16;  // tiles per side of an object grid cell

int manhattan(int ax, int ay, int bx, int by) { return std::abs(ax - bx) + std::abs(ay - by); }

std::uint32_t baseColor(TileType t) { return tileInfo(t).color; }

}  // namespace

// Members are initialised in declaration order: the weather systems draw
// from the shared generator (wind twice, then rain, snow and fog once each),
// the world generator is seeded with 42 and the timers take their defaults.
World::World(int w, int h, int ts) : width(w), height(h), tileSize(ts) {
    initGround();
    generateDefaultMap();
    for (int i = 0; i < kStartRabbits; ++i) spawnRabbit();
    placeShark();
    drawStartTimers();
}

World::World(int w, int h, int ts, BareGround) : width(w), height(h), tileSize(ts) {
    initGround();
    placeShark();
    drawStartTimers();
}

World::~World() = default;

void World::initGround() {
    tiles.assign(static_cast<std::size_t>(std::max(0, height)),
                 std::vector<TileType>(static_cast<std::size_t>(std::max(0, width)), TileType::Grass));
}

void World::spawnRabbit() {
    for (int i = 0; i < kRabbitSpawnTries; ++i) {
        const int x = width >= 9 ? 4 + rng.nextInt(width - 8) : 4;
        const int y = height >= 9 ? 4 + rng.nextInt(height - 8) : 4;
        if (tileAt(x, y) == TileType::Grass && isWalkable(x, y, false, false)) {
            rabbits.emplace_back(static_cast<float>(x * tileSize), static_cast<float>(y * tileSize), *this);
            return;
        }
    }
}

void World::placeShark() {
    shark = std::make_unique<DecoShark>(*this, width / 2, height / 2, DecoShark::kLakeRadius);
}

void World::drawStartTimers() {
    wildSheepTimer = rng.nextFloat() * 300.0f + 300.0f;
    spottedHorseTimer = rng.nextFloat() * 900.0f + 900.0f;
    jumpingFishTimer = rng.nextFloat() * 3.0f + 2.0f;
}

TileType World::tileAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return TileType::OutOfBounds;
    return tiles[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

void World::setTile(int x, int y, TileType t) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    tiles[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = t;
    if (t == TileType::Bridge) bridgeTiles.emplace_back(x, y);
    walkDirty = true;
    cachedSeason = -1;
}

void World::setLakeFrozen(bool frozen) {
    if (frozen == lakeFrozen_) return;
    lakeFrozen_ = frozen;
    walkDirty = true;
    cachedSeason = -1;
}

void World::invalidateAll() {
    safeZoneValid = false;
    cachedSeason = -1;
    objectGridDirty = true;
    walkDirty = true;
    sprinklerCacheValid = false;
}

std::uint32_t World::smoothGrassColor(int x, int y, std::uint32_t base) const {
    const int cx = x / 7;
    const int cy = y / 7;
    const float fx = static_cast<float>(x % 7) / 7.0f;
    const float fy = static_cast<float>(y % 7) / 7.0f;
    const float sx = (3.0f - 2.0f * fx) * fx * fx;
    const float sy = (3.0f - 2.0f * fy) * fy * fy;
    auto corner = [&](int i, int j) {
        // 32-bit wrap-around of the corner hash, then a 64-bit multiply.
        const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(cx + i) * 1847u +
                                                 static_cast<std::uint32_t>(cy + j) * 3571u);
        const std::int64_t m = static_cast<std::int64_t>(n) * 2654435761LL;
        return static_cast<float>(((m >> 28) & 15) - 6);
    };
    const float d = corner(0, 0) * (1.0f - sx) * (1.0f - sy) + corner(1, 0) * sx * (1.0f - sy) +
                    corner(0, 1) * (1.0f - sx) * sy + corner(1, 1) * sx * sy;
    const int di = static_cast<int>(d);
    const int r = std::clamp(static_cast<int>((base >> 16) & 0xff) + di, 0, 255);
    const int g = std::clamp(static_cast<int>((base >> 8) & 0xff) + 2 * di, 0, 255);
    const int b = std::clamp(static_cast<int>(base & 0xff) + di, 0, 255);
    const std::uint32_t smoothed = 0xff000000u | (static_cast<std::uint32_t>(r) << 16) |
                                   (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
    const TileType kind = base == baseColor(TileType::Dirt) ? TileType::Dirt : TileType::Grass;
    return season::modulateTileColor(smoothed, kind, season, seasonBlend, snow.cover);
}

std::uint32_t World::computeTileColor(int x, int y, TileType t) const {
    const std::uint32_t base = baseColor(t);
    switch (t) {
    case TileType::Grass:
    case TileType::Dirt: return smoothGrassColor(x, y, base);
    case TileType::Water: return lakeFrozen_ ? kIceColor : base;
    case TileType::Stone:
    case TileType::Path: return season::modulateTileColor(base, t, season, seasonBlend, snow.cover);
    default: return base;
    }
}

std::uint32_t World::cachedTileColor(int x, int y, TileType t) const {
    if (tileColorCache.empty()) return computeTileColor(x, y, t);
    return tileColorCache[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

void World::ensureTileColorCache() const {
    const int seasonKey = static_cast<int>(season);
    const int blendStep = static_cast<int>(seasonBlend * 20.0f);
    const int snowStep = static_cast<int>(snow.cover * 20.0f);
    if (!tileColorCache.empty() && seasonKey == cachedSeason && blendStep == cachedBlendStep &&
        snowStep == cachedSnowStep)
        return;
    cachedSeason = seasonKey;
    cachedBlendStep = blendStep;
    cachedSnowStep = snowStep;
    // One count for the whole run, so that a picture made for another world
    // never passes for this one's.
    static std::uint64_t lastStamp = 0;
    tileColorStamp_ = ++lastStamp;
    tileColorCache.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        const std::vector<TileType>& row = tiles[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) tileColorCache[i++] = computeTileColor(x, y, row[static_cast<std::size_t>(x)]);
    }
}

void World::centerCameraOn(float px, float py, float viewW, float viewH) {
    const float t = static_cast<float>(tileSize);
    const float maxX = std::max(0.0f, static_cast<float>(width) * t - viewW);
    const float maxY = std::max(0.0f, static_cast<float>(height) * t - viewH);
    cameraX = std::clamp(px + 0.5f * t - 0.5f * viewW, 0.0f, maxX);
    cameraY = std::clamp(py + 0.5f * t - 0.5f * viewH, 0.0f, maxY);
}

void World::screenToTile(float sx, float sy, int& tx, int& ty) const {
    tx = static_cast<int>((sx + cameraX) / static_cast<float>(tileSize));
    ty = static_cast<int>((sy + cameraY) / static_cast<float>(tileSize));
}

void World::tileToScreen(int tx, int ty, float& sx, float& sy) const {
    const float t = static_cast<float>(tileSize);
    sx = static_cast<float>(tx) * t - cameraX + 0.5f * t;
    sy = static_cast<float>(ty) * t - cameraY + 0.5f * t;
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
    for (const Rabbit& r : rabbits)
        if (r.tileX == x && r.tileY == y) return true;
    auto standsOn = [&](const auto& list) {
        for (const auto& c : list)
            if (!c->dead && c->tileX == x && c->tileY == y) return true;
        return false;
    };
    if (standsOn(wolves) || standsOn(bears) || standsOn(boars) || standsOn(deer)) return true;
    for (const Chicken& c : wildChickens)
        if (c.tileX() == x && c.tileY() == y) return true;
    return false;
}

}  // namespace game
