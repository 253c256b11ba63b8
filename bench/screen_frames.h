// Frames of one screen at 1280 x 720 on the software renderer, drawn over
// nothing: the loop the panel benchmarks share.
#pragma once

#include <functional>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/view/game_state.h"
#include "game/view/game_view.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "scratch_data_home.h"

namespace benchsupport {

// Draws the screen make() returns once, then once per iteration; prepare
// runs on it first, and step before each frame's draw (both may be empty).
inline void drawScreenFrames(benchmark::State& state,
                             std::function<std::unique_ptr<game::GameState>(game::GameView&)> const& make,
                             std::function<void(game::GameState&)> const& prepare = {},
                             std::function<void(game::GameState&)> const& step = {}) {
    SDL_Renderer* ren = renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    ScratchDataHome home;
    game::GameView view{home.dir, nullptr};
    view.onResize(static_cast<float>(kWidth), static_cast<float>(kHeight));
    std::unique_ptr<game::GameState> screen = make(view);
    if (prepare) prepare(*screen);
    gfx::Paint paint;
    auto frame = [&] {
        if (step) step(*screen);
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, kWidth, kHeight);
            screen->draw(canvas, paint);
        }
        SDL_RenderFlush(ren);
    };
    frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = gfx::drawCalls();
}

}  // namespace benchsupport
