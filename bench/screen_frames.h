// Frames of one screen drawn alone over the bench window, as the panel
// benchmarks measure them: one frame first, then one per iteration, and the
// draw calls of the last.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/view/game_state.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace benchsupport {

inline void drawScreenFrames(benchmark::State& state, SDL_Renderer* ren, game::GameState& screen) {
    gfx::Paint paint;
    auto frame = [&] {
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, kWidth, kHeight);
            screen.draw(canvas, paint);
        }
        SDL_RenderFlush(ren);
    };
    frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = gfx::drawCalls();
}

}  // namespace benchsupport
