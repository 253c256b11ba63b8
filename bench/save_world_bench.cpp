// The "objects" entry of a save slot for a new game's generated 240 x 240
// world (about 6,200 objects): writing its text and reading it back into the
// world, which replaces every object that is not the village's. Goal: at
// most 20 ms for both together.
#include <benchmark/benchmark.h>

#include <string>

#include "game/save_world.h"
#include "game/world/world.h"

namespace {

void BM_ObjectsEntryWriteAndRead(benchmark::State& state) {
    game::World world(240, 240, 48);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string const text = game::objectsEntryText(world);
        game::readObjectsEntry(text, world);
        bytes = text.size();
        benchmark::DoNotOptimize(world.objects.all().data());
    }
    state.counters["objects"] = static_cast<double>(world.objects.all().size());
    state.counters["entry_kb"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_ObjectsEntryWriteAndRead)->Unit(benchmark::kMillisecond);

void BM_ObjectsEntryWrite(benchmark::State& state) {
    game::World const world(240, 240, 48);
    for (auto _ : state) benchmark::DoNotOptimize(game::objectsEntryText(world));
}
BENCHMARK(BM_ObjectsEntryWrite)->Unit(benchmark::kMillisecond);

}  // namespace
