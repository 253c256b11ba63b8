// Panel screens at 1280 x 720 on the software renderer, each drawn over
// nothing (the screens below are not part of the figure):
// - a screen whose panel is still to come (the quest log's), which dims the
//   whole view;
// - the language list in the shared panel frame, whose dim and shadow lie
//   only round its opaque body;
// - the backpack with every item type held (the scenes' gift: 5 of each and
//   5000 coins): the widget tree laid out, the list rebuilt and sorted by
//   name, the grid drawing the cells inside its clip;
// - what SDL itself needs for the full-view dim: one blended fill.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "screen_frames.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

void drawFrames(benchmark::State& state, std::unique_ptr<game::GameState> (*make)(game::GameView&)) {
    benchsupport::drawScreenFrames(state, make);
}

void BM_PanelLeastScreenFrame(benchmark::State& state) {
    drawFrames(state, [](game::GameView& view) { return game::makeQuestLogState(view); });
}
BENCHMARK(BM_PanelLeastScreenFrame)->Unit(benchmark::kMillisecond);

void BM_PanelLanguageListFrame(benchmark::State& state) {
    drawFrames(state, [](game::GameView& view) { return game::makeLanguageState(view); });
}
BENCHMARK(BM_PanelLanguageListFrame)->Unit(benchmark::kMillisecond);

void BM_InventoryFrameEveryItem(benchmark::State& state) {
    drawFrames(state, [](game::GameView& view) {
        view.player->addItem(game::ItemType::COIN, 5000);
        for (int t = 1; t < game::kItemCount; ++t) view.player->addItem(static_cast<game::ItemType>(t), 5);
        return game::makeInventoryState(view);
    });
}
BENCHMARK(BM_InventoryFrameEveryItem)->Unit(benchmark::kMillisecond);

void BM_PanelFullViewDimFloor(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    SDL_Rect const all{0, 0, kW, kH};
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 0xb4);
        SDL_RenderFillRect(ren, &all);
        SDL_RenderFlush(ren);
    }
}
BENCHMARK(BM_PanelFullViewDimFloor)->Unit(benchmark::kMillisecond);

}  // namespace
