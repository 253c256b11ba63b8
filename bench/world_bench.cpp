// World model costs: the ground colour cache of a full 240 x 240 map, the
// object id lookup used by saves, and the per-frame weather step.
#include <memory>

#include <benchmark/benchmark.h>

#include "game/kinds/object_type.h"
#include "game/world/weather.h"
#include "game/world/world.h"

namespace {

void BM_TileColorCacheRebuild(benchmark::State& state) {
    game::World world(240, 240, 48, game::World::BareGround{});
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            if ((x * 7 + y * 3) % 11 == 0) world.tiles[static_cast<size_t>(y)][static_cast<size_t>(x)] = game::TileType::Dirt;
    for (auto _ : state) {
        world.cachedSeason = -1;  // force a rebuild
        world.ensureTileColorCache();
        benchmark::DoNotOptimize(world.tileColorCache.data());
    }
    state.SetItemsProcessed(state.iterations() * 240 * 240);
}
BENCHMARK(BM_TileColorCacheRebuild)->Unit(benchmark::kMillisecond);

void BM_TileColorCacheHit(benchmark::State& state) {
    game::World world(240, 240, 48, game::World::BareGround{});
    world.ensureTileColorCache();
    for (auto _ : state) {
        world.ensureTileColorCache();
        benchmark::DoNotOptimize(world.cachedTileColor(17, 33, game::TileType::Grass));
    }
}
BENCHMARK(BM_TileColorCacheHit);

void BM_ObjectTypeFromId(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::objectTypeFromId(game::kIds[static_cast<size_t>(i)]));
        i = (i + 1) % game::kObjectTypeCount;
    }
}
BENCHMARK(BM_ObjectTypeFromId);

void BM_WeatherFrame(benchmark::State& state) {
    game::WindSystem wind;
    game::RainSystem rain;
    game::SnowSystem snow;
    game::FogSystem fog;
    for (auto _ : state) {
        wind.update(0.016f);
        rain.update(0.016f, true);
        snow.update(0.016f, game::Season::Winter);
        fog.update(0.016f, game::Season::Winter);
        benchmark::DoNotOptimize(wind.effectiveStrength());
    }
}
BENCHMARK(BM_WeatherFrame);

}  // namespace

namespace {

// A map with the object count of a generated world: list scans such as the
// trap lookups walk all of it.
void BM_TrapLookupFullWorld(benchmark::State& state) {
    game::World world(240, 240, 48, game::World::BareGround{});
    for (int i = 0; i < 6200; ++i) {
        const auto type = i % 97 == 0 ? game::ObjectType::TRAP : static_cast<game::ObjectType>(i % 20);
        world.addObject(std::make_unique<game::WorldObject>(type, (i * 37) % 240, (i * 53) % 240));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.trapAt(1, 1));
        benchmark::DoNotOptimize(world.nearestDamageableBuilding(120, 120, 30));
    }
    state.counters["objectBytes"] = static_cast<double>(sizeof(game::WorldObject));
}
BENCHMARK(BM_TrapLookupFullWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
