// The one hidden 1280x720 window with a software renderer and the drawing
// module started, shared by every drawing benchmark of the run.
#pragma once

#include <cstdlib>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "gfx/canvas.h"

namespace benchsupport {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

// Null when no renderer could be made.
inline SDL_Renderer* renderer() {
    static SDL_Renderer* ren = [] {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* win = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (r && !gfx::renderer()) gfx::init(r, 1.0);
        return gfx::renderer();
    }();
    return ren;
}

// The renderer, or null with the benchmark marked as skipped.
inline SDL_Renderer* rendererOrSkip(benchmark::State& state) {
    SDL_Renderer* ren = renderer();
    if (!ren) state.SkipWithError("no renderer");
    return ren;
}

}  // namespace benchsupport
