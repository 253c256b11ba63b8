// The tutorial's per-frame check on a full generated map: the HUD asks for
// the step to show every frame, so the tests of steps already done must not
// run again. Also the achievements' catch-up scan of the same map.
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "game/achievements.h"
#include "game/player.h"
#include "game/save_manager.h"
#include "game/tutorial.h"
#include "game/world/world.h"
#include "scratch_data_home.h"

namespace {

// The save manager opens its saves store in a scratch directory, never in
// the real home.
benchsupport::ScratchDataHome gScratch;

struct Game {
    game::World world{240, 240, 48};
    game::Player player{13, 8};
    game::SaveManager saves{gScratch.dir};
    game::TutorialScene scene() const { return {player, world, saves, 0}; }
};

Game& fullMap() {
    static Game g;
    return g;
}

// A fresh game: every test runs, the workbench test walks the whole object list.
void BM_TutorialFrameNothingDone(benchmark::State& state) {
    Game& g = fullMap();
    game::Tutorial tutorial;
    game::TutorialStep step;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tutorial.current(g.scene(), &step));
    }
    state.counters["objects"] = static_cast<double>(g.world.objects.all().size());
}
BENCHMARK(BM_TutorialFrameNothingDone);

// Later steps done: 0x3f leaves only the save test to run; 0x7f is all done
// and nothing is shown.
void BM_TutorialFrameStepsDone(benchmark::State& state) {
    Game& g = fullMap();
    game::Tutorial tutorial;
    tutorial.doneMask = static_cast<std::uint32_t>(state.range(0));
    game::TutorialStep step;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tutorial.current(g.scene(), &step));
    }
}
BENCHMARK(BM_TutorialFrameStepsDone)->Arg(0x3f)->Arg(0x7f);

void BM_AchievementRetroCheck(benchmark::State& state) {
    Game& g = fullMap();
    for (auto _ : state) {
        game::AchievementManager achievements;
        achievements.retroCheck(g.world, g.player);
        benchmark::DoNotOptimize(achievements.unlocked.data());
    }
}
BENCHMARK(BM_AchievementRetroCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
