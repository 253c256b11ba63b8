// The frame loop of the screen benchmarks: one frame drawn before timing,
// then one per iteration, each flushed to the renderer; the draw calls of the
// last frame are reported.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "game/view/game_state.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace benchsupport {

inline void drawScreenFrames(benchmark::State& state, SDL_Renderer* ren, game::GameState& screen, int w, int h) {
    gfx::Paint paint;
    auto frame = [&] {
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, static_cast<float>(w), static_cast<float>(h));
            screen.draw(canvas, paint);
        }
        SDL_RenderFlush(ren);
    };
    frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = gfx::drawCalls();
}

}  // namespace benchsupport
