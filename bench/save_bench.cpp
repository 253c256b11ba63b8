// Saving and loading a slot of a new game's generated 240 x 240 world with
// the play screen shown at 1280 x 720, in a data directory in memory (tmpfs)
// so the device's flush stays out of the figure. Everything the player waits
// for is measured: the backup of the slot's previous entries with its
// picture of the screen and the pruning to 80 backups, the entries, the
// sealed commit; for a load the backup, the entries and the closing steps.
// Goal: at most 50 ms each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_renderer.h"
#include "game/states/states.h"
#include "game/view/game_view.h"

namespace {

struct BenchDataDir {
    std::string path;
    BenchDataDir() {
        std::string pattern =
            std::string(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + "/tarrowby-savebench-XXXXXX";
        if (char* made = ::mkdtemp(pattern.data())) path = made;
    }
    ~BenchDataDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

struct Game {
    BenchDataDir dir;
    game::GameView view{dir.path, nullptr};

    Game() {
        view.onResize(static_cast<float>(benchsupport::kWidth), static_cast<float>(benchsupport::kHeight));
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        view.update(1.0f / 60.0f);
    }
};

void BM_SaveSlot(benchmark::State& state) {
    if (!benchsupport::renderer()) {
        state.SkipWithError("no renderer");
        return;
    }
    Game g;
    // The slot already holds a save, so each save backs it up with a picture.
    g.view.saveManager.save(g.view, g.view.timeOfDay, 1, "");
    for (auto _ : state) benchmark::DoNotOptimize(g.view.saveManager.save(g.view, g.view.timeOfDay, 1, ""));
    state.counters["backups"] = static_cast<double>(g.view.saveManager.backups.listBackups(1).size());
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

void BM_LoadSlot(benchmark::State& state) {
    if (!benchsupport::renderer()) {
        state.SkipWithError("no renderer");
        return;
    }
    Game g;
    g.view.saveManager.save(g.view, g.view.timeOfDay, 1, "");
    float dayTimer = 0.0f;
    for (auto _ : state) benchmark::DoNotOptimize(g.view.saveManager.load(g.view, 1, &dayTimer));
    state.counters["backups"] = static_cast<double>(g.view.saveManager.backups.listBackups(1).size());
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond);

}  // namespace
