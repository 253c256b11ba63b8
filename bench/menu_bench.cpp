// The main menu's background: the 80 x 80 world that the menu's onEnter
// generates has to be ready within one frame (at most 16 ms).
#include <memory>

#include <benchmark/benchmark.h>

#include "game/states/menu_state.h"
#include "game/world/world.h"

namespace {

void BM_MenuBackdropWorld(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<game::World> world = game::makeMenuBackdrop(1280.0f);
        benchmark::DoNotOptimize(world.get());
    }
}
BENCHMARK(BM_MenuBackdropWorld)->Unit(benchmark::kMillisecond);

}  // namespace
