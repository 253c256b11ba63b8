// The world's side of the night mobs: arming and spawning by night, burning
// at dawn, the per-frame round of each list with what it reports to the
// play screen, where a mob may appear, and the loot of a slain one.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/world/calendar.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr int kSpawnTries = 60;
constexpr int kEdgeInset = 4;  // tiles between the map's edge and the spawn band
constexpr int kBandDepth = 6;
constexpr int kMaxLiveMobs = 3;
constexpr int kMaxLiveZombies = 2;
constexpr int kMaxSkeletonsInList = 12;

constexpr int kSkeletonFirstDay = 5;
constexpr float kSkeletonFirstDelay = 1.5f;
constexpr float kSkeletonInterval = 8.0f;
constexpr float kSkeletonIntervalSpread = 6.0f;
constexpr long long kSkeletonSpawnAway = 20;  // Manhattan tiles from the player

constexpr int kZombieFirstDay = 12;
constexpr float kZombieFirstDelay = 6.0f;
constexpr float kZombieInterval = 12.0f;
constexpr float kZombieIntervalSpread = 8.0f;
constexpr long long kZombieSpawnAway = 26;

// Keeps a far-off pixel position (a rider's) a finite tile number.
long long pixelToTile(float p, float t) {
    return static_cast<long long>(std::clamp(p / t, -1.0e6f, 1.0e6f));
}

template <class Mob>
int activeCount(std::vector<std::unique_ptr<Mob>> const& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](auto const& m) { return m->active(); }));
}

// Steps 3 to 5 of a kind's frame: burning by day, every mob's update with
// what it did to the player and the buildings, the dead freed.
template <class Mob>
World::NightMobUpdate runMobs(std::vector<std::unique_ptr<Mob>>& list, bool night, float dt, float playerX,
                              float playerY) {
    World::NightMobUpdate result;
    if (!night)
        for (auto& m : list) m->igniteAndDie();
    for (auto& m : list) {
        result.damage = core::addSaturated(result.damage, m->update(dt, playerX, playerY));
        if (WorldObject* hit = m->hitThisFrame) {
            result.hit = hit;
            // A building is struck only while it stands, so one that is down
            // after the blow fell to this very blow.
            if (!buildingIndestructible(hit->type) && hit->buildingHealth < 1) result.destroyed = hit;
        }
    }
    std::erase_if(list, [](auto const& m) { return m->dead; });
    return result;
}

// The lamps whose light keeps skeletons away: anchor and radius.
struct Light {
    int x, y, r;
};

}  // namespace

World::NightMobUpdate World::updateSkeletons(float dt, float timeOfDay, int day, float playerX, float playerY) {
    bool const night = night::isNight(timeOfDay);
    if (night) {
        if (!skeletonsArmed && day >= kSkeletonFirstDay) {
            skeletonsArmed = true;
            skeletonNightStarted = true;
            skeletonSpawnTimer = kSkeletonFirstDelay;
        }
        // At the limit the countdown stands still, so a freed place fills on time.
        if (skeletonsArmed && liveNightMobs() < kMaxLiveMobs) {
            skeletonSpawnTimer -= dt;
            if (skeletonSpawnTimer <= 0.0f) {
                spawnSkeleton(playerX, playerY);
                skeletonSpawnTimer = kSkeletonInterval + kSkeletonIntervalSpread * rng.nextFloat();
            }
        }
    } else {
        skeletonsArmed = false;
        skeletonNightStarted = false;
    }
    return runMobs(skeletons, night, dt, playerX, playerY);
}

World::NightMobUpdate World::updateZombies(float dt, float timeOfDay, int day, float playerX, float playerY) {
    bool const night = night::isNight(timeOfDay);
    if (night) {
        if (!zombiesArmed && day >= kZombieFirstDay) {
            zombiesArmed = true;
            zombieSpawnTimer = kZombieFirstDelay;
        }
        if (zombiesArmed && activeCount(zombies) < kMaxLiveZombies && liveNightMobs() < kMaxLiveMobs) {
            zombieSpawnTimer -= dt;
            if (zombieSpawnTimer <= 0.0f) {
                spawnZombie(playerX, playerY);
                zombieSpawnTimer = kZombieInterval + kZombieIntervalSpread * rng.nextFloat();
            }
        }
    } else {
        zombiesArmed = false;
    }
    return runMobs(zombies, night, dt, playerX, playerY);
}

int World::liveNightMobs() const { return activeCount(skeletons) + activeCount(zombies); }

namespace {

// One series of spawn draws from the world's generator; false when all 60
// tiles were refused. The lamps are gathered once, not per draw.
bool findNightMobTile(World& world, float playerX, float playerY, long long away, bool shunLight, int& x, int& y) {
    float const t = static_cast<float>(world.tileSize);
    if (!(t > 0.0f)) return false;
    long long const px = pixelToTile(playerX, t);
    long long const py = pixelToTile(playerY, t);
    std::vector<Light> lights;
    if (shunLight)
        for (auto const& o : world.objects())
            if (int const r = night::lightRadius(o->type); r > 0) lights.push_back({o->x(), o->y(), r});

    int const w = world.width;
    int const h = world.height;
    core::Rng& rng = world.rng;
    auto along = [&rng](int n) { return n > 2 * kEdgeInset ? kEdgeInset + rng.nextInt(n - 2 * kEdgeInset) : kEdgeInset; };
    auto across = [&rng]() { return rng.nextInt(kBandDepth); };
    for (int i = 0; i < kSpawnTries; ++i) {
        int cx = 0, cy = 0;
        switch (rng.next() & 3u) {
        case 0:
            cx = along(w);
            cy = kEdgeInset + across();
            break;
        case 1:
            cx = along(w);
            cy = h - kEdgeInset - kBandDepth + across();
            break;
        case 2:
            cx = kEdgeInset + across();
            cy = along(h);
            break;
        default:
            cx = w - kEdgeInset - kBandDepth + across();
            cy = along(h);
            break;
        }
        if (std::llabs(cx - px) + std::llabs(cy - py) < away) continue;
        if (world.tileAt(cx, cy) != TileType::Grass) continue;
        if (std::any_of(lights.begin(), lights.end(),
                        [&](Light const& l) { return std::abs(l.x - cx) + std::abs(l.y - cy) <= l.r; }))
            continue;
        if (world.isSafeZone(cx, cy) || !world.isWalkable(cx, cy, false, false)) continue;
        x = cx;
        y = cy;
        return true;
    }
    return false;
}

}  // namespace

void World::spawnSkeleton(float playerX, float playerY) {
    auto const unlit = std::count_if(skeletons.begin(), skeletons.end(), [](auto const& s) { return !s->burning(); });
    if (unlit >= kMaxSkeletonsInList) return;
    int x = 0, y = 0;
    if (findNightMobTile(*this, playerX, playerY, kSkeletonSpawnAway, true, x, y))
        skeletons.push_back(std::make_unique<Skeleton>(x, y, *this));
}

void World::spawnZombie(float playerX, float playerY) {
    int x = 0, y = 0;
    if (findNightMobTile(*this, playerX, playerY, kZombieSpawnAway, false, x, y))
        zombies.push_back(std::make_unique<Zombie>(x, y, *this));
}

std::map<ItemType, int> World::skeletonLoot() {
    core::Rng& r = core::rng();
    std::map<ItemType, int> loot;
    loot[ItemType::BONE] = 1 + static_cast<int>(r.next() & 1u);
    if (r.nextFloat() < 0.15f) loot[ItemType::COIN] = 10 + r.nextInt(30);
    return loot;
}

std::map<ItemType, int> World::zombieLoot() {
    core::Rng& r = core::rng();
    std::map<ItemType, int> loot;
    loot[ItemType::BONE] = 2 + r.nextInt(3);
    if (r.nextFloat() < 0.35f) loot[ItemType::COIN] = 25 + r.nextInt(45);
    if (r.nextFloat() < 0.2f) loot[ItemType::LINEN_FABRIC] = 1;
    if (r.nextFloat() < 0.08f) loot[ItemType::TREASURE_CHEST] = 1;
    return loot;
}

}  // namespace game
