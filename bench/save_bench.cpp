// Saving and loading a slot of a new game's generated 240 x 240 world with
// the play screen shown at 1280 x 720, the player carrying a bag of 200
// pieces of gear and the message log full (1000 lines), in a data directory
// in memory (tmpfs) so the device's flush stays out of the figure.
// Everything the player waits for is measured: the backup of the slot's
// previous entries with its picture of the screen and the pruning to 80
// backups, the entries, the sealed commit; for a load the backup, the
// entries and the closing steps. Goal: at most 50 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_renderer.h"
#include "scratch_data_home.h"
#include "game/item_instance.h"
#include "game/message_log.h"
#include "game/states/states.h"
#include "game/view/game_view.h"

namespace {

struct Game {
    benchsupport::ScratchDataHome home{benchsupport::ScratchDataHome::Place::InMemory};
    game::GameView view{home.dir, nullptr};

    Game() {
        view.onResize(static_cast<float>(benchsupport::kWidth), static_cast<float>(benchsupport::kHeight));
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        view.update(1.0f / 60.0f);
        // A long game: gear with socketed gems, and a log that is full.
        game::Player& player = *view.player;
        for (int i = 0; i < 200; ++i) {
            auto piece = game::makeItemInstance(i % 2 ? game::ItemType::WOOL_HAT : game::ItemType::GOLD_RING,
                                                {i % 13, i % 7, i % 29, i % 5});
            piece->socketCount = 2;
            piece->sockets[0] = game::makeItemInstance(game::ItemType::RUBY, {});
            player.bag.push_back(piece);
        }
        for (int i = 0; i < static_cast<int>(game::MessageLog::kMaxEntries); ++i)
            view.hud.log.add("+" + std::to_string(i % 40 + 1) + " Holz · gesammelt", 0xff96c3ebu, 1 + i / 100,
                             static_cast<float>(i % 100) / 100.0f);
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
    std::size_t bytes = 0;
    for (auto const& [key, value] : g.view.saveManager.store().entriesWithPrefix("s1_")) bytes += key.size() + value.size();
    state.counters["slot_kb"] = static_cast<double>(bytes) / 1024.0;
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
