// The world's side of the large creatures: where they spawn, the per-frame
// round of each kind's list with its cap, timer and respawn queue, their
// daily ageing, and the loot bag a won fight leaves behind.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/world/world.h"

namespace game {

namespace {

constexpr int kSpawnTries = 60;
constexpr int kSpawnMargin = 4;         // tiles kept free along the map's edges
constexpr long long kSpawnAway = 14;    // spawn tiles lie further than this from the player
constexpr int kLootReach = 3;
constexpr float kOldAgeDeathChance = 0.1f;
constexpr int kLevelDays = 20;          // one level more every 20 days

// A kind's place in the world: its cap, spawn interval base + spread x U
// (seconds) and the age from which it may die.
struct KindRules {
    std::size_t cap;
    float intervalBase;
    float intervalSpread;
    int oldAge;
};

constexpr KindRules kWolfRules{6, 8.0f, 12.0f, 60};
constexpr KindRules kBearRules{4, 10.0f, 15.0f, 80};
constexpr KindRules kBoarRules{4, 8.0f, 12.0f, 50};
constexpr KindRules kBeaverRules{4, 10.0f, 15.0f, 55};
constexpr KindRules kDeerRules{6, 5.0f, 10.0f, 70};

// Keeps a far-off pixel position (a rider's) a finite tile number.
int pixelToTile(float p, float t) { return static_cast<int>(std::clamp(p / t, -1.0e6f, 1.0e6f)); }

template <class C>
void spawnInto(World& world, std::vector<std::unique_ptr<C>>& list, float playerPx, float playerPy) {
    int x = 0, y = 0;
    if (!world.findCreatureSpawnTile(playerPx, playerPy, x, y)) return;
    int const level = std::max(1, world.day / kLevelDays + 1);
    list.push_back(std::make_unique<C>(x, y, world, level));
}

// One frame of one kind's list, after the Winter rule.
template <class C>
int updateKind(World& world, std::vector<std::unique_ptr<C>>& list, std::vector<float>& respawns, float& timer,
               KindRules const& rules, float dt, float playerPx, float playerPy) {
    std::erase_if(list, [](std::unique_ptr<C> const& c) { return c->dead; });

    // At the cap the timer stands still, so a freed place fills at once.
    if (list.size() < rules.cap) {
        timer -= dt;
        if (timer <= 0.0f) {
            spawnInto(world, list, playerPx, playerPy);
            timer = rules.intervalBase + rules.intervalSpread * world.rng.nextFloat();
        }
    }

    int damage = 0;
    for (auto& c : list) damage += c->update(dt, playerPx, playerPy);

    int due = 0;
    for (float& left : respawns) {
        left -= dt;
        if (left <= 0.0f) ++due;
    }
    std::erase_if(respawns, [](float left) { return left <= 0.0f; });
    for (int i = 0; i < due; ++i)
        if (list.size() < rules.cap) spawnInto(world, list, playerPx, playerPy);
    return damage;
}

template <class C>
void ageKind(World& world, std::vector<std::unique_ptr<C>>& list, KindRules const& rules) {
    for (auto& c : list) {
        if (c->dead) continue;
        ++c->ageDays;
        if (c->ageDays >= rules.oldAge && world.rng.nextFloat() < kOldAgeDeathChance) c->dead = true;
    }
}

}  // namespace

bool World::findCreatureSpawnTile(float playerPx, float playerPy, int& x, int& y) {
    float const t = static_cast<float>(tileSize);
    if (t <= 0.0f) return false;
    long long const px = pixelToTile(playerPx, t);
    long long const py = pixelToTile(playerPy, t);
    for (int i = 0; i < kSpawnTries; ++i) {
        int const cx = width > 2 * kSpawnMargin ? kSpawnMargin + rng.nextInt(width - 2 * kSpawnMargin) : kSpawnMargin;
        int const cy = height > 2 * kSpawnMargin ? kSpawnMargin + rng.nextInt(height - 2 * kSpawnMargin) : kSpawnMargin;
        if (std::llabs(cx - px) + std::llabs(cy - py) <= kSpawnAway) continue;
        if (tileAt(cx, cy) != TileType::Grass) continue;
        if (!isWalkable(cx, cy, false, false) || isSafeZone(cx, cy)) continue;
        x = cx;
        y = cy;
        return true;
    }
    return false;
}

void World::spawnWolf(float playerPx, float playerPy) { spawnInto(*this, wolves, playerPx, playerPy); }
void World::spawnBear(float playerPx, float playerPy) { spawnInto(*this, bears, playerPx, playerPy); }
void World::spawnBoar(float playerPx, float playerPy) { spawnInto(*this, boars, playerPx, playerPy); }
void World::spawnBeaver(float playerPx, float playerPy) { spawnInto(*this, beavers, playerPx, playerPy); }
void World::spawnDeer(float playerPx, float playerPy) { spawnInto(*this, deer, playerPx, playerPy); }

int World::updateWolves(float dt, float playerPx, float playerPy) {
    return updateKind(*this, wolves, wolfRespawns, wolfSpawnTimer, kWolfRules, dt, playerPx, playerPy);
}

int World::updateBears(float dt, float playerPx, float playerPy) {
    // Bears sleep through Winter: none is about, none comes, and the queue
    // of those to come back waits for Spring.
    if (season == Season::Winter) {
        bears.clear();
        return 0;
    }
    return updateKind(*this, bears, bearRespawns, bearSpawnTimer, kBearRules, dt, playerPx, playerPy);
}

int World::updateBoars(float dt, float playerPx, float playerPy) {
    return updateKind(*this, boars, boarRespawns, boarSpawnTimer, kBoarRules, dt, playerPx, playerPy);
}

int World::updateBeavers(float dt, float playerPx, float playerPy) {
    return updateKind(*this, beavers, beaverRespawns, beaverSpawnTimer, kBeaverRules, dt, playerPx, playerPy);
}

void World::updateDeer(float dt, float playerPx, float playerPy) {
    updateKind(*this, deer, deerRespawns, deerSpawnTimer, kDeerRules, dt, playerPx, playerPy);
}

void World::ageWildAnimals() {
    ageKind(*this, wolves, kWolfRules);
    ageKind(*this, bears, kBearRules);
    ageKind(*this, boars, kBoarRules);
    ageKind(*this, deer, kDeerRules);
    ageKind(*this, beavers, kBeaverRules);
}

WorldObject* World::placeLootBag(int x, int y, std::map<ItemType, int> const& items) {
    int fx = x, fy = y;
    if (!findNearbyFreeTile(x, y, kLootReach, fx, fy)) {
        fx = x;
        fy = y;
    }
    WorldObject* bag = addObject(ObjectType::LOOT_BAG, fx, fy);
    if (bag) bag->loot = items;
    return bag;
}

}  // namespace game
