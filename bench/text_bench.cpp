// Text costs: a cached draw and a cached width must cost microseconds, far
// below the pango layout a miss pays.
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"

namespace {

std::string const kLine = "Weizen geerntet: 12 St\u00fcck \U0001F33E";

// One drawText of a text already in the cache (lookup, quad, flush share).
void BM_DrawTextCached(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::benchRenderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    gfx::Paint p;
    p.color = 0xffffffffu;
    p.textSize = 16;
    gfx::Canvas c(ren, 1280, 720);
    c.drawText(kLine, 20, 40, p);
    SDL_RenderFlush(ren);
    int n = 0;
    for (auto _ : state) {
        c.drawText(kLine, 20, 40, p);
        if (++n % 64 == 0) SDL_RenderFlush(ren);
    }
    SDL_RenderFlush(ren);
}
BENCHMARK(BM_DrawTextCached)->Unit(benchmark::kMicrosecond);

// A first draw: layout, rasterising and upload of a new text.
void BM_DrawTextMiss(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::benchRenderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    gfx::Paint p;
    p.textSize = 16;
    gfx::Canvas c(ren, 1280, 720);
    long i = 0;
    for (auto _ : state) c.drawText("Zeile " + std::to_string(i++), 20, 40, p);
    SDL_RenderFlush(ren);
}
BENCHMARK(BM_DrawTextMiss)->Unit(benchmark::kMicrosecond);

void BM_MeasureTextHit(benchmark::State& state) {
    if (!benchsupport::benchRenderer()) {
        state.SkipWithError("no renderer");
        return;
    }
    gfx::Paint p;
    p.textSize = 16;
    p.measureText(kLine);
    for (auto _ : state) benchmark::DoNotOptimize(p.measureText(kLine));
}
BENCHMARK(BM_MeasureTextHit)->Unit(benchmark::kMicrosecond);

void BM_MeasureTextMiss(benchmark::State& state) {
    if (!benchsupport::benchRenderer()) {
        state.SkipWithError("no renderer");
        return;
    }
    gfx::Paint p;
    p.textSize = 16;
    long i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(p.measureText("Breite " + std::to_string(i++)));
}
BENCHMARK(BM_MeasureTextMiss)->Unit(benchmark::kMicrosecond);

// Wrapping a 40-word paragraph whose widths are cached.
void BM_WrapTextCached(benchmark::State& state) {
    if (!benchsupport::benchRenderer()) {
        state.SkipWithError("no renderer");
        return;
    }
    gfx::Paint p;
    p.textSize = 14;
    std::string text;
    for (int i = 0; i < 40; ++i) text += (i ? " " : "") + std::string(i % 3 ? "Feld" : "Bew\u00e4sserung");
    gfx::wrapText(p, text, 300);
    for (auto _ : state) benchmark::DoNotOptimize(gfx::wrapText(p, text, 300));
}
BENCHMARK(BM_WrapTextCached)->Unit(benchmark::kMicrosecond);

}  // namespace
