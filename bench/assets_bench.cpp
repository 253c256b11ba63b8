// Asset pack costs at start-up and in steady state.
#include <benchmark/benchmark.h>

#include "platform/assets.h"

namespace {

// The first request of each asset unscrambles it (about 1.4 MB for all
// five); runs once, since the pack keeps what it unscrambled.
void BM_AssetsFirstLoadOfAll(benchmark::State& state) {
    static char const* const kNames[] = {"fonts/DejaVuSans.ttf", "fonts/CorvaneFarmGlyphs.ttf",
                                         "fonts/CorvaneFarmCJK.ttf", "images/logo.png", "images/logo_menu.png"};
    std::size_t bytes = 0;
    for (auto _ : state)
        for (char const* name : kNames) bytes += assets::blob(name).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AssetsFirstLoadOfAll)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AssetsBlobCached(benchmark::State& state) {
    assets::blob("images/logo_menu.png");
    for (auto _ : state) benchmark::DoNotOptimize(assets::blob("images/logo_menu.png").data());
}
BENCHMARK(BM_AssetsBlobCached);

// A normal start: the font files are in the cache directory already, so only
// their sizes are compared.
void BM_AssetsMaterializeFontsUpToDate(benchmark::State& state) {
    assets::materializeFonts();
    for (auto _ : state) benchmark::DoNotOptimize(assets::materializeFonts());
}
BENCHMARK(BM_AssetsMaterializeFontsUpToDate)->Unit(benchmark::kMicrosecond);

}  // namespace
