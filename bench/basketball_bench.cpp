// The basketball machine at 1280 x 720 on the software renderer, drawn over
// nothing: one frame of aiming (the court with its bricks, the hoop, the
// bobbing ball and the net), one update and one draw a frame.
#include <memory>

#include <benchmark/benchmark.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/input.h"
#include "screen_frames.h"

namespace {

void BM_BasketballAimFrame(benchmark::State& state) {
    int frames = 0;
    benchsupport::drawScreenFrames(
        state,
        [](game::GameView& view) {
            view.player->addItem(game::ItemType::COIN, 1000);
            return game::makeBasketballState(view);
        },
        [](game::GameState& screen) {
            core::rng().engine().seed(7);
            screen.onEnter();
        },
        [&frames](game::GameState& screen) {
            // The first frame lays out the stake row; the second takes 10 G.
            if (++frames == 2) screen.onTouch(input::MotionEvent(input::kActionDown, 200.0f, 510.0f));
            screen.update(1.0f / 60.0f);
        });
}
BENCHMARK(BM_BasketballAimFrame)->Unit(benchmark::kMillisecond);

}  // namespace
