// Costs of the generated world: building the 240 x 240 map, the tap look-up
// and the walkability answers on its ~6,200 objects, the cache rebuilds after
// an object changes, and path finding that succeeds or gives up.
#include <benchmark/benchmark.h>

#include "game/world/world.h"

namespace {

game::World& generatedWorld() {
    static game::World world(240, 240, 48);
    return world;
}

void BM_GenerateWorld240(benchmark::State& state) {
    for (auto _ : state) {
        game::World world(240, 240, 48);
        benchmark::DoNotOptimize(world.objects.all().data());
    }
    state.counters["objects"] = static_cast<double>(generatedWorld().objects.all().size());
}
BENCHMARK(BM_GenerateWorld240)->Unit(benchmark::kMillisecond);

void BM_GenerateWorld80(benchmark::State& state) {
    for (auto _ : state) {
        game::World world(80, 80, 48);
        benchmark::DoNotOptimize(world.objects.all().data());
    }
}
BENCHMARK(BM_GenerateWorld80)->Unit(benchmark::kMicrosecond);

// Tiles of the generated map: a bare one in the farm corner, a forest tree,
// a merchant's side (the fruit-tree and merchant pass) and open water.
void BM_ObjectAt(benchmark::State& state) {
    game::World& w = generatedWorld();
    const int x = static_cast<int>(state.range(0));
    const int y = static_cast<int>(state.range(1));
    w.objects.objectAt(x, y);  // build the grid and index outside the timing
    for (auto _ : state) benchmark::DoNotOptimize(w.objects.objectAt(x, y));
}
BENCHMARK(BM_ObjectAt)->Args({15, 10})->Args({18, 2})->Args({119, 116})->Args({120, 100});

// An empty grass tile deep in the forest, where the nearby cells are full.
void BM_ObjectAtEmptyForestTile(benchmark::State& state) {
    game::World& w = generatedWorld();
    int x = 200;
    int y = 60;
    while (w.objects.objectAt(x, y) != nullptr) ++x;
    for (auto _ : state) benchmark::DoNotOptimize(w.objects.objectAt(x, y));
}
BENCHMARK(BM_ObjectAtEmptyForestTile);

void BM_IsWalkable(benchmark::State& state) {
    game::World& w = generatedWorld();
    const bool gatesBlock = state.range(0) != 0;
    const bool riding = state.range(1) != 0;
    w.ground.isWalkable(0, 0, true, true);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.ground.isWalkable(20 + (i & 63), 30 + ((i >> 6) & 63), gatesBlock, riding));
        ++i;
    }
}
BENCHMARK(BM_IsWalkable)->Args({0, 0})->Args({0, 1})->Args({1, 0});

// The first answers after an object was added: object grid and pass-3 table,
// walk cache, blocker table.
void BM_RebuildAfterChange(benchmark::State& state) {
    game::World& w = generatedWorld();
    for (auto _ : state) {
        game::WorldObject* o = w.objects.add(game::ObjectType::TREE, 16, 12);
        benchmark::DoNotOptimize(w.objects.objectAt(15, 10));
        benchmark::DoNotOptimize(w.ground.isWalkable(15, 10, false, false));
        benchmark::DoNotOptimize(w.ground.isWalkable(15, 10, true, false));
        w.objects.remove(o);
    }
}
BENCHMARK(BM_RebuildAfterChange)->Unit(benchmark::kMicrosecond);

void BM_SafeZoneRebuild(benchmark::State& state) {
    game::World& w = generatedWorld();
    for (auto _ : state) {
        w.invalidateAll();  // marks the safe zone stale with the others, which it does not read
        benchmark::DoNotOptimize(w.ground.isSafeZone(120, 120));
    }
}
BENCHMARK(BM_SafeZoneRebuild)->Unit(benchmark::kMicrosecond);

// About 100 steps through the eastern forest; then a target in open water,
// for which the search uses up its 2000 pops.
void BM_FindPath(benchmark::State& state) {
    game::World& w = generatedWorld();
    const int sx = static_cast<int>(state.range(0));
    const int sy = static_cast<int>(state.range(1));
    const int tx = static_cast<int>(state.range(2));
    const int ty = static_cast<int>(state.range(3));
    std::size_t steps = 0;
    for (auto _ : state) {
        const auto path = w.ground.findPath(sx, sy, tx, ty);
        steps = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_FindPath)->Args({160, 40, 220, 80})->Args({60, 60, 120, 100})->Unit(benchmark::kMicrosecond);

}  // namespace
