// Rabbits and chickens on a generated 240 x 240 world (tile 45): one frame
// of the world's rabbit and wild-chicken updates with the 10 start rabbits
// and 5 wild chickens, plus 20 tame chickens updated the same way as the
// roaming list is; and the same frame with every rabbit deciding at once
// (each looks for a trap under it and one within reach among all objects).
#include <memory>

#include <benchmark/benchmark.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

constexpr int kTile = 45;
constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<game::World> busyWorld() {
    core::rng().engine().seed(56);
    auto world = std::make_unique<game::World>(240, 240, kTile);
    bool spawned = false;
    while (world->critters.wildChickens.size() < 5)
        world->critters.spawnWildChicken(world->surroundings(), world->rng, &spawned);
    // Tame ones where wild ones would go, as if the player had set them down.
    while (world->herd.roamingChickens.size() < 20) {
        world->critters.spawnWildChicken(world->surroundings(), world->rng, &spawned);
        game::Chicken const& c = world->critters.wildChickens.back();
        world->herd.roamingChickens.emplace_back(c.tileX(), c.tileY(), game::ChickenColor::RED, world->surroundings(),
                                                 true);
        world->critters.wildChickens.pop_back();
    }
    return world;
}

void frames(benchmark::State& state, bool everyRabbitDecides) {
    std::unique_ptr<game::World> world = busyWorld();
    // The player far from every animal, as on most frames.
    float const playerX = 120.0f * kTile, playerY = 118.0f * kTile;
    for (auto _ : state) {
        if (everyRabbitDecides)
            for (game::Rabbit& r : world->critters.rabbits)
                if (!r.hopping) r.decisionTimer = 0.0f;
        benchmark::DoNotOptimize(
            world->critters.updateAnimals(world->surroundings(), world->rng, kFrame, playerX, playerY, 0.6f));
        benchmark::DoNotOptimize(
            world->critters.updateWildChickens(world->surroundings(), world->rng, kFrame, playerX, playerY));
        for (game::Chicken& c : world->herd.roamingChickens) c.update(kFrame, 9999.0f, 9999.0f);
    }
    state.counters["rabbits"] = static_cast<double>(world->critters.rabbits.size());
    state.counters["wild"] = static_cast<double>(world->critters.wildChickens.size());
    state.counters["objects"] = static_cast<double>(world->objects.all().size());
}

void BM_CrittersFrame(benchmark::State& state) { frames(state, false); }
BENCHMARK(BM_CrittersFrame)->Unit(benchmark::kMicrosecond);

void BM_CrittersFrameEveryRabbitDeciding(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_CrittersFrameEveryRabbitDeciding)->Unit(benchmark::kMicrosecond);

}  // namespace
