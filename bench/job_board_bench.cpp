// The job board on a new game's generated 240 x 240 world with a large farm
// (4,000 plots in every state): the price list one frame needs, each
// per-tile type's plots counted once, and one whole frame of the board at
// 1280 x 720 on the software renderer.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "game/job_hiring.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "scratch_data_home.h"
#include "screen_frames.h"

namespace {

constexpr int kPlots = 4000;

void plantFarm(game::GameView& view) {
    if (!view.world) return;
    game::FarmState const states[] = {game::FarmState::PLANTED, game::FarmState::GROWING, game::FarmState::DRY,
                                      game::FarmState::GROWN, game::FarmState::TILLED};
    for (int i = 0; i < kPlots; ++i) {
        std::uint64_t const key = (static_cast<std::uint64_t>(20 + i % 80) << 32) | static_cast<std::uint64_t>(20 + i / 80);
        view.world->farmTiles[key].state = states[i % 5];
    }
}

void BM_JobBoardPrices(benchmark::State& state) {
    benchsupport::ScratchDataHome home;
    game::GameView view{home.dir, nullptr};
    view.onResize(static_cast<float>(benchsupport::kWidth), static_cast<float>(benchsupport::kHeight));
    plantFarm(view);
    int water = 0;
    for (auto _ : state) {
        game::JobPrices const prices = game::jobPricesNow(view);
        water = prices.tiles[0];
        benchmark::DoNotOptimize(prices);
    }
    state.counters["water_plots"] = water;
    state.counters["objects"] = view.world ? static_cast<double>(view.world->objects.all().size()) : 0.0;
}
BENCHMARK(BM_JobBoardPrices)->Unit(benchmark::kMicrosecond);

void BM_JobBoardFrame(benchmark::State& state) {
    benchsupport::drawScreenFrames(
        state,
        [](game::GameView& view) {
            plantFarm(view);
            if (view.player) view.player->addItem(game::ItemType::COIN, 5000);
            view.jobBoard.jobs = {{game::JobType::AUTO_WOODCUT, game::RepeatMode::TIMES, 3, 1, true},
                                  {game::JobType::AUTO_FISH, game::RepeatMode::INFINITE, 1, 0, true}};
            return game::makeJobBoardState(view);
        },
        [](game::GameState& screen) { screen.onEnter(); });
}
BENCHMARK(BM_JobBoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace
