// The wild population: how many trees, rocks, crops, flowers and mushrooms
// the map keeps, the periodic check that tops them up through the respawn
// queue, and the random placement of a new one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/world/world.h"

namespace game {

namespace {

constexpr float kCheckSeconds = 30.0f;
constexpr int kMostQueuedPerCheck = 3;
constexpr float kQueueSeconds = 5.0f;  // each entry comes up 5 to 25 s later
constexpr float kQueueSpread = 20.0f;
constexpr int kSpawnTries = 50;
constexpr long long kVillageRadiusSq = 29 * 29;  // the village and the lake stay free

struct PopTarget {
    ObjectType type;
    int densityPer10k;  // objects per 10 000 tiles; 0 = the minimum alone
    int min;
    int max;
};

// Checked in this order.
constexpr PopTarget kPopTargets[] = {
    {ObjectType::TREE, 100, 8, 200},
    {ObjectType::FIR_TREE, 50, 4, 100},
    {ObjectType::BIRCH_TREE, 50, 4, 100},
    {ObjectType::OAK_TREE, 40, 3, 80},
    {ObjectType::MAPLE_TREE, 30, 3, 60},
    {ObjectType::WEEPING_WILLOW, 10, 1, 15},
    {ObjectType::ROCK, 80, 6, 120},
    {ObjectType::BUSH, 80, 6, 120},
    {ObjectType::COPPER_ROCK, 0, 15, 15},
    {ObjectType::SILVER_ROCK, 0, 10, 10},
    {ObjectType::GOLD_ROCK, 0, 5, 5},
    {ObjectType::WILD_WHEAT, 30, 3, 50},
    {ObjectType::WILD_CARROT, 30, 3, 50},
    {ObjectType::WILD_POTATO, 30, 3, 50},
    {ObjectType::FLOWER_RED, 20, 2, 30},
    {ObjectType::FLOWER_YELLOW, 20, 2, 30},
    {ObjectType::FLOWER_BLUE, 15, 2, 25},
    {ObjectType::FLOWER_WHITE, 10, 1, 15},
    {ObjectType::MUSHROOM_BOLETE, 15, 2, 25},
    {ObjectType::MUSHROOM_CHANTERELLE, 12, 2, 20},
    {ObjectType::MUSHROOM_AMANITA, 8, 1, 15},
};

int targetCount(PopTarget const& row, int width, int height) {
    if (row.densityPer10k == 0) return row.min;
    const long long tiles = static_cast<long long>(width) * static_cast<long long>(height);
    const long long n = tiles * row.densityPer10k / 10000;
    if (n < row.min) return row.min;
    return n < row.max ? static_cast<int>(n) : row.max;
}

// The wild plants that Winter clears away and does not bring back.
bool winterSensitive(ObjectType t) { return kindInfo(t).winterSensitive; }

}  // namespace

WorldObject* World::spawnRandomly(ObjectType type) {
    const int cx = width / 2;
    const int cy = height / 2;
    // The walk bits first: they are one read each, the object look-up is not.
    auto free3x3 = [this](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!ground.isWalkable(x + dx, y + dy, false, false)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (objects.objectAt(x + dx, y + dy) != nullptr) return false;
        return true;
    };
    std::vector<const WorldObject*> mines;
    for (const auto& o : objects.all())
        if (o->type == ObjectType::MINE_ENTRANCE) mines.push_back(o.get());
    auto nearMine = [&mines](int x, int y) {
        for (const WorldObject* m : mines)
            if (x >= m->x() - 2 && x <= m->x() + 4 && y >= m->y() - 3 && y <= m->y() + 3) return true;
        return false;
    };
    for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
        // A map too small for the margins takes its first column or row.
        const int x = 3 + rng.nextInt(width - 5);
        const int y = 2 + rng.nextInt(height - 4);
        const long long dx = x - cx;
        const long long dy = y - cy;
        if (dx * dx + dy * dy <= kVillageRadiusSq) continue;
        if (ground.tileAt(x, y) != TileType::Grass) continue;
        // isWalkable is false off the map, so the block lies inside it.
        if (!free3x3(x, y)) continue;
        if (nearMine(x, y)) continue;
        if (hasEntityAt(x, y) || ground.isSafeZone(x, y)) continue;
        return objects.add(type, x, y);
    }
    return nullptr;
}

void World::updatePopulation(float dt) {
    populationTimer -= dt;
    if (populationTimer > 0.0f) return;
    populationTimer = kCheckSeconds;

    const bool winter = season == Season::Winter;
    if (winter && !winterPurgeDone) {
        objects.removeIf([](const WorldObject& o) { return winterSensitive(o.type); });
        invalidateAll();
        winterPurgeDone = true;
    } else if (!winter) {
        winterPurgeDone = false;
    }

    int have[kObjectTypeCount] = {};
    auto count = [&have](ObjectType t) {
        const int i = static_cast<int>(t);
        if (i >= 0 && i < kObjectTypeCount) ++have[i];
    };
    for (const auto& o : objects.all()) count(o->type);
    for (ObjectStore::RespawnEntry const& e : objects.respawnQueue) count(e.type);

    for (PopTarget const& row : kPopTargets) {
        if (winter && winterSensitive(row.type)) continue;
        const int deficit = targetCount(row, width, height) - have[static_cast<int>(row.type)];
        for (int i = 0; i < deficit && i < kMostQueuedPerCheck; ++i)
            objects.scheduleRespawn(row.type, kQueueSeconds + kQueueSpread * rng.nextFloat());
    }
}

}  // namespace game
