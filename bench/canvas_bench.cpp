// Canvas costs on the software renderer at 1280x720: the primitives a busy
// frame is made of, and the night layer with light holes.
#include <cstdint>
#include <random>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "gfx/canvas.h"
#include "gfx/light_map.h"

namespace {

constexpr int kW = 1280;
constexpr int kH = 720;

struct Shape {
    float x, y, w, h;
    std::uint32_t colour;
};

std::vector<Shape> shapes(int n, float minSize, float maxSize, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> px(0, kW), py(0, kH), size(minSize, maxSize);
    std::uniform_int_distribution<std::uint32_t> colour(0, 0xffffff);
    std::vector<Shape> out;
    for (int i = 0; i < n; ++i) {
        float s = size(gen);
        out.push_back({px(gen), py(gen), s, s * 0.75f, 0xff000000u | colour(gen)});
    }
    return out;
}

void drawRects(gfx::Canvas& c, gfx::Paint& p, std::vector<Shape> const& rects) {
    for (auto const& r : rects) {
        p.color = r.colour;
        c.drawRect(r.x, r.y, r.x + r.w, r.y + r.h, p);
    }
}

void drawDiscs(gfx::Canvas& c, gfx::Paint& p, std::vector<Shape> const& discs) {
    for (auto const& d : discs) {
        p.color = d.colour;
        c.drawCircle(d.x, d.y, d.w, p);
    }
}

void drawGlows(gfx::Canvas& c, std::vector<Shape> const& glows) {
    for (auto const& g : glows) c.drawRadialGlow(g.x, g.y, g.w, (g.colour & 0x00ffffffu) | 0x80000000u);
}

template <class Fn>
void runFrames(benchmark::State& state, Fn const& draw) {
    SDL_Renderer* ren = benchsupport::rendererOrSkip(state);
    if (!ren) return;
    gfx::Paint paint;
    for (auto _ : state) {
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            draw(canvas, paint);
        }
        SDL_RenderFlush(ren);  // the queued draw calls run here
    }
    state.counters["draw_calls"] = gfx::drawCalls();
    state.counters["textures"] = gfx::cachedTextures();
}

// The reference frame: 10 000 axis-aligned rectangles, 500 discs and
// 200 glows.
void BM_CanvasFrameRectsDiscsGlows(benchmark::State& state) {
    auto rects = shapes(10000, 4, 40, 1);
    auto discs = shapes(500, 2, 20, 2);
    auto glows = shapes(200, 10, 80, 3);
    runFrames(state, [&](gfx::Canvas& c, gfx::Paint& p) {
        drawRects(c, p, rects);
        drawDiscs(c, p, discs);
        drawGlows(c, glows);
    });
}
BENCHMARK(BM_CanvasFrameRectsDiscsGlows)->Unit(benchmark::kMillisecond);

void BM_Canvas10000Rects(benchmark::State& state) {
    auto rects = shapes(10000, 4, 40, 1);
    runFrames(state, [&](gfx::Canvas& c, gfx::Paint& p) { drawRects(c, p, rects); });
}
BENCHMARK(BM_Canvas10000Rects)->Unit(benchmark::kMillisecond);

void BM_Canvas500Discs(benchmark::State& state) {
    auto discs = shapes(500, 2, 20, 2);
    runFrames(state, [&](gfx::Canvas& c, gfx::Paint& p) { drawDiscs(c, p, discs); });
}
BENCHMARK(BM_Canvas500Discs)->Unit(benchmark::kMillisecond);

void BM_Canvas200Glows(benchmark::State& state) {
    auto glows = shapes(200, 10, 80, 3);
    runFrames(state, [&](gfx::Canvas& c, gfx::Paint&) { drawGlows(c, glows); });
}
BENCHMARK(BM_Canvas200Glows)->Unit(benchmark::kMillisecond);

// 1000 small rectangles under a rotation: the rotated-quad path.
void BM_Canvas1000RotatedRects(benchmark::State& state) {
    auto rects = shapes(1000, 4, 40, 4);
    runFrames(state, [&](gfx::Canvas& c, gfx::Paint& p) {
        c.save();
        c.rotate(20, kW / 2.0f, kH / 2.0f);
        drawRects(c, p, rects);
        c.restore();
    });
}
BENCHMARK(BM_Canvas1000RotatedRects)->Unit(benchmark::kMillisecond);

// The night overlay: a full-size layer, darkness, 30 light holes, composite.
// The software renderer lacks the blend modes, so this is the other way.
void BM_CanvasNightLayer30Holes(benchmark::State& state) {
    auto lights = shapes(30, 40, 160, 5);
    runFrames(state, [&](gfx::Canvas& c, gfx::Paint&) {
        int d = c.saveLayer(0, 0, kW, kH, nullptr);
        c.drawColor(0xc0000020u);
        for (auto const& l : lights) c.punchRadialHole(l.x, l.y, l.w, 0.9f);
        c.restoreToCount(d);
    });
}
BENCHMARK(BM_CanvasNightLayer30Holes)->Unit(benchmark::kMillisecond);

// The same darkness and holes in a light map of a quarter of the width and height (as the play screen builds its night),
// laid over the frame; then the map's parts: building it (darkness and
// holes) and laying an unholed one over the frame.
void BM_LightMapNight30Holes(benchmark::State& state) {
    auto lights = shapes(30, 40, 160, 5);
    gfx::LightMap map;
    runFrames(state, [&](gfx::Canvas& c, gfx::Paint&) {
        map.begin(kW, kH, 4, 0xc0000020u);
        for (auto const& l : lights) map.cutHole(l.x, l.y, l.w, 0.9f);
        map.draw(c);
    });
}
BENCHMARK(BM_LightMapNight30Holes)->Unit(benchmark::kMillisecond);

void BM_LightMapBuild30Holes(benchmark::State& state) {
    auto lights = shapes(30, 40, 160, 5);
    gfx::LightMap map;
    for (auto _ : state) {
        map.begin(kW, kH, 4, 0xc0000020u);
        for (auto const& l : lights) map.cutHole(l.x, l.y, l.w, 0.9f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LightMapBuild30Holes)->Unit(benchmark::kMillisecond);

void BM_LightMapLaidOver(benchmark::State& state) {
    gfx::LightMap map;
    map.begin(kW, kH, 4, 0xc0000020u);
    runFrames(state, [&](gfx::Canvas& c, gfx::Paint&) { map.draw(c); });
}
BENCHMARK(BM_LightMapLaidOver)->Unit(benchmark::kMillisecond);

}  // namespace
