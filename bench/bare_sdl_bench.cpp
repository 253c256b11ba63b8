// What SDL's software renderer itself needs at 1280x720 for the pixels of
// the frames whose goals lie near it, with no canvas in between: the night's
// darkness over the whole view (one blended fill, or one blended copy of a
// view-sized picture), and the glows of the ten coils of the fence and wall
// benchmark (each one blended copy of its picture at the coil's place; the
// rings, copied in cells that skip their clear middle, are left out).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/kinds/object_type.h"
#include "gfx/canvas.h"
#include "gfx/texture_cache.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;
constexpr float kTile = 45.0f;

template <class Fn>
void runFrames(benchmark::State& state, Fn const& draw) {
    SDL_Renderer* ren = benchsupport::rendererOrSkip(state);
    if (!ren) return;
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        draw(ren);
        SDL_RenderFlush(ren);
    }
}

void BM_BareSdlViewBlendedFill(benchmark::State& state) {
    runFrames(state, [](SDL_Renderer* ren) {
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(ren, 0x06, 0x0a, 0x1e, 0xc0);
        SDL_RenderFillRect(ren, nullptr);
    });
}
BENCHMARK(BM_BareSdlViewBlendedFill)->Unit(benchmark::kMillisecond);

void BM_BareSdlViewBlendedCopy(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::renderer();
    SDL_Texture* tex = ren ? SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH)
                           : nullptr;
    if (tex) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(kW) * kH, 0xc0060a1eu);
        SDL_UpdateTexture(tex, nullptr, px.data(), kW * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    runFrames(state, [&](SDL_Renderer* r) { SDL_RenderCopy(r, tex, nullptr, nullptr); });
    if (tex) SDL_DestroyTexture(tex);
}
BENCHMARK(BM_BareSdlViewBlendedCopy)->Unit(benchmark::kMillisecond);

// The ten coils where the fence benchmark stands them: tier by tier in
// turn, one a row, at the gaps its pieces leave.
void BM_BareSdlTenCoilGlows(benchmark::State& state) {
    using OT = game::ObjectType;
    struct Glow {
        SDL_Texture* texture;
        SDL_Rect at;
    };
    std::vector<Glow> glows;
    if (benchsupport::renderer()) {
        OT const tiers[] = {OT::TESLA_COIL, OT::TESLA_COIL_2, OT::TESLA_COIL_3};
        for (int i = 0; i < 10; ++i) {
            int const y = 1 + i;
            int x = 1;
            while ((x + 3 * y) % 13 != 0) ++x;
            x += 13 * (i % 2);
            float const r = game::teslaSpec(tiers[i % 3]).rangeTiles * kTile;
            float const cx = static_cast<float>(x) * kTile + 0.5f * kTile, cy = static_cast<float>(y) * kTile;
            gfx::Cached const* glow = gfx::detail::tintedGlow(static_cast<int>(std::lround(r)), 0x1a78c8ffu);
            if (!glow || !glow->texture) continue;
            SDL_SetTextureBlendMode(glow->texture, SDL_BLENDMODE_BLEND);
            glows.push_back({glow->texture, SDL_Rect{static_cast<int>(std::round(cx - r)),
                                                     static_cast<int>(std::round(cy - r)), glow->width, glow->height}});
        }
    }
    runFrames(state, [&](SDL_Renderer* ren) {
        for (Glow const& g : glows) SDL_RenderCopy(ren, g.texture, nullptr, &g.at);
    });
    state.counters["coils"] = static_cast<double>(glows.size());
}
BENCHMARK(BM_BareSdlTenCoilGlows)->Unit(benchmark::kMillisecond);

}  // namespace
