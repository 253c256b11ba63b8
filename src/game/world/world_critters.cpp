// The world's rabbits and wild chickens: each frame's update of both lists
// and the slow refill of their populations.
#include <algorithm>
#include <vector>

#include "game/world/world.h"

namespace game {

namespace {

constexpr std::size_t kRabbitPopulation = 10;
constexpr float kRabbitSpawnSeconds = 20.0f;
constexpr std::size_t kWildChickenPopulation = 5;
constexpr float kWildChickenSpawnSeconds = 40.0f;
constexpr int kWildChickenSpawnTries = 40;
constexpr float kGoldenChance = 0.02f;

// A column or row for a wild chicken, three tiles clear of the edge.
int chickenSpawnAxis(core::Rng& rng, int size) { return size >= 7 ? 3 + rng.nextInt(size - 6) : 3; }

}  // namespace

std::vector<int> World::updateAnimals(float dt, float playerX, float playerY, float catchChance) {
    std::erase_if(rabbits, [](Rabbit const& r) { return r.caught; });
    std::vector<int> results;
    for (Rabbit& r : rabbits)
        if (int const result = r.update(dt, playerX, playerY, catchChance); result != 0) results.push_back(result);
    if (rabbits.size() < kRabbitPopulation) {
        rabbitSpawnTimer -= dt;
        if (rabbitSpawnTimer <= 0.0f) {
            rabbitSpawnTimer = kRabbitSpawnSeconds;
            spawnRabbit();
        }
    }
    return results;
}

World::WildChickenUpdate World::updateWildChickens(float dt, float playerX, float playerY) {
    WildChickenUpdate out;
    // The rooster's time ran out in the last frame; it is reported as it leaves.
    out.goldenEscaped = std::any_of(wildChickens.begin(), wildChickens.end(),
                                    [](Chicken const& c) { return c.gone && c.color == ChickenColor::GOLDEN; });
    std::erase_if(wildChickens, [](Chicken const& c) { return c.caught || c.gone; });
    for (Chicken& c : wildChickens) {
        c.update(dt, playerX, playerY);
        if (c.caught) out.caught.push_back(c.color);
    }
    if (wildChickens.size() < kWildChickenPopulation) {
        wildChickenSpawnTimer -= dt;
        if (wildChickenSpawnTimer <= 0.0f) {
            wildChickenSpawnTimer = kWildChickenSpawnSeconds;
            bool spawned = false;
            ChickenColor const color = spawnWildChicken(&spawned);
            out.goldenSpawned = spawned && color == ChickenColor::GOLDEN;
        }
    }
    return out;
}

ChickenColor World::spawnWildChicken(bool* spawned) {
    for (int i = 0; i < kWildChickenSpawnTries; ++i) {
        int const x = chickenSpawnAxis(rng, width);
        int const y = chickenSpawnAxis(rng, height);
        if (ground.tileAt(x, y) != TileType::Grass || !ground.isWalkable(x, y, false, false)) continue;
        // Drawn only for the tile that was taken.
        ChickenColor const color = rng.nextFloat() < kGoldenChance ? ChickenColor::GOLDEN : ChickenColor::WHITE;
        wildChickens.emplace_back(x, y, color, *this, false);
        if (spawned) *spawned = true;
        return color;
    }
    if (spawned) *spawned = false;
    return ChickenColor::WHITE;
}

}  // namespace game
