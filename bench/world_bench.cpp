// World costs: the view's ground colour cache of a full 240 x 240 map, the
// object id lookup used by saves, and the per-frame weather step.
#include <memory>

#include <benchmark/benchmark.h>

#include "game/kinds/object_type.h"
#include "game/view/ground_colours.h"
#include "game/world/weather.h"
#include "game/world/world.h"

namespace {

void BM_TileColorCacheRebuild(benchmark::State& state) {
    game::World world(240, 240, 48, game::World::BareGround{});
    // In each row one tile in 11 becomes Dirt, shifted from row to row: (0, 0) gives 0 and (1, 5)
    // gives 22, both multiples of 11.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            if ((x * 7 + y * 3) % 11 == 0) world.ground.setTile(x, y, game::TileType::Dirt);
    // Flipping the type makes each write a real change: tile (0, 0) starts as Dirt, then turns
    // Path, Grass, Path and so on.
    bool path = false;
    for (auto _ : state) {
        path = !path;
        world.ground.setTile(0, 0, path ? game::TileType::Path : game::TileType::Grass);  // forces a rebuild
        benchmark::DoNotOptimize(game::tileColours(world).colours.data());
    }
    // Counts tiles, 57,600 per pass, so the reported rate is per tile rather than per map.
    state.SetItemsProcessed(state.iterations() * 240 * 240);
}
BENCHMARK(BM_TileColorCacheRebuild)->Unit(benchmark::kMillisecond);

void BM_TileColorCacheHit(benchmark::State& state) {
    game::World world(240, 240, 48, game::World::BareGround{});
    // Fills the cache before timing, so the loop does not pay for the first build.
    game::tileColours(world);
    for (auto _ : state) benchmark::DoNotOptimize(game::cachedTileColor(world, 17, 33));
}
BENCHMARK(BM_TileColorCacheHit);

void BM_ObjectTypeFromId(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::objectTypeFromId(game::kIds[static_cast<size_t>(i)]));
        // Steps through the ids in turn and wraps before the end of the table, so the time
        // averages over early and late entries alike.
        i = (i + 1) % game::kObjectTypeCount;
    }
}
BENCHMARK(BM_ObjectTypeFromId);

void BM_WeatherFrame(benchmark::State& state) {
    game::WindSystem wind;
    game::RainSystem rain;
    game::SnowSystem snow;
    game::FogSystem fog;
    // The four systems live outside the loop, so each step continues from the state the last one
    // left.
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
        // Both factors share no divisor with 240, so positions repeat every 240 objects. Column 1
        // comes only from i = 13, 253 and so on, always with row 209; nothing stands at (1, 1),
        // and the trap lookup there finds no match.
        world.objects.add(std::make_unique<game::WorldObject>(type, (i * 37) % 240, (i * 53) % 240));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.objects.trapAt(1, 1));
        benchmark::DoNotOptimize(world.objects.nearestDamageableBuilding(120, 120, 30));
    }
    // Size of the object itself, without heap memory its members own.
    state.counters["objectBytes"] = static_cast<double>(sizeof(game::WorldObject));
}
BENCHMARK(BM_TrapLookupFullWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
