// The treasure chest screen and the repair panel at 1280 x 720 on the
// software renderer, drawn over nothing:
// - the chest at 1.3 s, flashing over the panel's width, with its lid shut;
// - the opened chest listing seven rows, its sparkles and the pulsing button,
//   one update and one draw a frame;
// - the repair panel of a windmill with its five price rows;
// and the roll of a whole chest's loot.
#include <cstdint>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "core/rng.h"
#include "game/states/states.h"
#include "game/treasure.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "scratch_data_home.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

// A seed from which the shared generator opens a whole chest of `rows` rows.
std::uint32_t wholeChestSeed(std::size_t rows) {
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        if (r.nextFloat() < 0.2f) continue;
        if (game::rollTreasureLoot(r).entries.size() == rows) return s;
    }
}

// Frames of the screen make() opens, after `before` seconds of its clock;
// each frame advances it by `step` (0: the picture stands still).
void drawFrames(benchmark::State& state, std::unique_ptr<game::GameState> (*make)(game::GameView&), float before,
                float step) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    benchsupport::ScratchDataHome home;
    game::GameView view{home.dir, nullptr};
    view.onResize(static_cast<float>(kW), static_cast<float>(kH));
    core::rng().engine().seed(wholeChestSeed(7));
    std::unique_ptr<game::GameState> screen = make(view);
    screen->onEnter();
    if (before > 0) screen->update(before);
    gfx::Paint paint;
    auto frame = [&] {
        if (step > 0) screen->update(step);
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, kW, kH);
            screen->draw(canvas, paint);
        }
        SDL_RenderFlush(ren);
    };
    frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = gfx::drawCalls();
}

std::unique_ptr<game::GameState> treasure(game::GameView& view) { return game::makeTreasureOpenState(view, 0); }

void BM_TreasureFlashFrame(benchmark::State& state) { drawFrames(state, treasure, 1.3f, 0.0f); }
BENCHMARK(BM_TreasureFlashFrame)->Unit(benchmark::kMillisecond);

void BM_TreasureListFrame(benchmark::State& state) { drawFrames(state, treasure, 2.6f, 1.0f / 60.0f); }
BENCHMARK(BM_TreasureListFrame)->Unit(benchmark::kMillisecond);

void BM_RepairPanelFrame(benchmark::State& state) {
    drawFrames(
        state,
        [](game::GameView& view) {
            game::WorldObject* mill =
                view.world->addObject(game::ObjectType::WINDMILL, view.player->tileX + 3, view.player->tileY);
            mill->buildingHealth = 0;
            return game::makeRepairState(view, mill);
        },
        0.0f, 0.0f);
}
BENCHMARK(BM_RepairPanelFrame)->Unit(benchmark::kMillisecond);

void BM_TreasureLootRoll(benchmark::State& state) {
    core::Rng rng(7);
    for (auto _ : state) benchmark::DoNotOptimize(game::rollTreasureLoot(rng));
}
BENCHMARK(BM_TreasureLootRoll)->Unit(benchmark::kMicrosecond);

}  // namespace
