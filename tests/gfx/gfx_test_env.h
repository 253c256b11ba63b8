// A window, renderer and started drawing module for drawing tests. Under the
// dummy video driver SDL gives the software renderer; under Xvfb (x11) the
// OpenGL one. `fallback` makes the module draw as on a renderer without the
// custom blend modes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/texture_cache.h"

namespace gfxtest {

class Env {
public:
    explicit Env(bool fallback = false, int w = 320, int h = 240) {
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        gfx::detail::forceBlendFallback(fallback);
        if (renderer) gfx::init(renderer, 1.0);
        else ADD_FAILURE() << "no window or renderer: " << SDL_GetError();
    }
    ~Env() {
        gfx::shutdown();
        gfx::detail::forceBlendFallback(false);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    Env(Env const&) = delete;
    Env& operator=(Env const&) = delete;

    // "software", "opengl", ...
    std::string rendererName() const {
        SDL_RendererInfo info{};
        if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "";
        return info.name;
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

inline std::uint32_t at(std::vector<std::uint32_t> const& px, int w, int x, int y) {
    return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
}

// Largest channel difference between two ARGB words.
inline int channelDiff(std::uint32_t p, std::uint32_t q) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int d = static_cast<int>((p >> shift) & 255u) - static_cast<int>((q >> shift) & 255u);
        worst = std::max(worst, d < 0 ? -d : d);
    }
    return worst;
}

// `src` (with its alpha) blended over the opaque `dst`, as the software
// renderer blends, give or take one step per channel.
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    int const a = static_cast<int>(src >> 24);
    std::uint32_t out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        int const s = static_cast<int>((src >> shift) & 255u);
        int const d = static_cast<int>((dst >> shift) & 255u);
        out |= static_cast<std::uint32_t>(d + (s - d) * a / 255) << shift;
    }
    return out;
}

// Where test pictures are also kept for a look, when the variable is set.
inline void keepPicture(gfx::Bitmap const& bm, std::string const& name) {
    if (char const* dir = std::getenv("TARROWBY_TEST_PICTURES")) bm.writePng(std::string(dir) + "/" + name);
}

}  // namespace gfxtest
