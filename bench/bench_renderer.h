// The one hidden 1280x720 window with a software renderer that every drawing
// benchmark of the run shares, with the drawing module started on it.
#pragma once

#include <cstdlib>

#include <SDL.h>

#include "gfx/canvas.h"

namespace benchsupport {

inline constexpr int kFrameWidth = 1280;
inline constexpr int kFrameHeight = 720;

// Null when no renderer could be made.
inline SDL_Renderer* benchRenderer() {
    static SDL_Renderer* ren = [] {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* win = SDL_CreateWindow("bench", 0, 0, kFrameWidth, kFrameHeight, SDL_WINDOW_HIDDEN);
        SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (r) gfx::init(r, 1.0);
        return gfx::renderer();
    }();
    return ren;
}

}  // namespace benchsupport
