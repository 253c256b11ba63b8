// The mine's cave generator: a typical level and the worst case, the largest
// band with every try spent before the fixed room.
#include <benchmark/benchmark.h>

#include "core/rng.h"
#include "game/mine/mine_generator.h"

namespace {

void BM_MineLevelTypical(benchmark::State& state) {
    core::rng().engine().seed(1234);
    for (auto _ : state) benchmark::DoNotOptimize(game::mine::generate(8, 0));
}
BENCHMARK(BM_MineLevelTypical)->Unit(benchmark::kMicrosecond);

void BM_MineLevelEveryTryFailed(benchmark::State& state) {
    core::rng().engine().seed(1234);
    for (auto _ : state) benchmark::DoNotOptimize(game::mine::generate(11, 0, {true}));
}
BENCHMARK(BM_MineLevelEveryTryFailed)->Unit(benchmark::kMicrosecond);

}  // namespace
