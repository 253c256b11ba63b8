// Debris chips on the software renderer at 1280x720: 200 live chips from
// ten bursts around the view's middle (tile 45), some of them fading, drawn
// as turned rectangles; the goal is at most 1 ms. Also the per-frame pass
// over the same 200 (update and compaction).
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "core/rng.h"
#include "game/view/particle_draw.h"
#include "game/world/particle.h"
#include "gfx/canvas.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;
constexpr float kTile = 45.0f;

// Ten bursts of twenty, a little into their flight, so that the chips have
// spread, turned, and the oldest have begun to fade.
std::vector<game::Particle> liveChips() {
    core::rng().engine().seed(48);
    std::vector<game::Particle> chips;
    for (int b = 0; b < 10; ++b) {
        float const x = 400.0f + 50.0f * static_cast<float>(b);
        game::Particle::burst(&chips, static_cast<game::ParticleKind>(b % 5), x, 360.0f, kTile, 20, b % 2 ? 1.0f : -1.0f);
        game::updateParticles(chips, 0.05f);
    }
    return chips;
}

void BM_Draw200Particles(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    std::vector<game::Particle> const chips = liveChips();
    gfx::Paint paint;
    int calls = 0;
    for (auto _ : state) {
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            for (game::Particle const& chip : chips) game::drawParticle(chip, canvas, paint, 0.0f, 0.0f);
        }
        SDL_RenderFlush(ren);  // the queued draw calls run here
        calls = gfx::drawCalls();
    }
    int fading = 0;
    for (game::Particle const& chip : chips) fading += chip.alpha() < 255;
    state.counters["chips"] = static_cast<double>(chips.size());
    state.counters["fading"] = fading;
    state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_Draw200Particles)->Unit(benchmark::kMillisecond);

void BM_Update200Particles(benchmark::State& state) {
    std::vector<game::Particle> const start = liveChips();
    std::vector<game::Particle> chips;
    chips.reserve(start.size());
    for (auto _ : state) {
        state.PauseTiming();
        chips.assign(start.begin(), start.end());
        state.ResumeTiming();
        game::updateParticles(chips, 1.0f / 60.0f);
        benchmark::DoNotOptimize(chips.data());
    }
}
BENCHMARK(BM_Update200Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
