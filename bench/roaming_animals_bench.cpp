// The roaming farm animals and the wild horses on a generated 240 x 240
// world (tile 45): one frame of `updateRoamingAnimals` with 20 tame
// chickens, 10 cows and 10 sheep plus `updateHorses` with the herd of three
// and the rare spotted horse; once with the player far off (every horse
// calm), once with the player among the horses (every horse fleeing, each
// step tested against the safe zone).
#include <memory>

#include <benchmark/benchmark.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

constexpr int kTile = 45;
constexpr float kFrame = 1.0f / 60.0f;

// A walkable grass tile away from the village, drawn from the process
// generator so the world's own draws stay as the game would make them.
void freeTile(game::World& world, int& x, int& y) {
    do {
        x = 20 + core::rng().nextInt(200);
        y = 20 + core::rng().nextInt(200);
    } while (world.ground.tileAt(x, y) != game::TileType::Grass || !world.ground.isWalkable(x, y, true, false) ||
             world.ground.isSafeZone(x, y));
}

std::unique_ptr<game::World> herdWorld() {
    core::rng().engine().seed(57);
    auto world = std::make_unique<game::World>(240, 240, kTile);
    int x = 0, y = 0;
    for (int i = 0; i < 20; ++i) {
        freeTile(*world, x, y);
        world->herd.roamingChickens.emplace_back(x, y, game::ChickenColor::WHITE, world->surroundings(), true);
    }
    for (int i = 0; i < 10; ++i) {
        freeTile(*world, x, y);
        world->herd.roamingCows.emplace_back(x, y, world->surroundings());
        freeTile(*world, x, y);
        world->herd.roamingSheep.emplace_back(x, y, world->surroundings());
    }
    world->critters.updateHorses(world->surroundings(), world->rng, kFrame, 0.0f, 0.0f);  // the herd of three
    world->critters.spawnHorse(world->surroundings(), world->rng, game::HorseColor::SPOTTED);
    world->critters.spottedHorseActive = true;
    world->critters.spottedHorseTimeLeft = 1e9f;
    return world;
}

void frames(benchmark::State& state, bool playerAmongHorses) {
    std::unique_ptr<game::World> world = herdWorld();
    for (auto _ : state) {
        float px = 5.0f * kTile, py = 5.0f * kTile;
        if (playerAmongHorses) {
            game::Horse const& h = world->critters.horses.front();
            px = h.pixelX + kTile;
            py = h.pixelY;
        }
        world->herd.updateRoamingAnimals(kFrame);
        world->critters.updateHorses(world->surroundings(), world->rng, kFrame, px, py);
        benchmark::ClobberMemory();
    }
    state.counters["horses"] = static_cast<double>(world->critters.horses.size());
    state.counters["objects"] = static_cast<double>(world->objects.all().size());
}

void BM_RoamingAnimalsFrame(benchmark::State& state) { frames(state, false); }
BENCHMARK(BM_RoamingAnimalsFrame)->Unit(benchmark::kMicrosecond);

void BM_RoamingAnimalsFramePlayerAmongHorses(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_RoamingAnimalsFramePlayerAmongHorses)->Unit(benchmark::kMicrosecond);

}  // namespace
