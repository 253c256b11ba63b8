// The treasure chest screen and the repair panel at 1280 x 720 on the
// software renderer, drawn over nothing:
// - the chest at 1.3 s, flashing over the panel's width, with its lid shut;
// - the opened chest listing seven rows, its sparkles and the pulsing button,
//   one update and one draw a frame;
// - the repair panel of a windmill with its five price rows;
// and the roll of a whole chest's loot.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "core/rng.h"
#include "game/states/states.h"
#include "game/treasure.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "screen_frames.h"

namespace {

// A seed from which the shared generator opens a whole chest of `rows` rows.
std::uint32_t wholeChestSeed(std::size_t rows) {
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        if (r.nextFloat() < 0.2f) continue;
        if (game::rollTreasureLoot(r).entries.size() == rows) return s;
    }
}

// Frames of the screen make() opens with the shared generator at a whole
// chest's seed, after `before` seconds of its clock; each frame advances it
// by `step` (0: the picture stands still).
void drawFrames(benchmark::State& state, std::unique_ptr<game::GameState> (*make)(game::GameView&), float before,
                float step) {
    benchsupport::drawScreenFrames(
        state, make,
        [before](game::GameState& screen) {
            core::rng().engine().seed(wholeChestSeed(7));
            screen.onEnter();
            if (before > 0) screen.update(before);
        },
        [step](game::GameState& screen) {
            if (step > 0) screen.update(step);
        });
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
                view.world->objects.add(game::ObjectType::WINDMILL, view.player->tileX + 3, view.player->tileY);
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
