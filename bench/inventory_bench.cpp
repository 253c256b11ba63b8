// Beside the backpack's frame (in panel_bench.cpp), what bare SDL needs for
// that frame's fills alone at 1280 x 720: the veil round the panel, the
// panel body and, for each of the 140 cells in view, its fill, its four
// border bands and its count strip. And the call-home state the backpack
// derives every frame, which walks the object list for the own teleporter.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/game_model.h"
#include "game/teleporters.h"
#include "game/world/world.h"
#include "scratch_data_home.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

void BM_InventoryFillsFloor(benchmark::State& state) {
    SDL_Renderer* ren = benchsupport::rendererOrSkip(state);
    if (!ren) return;
    auto fill = [ren](float l, float t, float r, float b, Uint8 alpha, SDL_BlendMode mode) {
        SDL_SetRenderDrawBlendMode(ren, mode);
        SDL_SetRenderDrawColor(ren, 40, 35, 60, alpha);
        SDL_FRect const rect{l, t, r - l, b - t};
        SDL_RenderFillRectF(ren, &rect);
    };
    // The layout at 1280 x 720: the panel at (51.2, 36) 1177.6 x 648, cells
    // of 53.76 every 57.6 from (65.92, 314.32), borders 2.304 wide.
    float const px = 51.2f, py = 36.0f, pw = 1177.6f, ph = 648.0f, c = 53.76f, h = 1.152f;
    for (auto _ : state) {
        fill(0, 0, kW, py, 200, SDL_BLENDMODE_BLEND);
        fill(0, py + ph, kW, kH, 200, SDL_BLENDMODE_BLEND);
        fill(0, py, px, py + ph, 200, SDL_BLENDMODE_BLEND);
        fill(px + pw, py, kW, py + ph, 200, SDL_BLENDMODE_BLEND);
        fill(px, py, px + pw, py + ph, 255, SDL_BLENDMODE_NONE);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 20; ++col) {
                float const x = 65.92f + 57.6f * static_cast<float>(col);
                float const y = 314.32f + 57.6f * static_cast<float>(row);
                fill(x, y, x + c, y + c, 255, SDL_BLENDMODE_BLEND);
                fill(x - h, y - h, x + c + h, y + h, 255, SDL_BLENDMODE_BLEND);
                fill(x - h, y + c - h, x + c + h, y + c + h, 255, SDL_BLENDMODE_BLEND);
                fill(x - h, y + h, x + h, y + c - h, 255, SDL_BLENDMODE_BLEND);
                fill(x + c - h, y + h, x + c + h, y + c - h, 255, SDL_BLENDMODE_BLEND);
                fill(x, y + 0.7f * c, x + c, y + c, 180, SDL_BLENDMODE_BLEND);
            }
        }
        SDL_RenderFlush(ren);
    }
}
BENCHMARK(BM_InventoryFillsFloor)->Unit(benchmark::kMillisecond);

// A new game's generated 240 x 240 world with the own teleporter placed
// last, so the walk passes every object.
void BM_CallHomeStateGeneratedWorld(benchmark::State& state) {
    benchsupport::ScratchDataHome home;
    game::GameModel model(home.dir);
    model.resetWorld();
    game::World& world = *model.world;
    world.objects.add(game::ObjectType::TELEPORTER, world.width / 2 + 20, world.height / 2 + 20);
    for (auto _ : state) benchmark::DoNotOptimize(game::hearthState(model));
    state.counters["objects"] = static_cast<double>(world.objects.all().size());
}
BENCHMARK(BM_CallHomeStateGeneratedWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
