// Drawing set-up for widget tests: a hidden window with the renderer SDL
// picks under the dummy video driver (the software one), the drawing module
// started on it, and a bitmap to draw a widget into and read back.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace guitest {

class Env {
public:
    Env() {
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("gui test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (renderer) gfx::init(renderer, 1.0);
    }
    ~Env() {
        gfx::shutdown();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    Env(Env const&) = delete;
    Env& operator=(Env const&) = delete;

    bool ready() const { return renderer != nullptr; }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// A drawn picture: premultiplied ARGB words, rows top to bottom.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> px;
    std::unique_ptr<gfx::Bitmap> bitmap;

    std::uint32_t at(int x, int y) const {
        return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    }
    // Pixels in the box [x0, x1) x [y0, y1) that are within tol of colour.
    int count(int x0, int y0, int x1, int y1, std::uint32_t colour, int tol = 8) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (near(at(x, y), colour, tol)) ++n;
        return n;
    }
    static bool near(std::uint32_t p, std::uint32_t q, int tol = 8) {
        for (int shift = 0; shift < 32; shift += 8) {
            int d = static_cast<int>((p >> shift) & 255u) - static_cast<int>((q >> shift) & 255u);
            if (d > tol || d < -tol) return false;
        }
        return true;
    }
};

// Draws into a fresh w x h bitmap over an opaque background and reads it
// back. With TARROWBY_TEST_PICTURES set the picture is also kept there.
inline Picture draw(int w, int h, std::function<void(gfx::Canvas&, gfx::Paint&)> const& fn,
                    std::uint32_t background = 0xff000000u, std::string const& keepAs = "") {
    Picture pic;
    pic.w = w;
    pic.h = h;
    pic.bitmap.reset(gfx::Bitmap::create(w, h));
    if (!pic.bitmap) return pic;
    {
        gfx::Canvas canvas = pic.bitmap->beginDraw();
        canvas.drawColor(background);
        gfx::Paint paint;
        fn(canvas, paint);
    }
    pic.px = pic.bitmap->readPixels();
    if (!keepAs.empty()) {
        if (char const* dir = std::getenv("TARROWBY_TEST_PICTURES")) pic.bitmap->writePng(std::string(dir) + "/" + keepAs);
    }
    return pic;
}

}  // namespace guitest
