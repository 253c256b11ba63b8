// One frame of the world's draw pass on the software renderer at 1280x720:
// the start view of a new 240 x 240 game and a view of the village on the
// lake (tile 45); the start view again in a frame after one tile changed
// (one ground picture redrawn) and after every ground colour changed (all
// redrawn, as at a step of the snow or the season's tint); and the ground
// drawn tile by tile for comparison. The wind blows at 0.4, so crowns,
// bushes and stalks are drawn turned; the start view once more in still
// air shows what that costs.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/view/world_draw.h"
#include "game/world/world.h"
#include "gfx/canvas.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;
constexpr int kTile = 45;

enum class View { Start, Village };
enum class Ground { Cached, OneTile, Recoloured, TileByTile };

std::unique_ptr<game::World> newWorld(View view, float wind) {
    auto world = std::make_unique<game::World>(240, 240, kTile);
    float const tile = static_cast<float>(kTile);
    if (view == View::Start)
        world->centerCameraOn(13.0f * tile, 8.0f * tile, kW, kH);  // the new player's tile
    else
        world->centerCameraOn(124.0f * tile, 122.0f * tile, kW, kH);
    world->wind.strength = wind;
    return world;
}

void runFrames(benchmark::State& state, View view, Ground ground, float wind = 0.4f) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    std::unique_ptr<game::World> world = newWorld(view, wind);
    gfx::Paint paint;
    int calls = 0;
    bool flip = false;
    for (auto _ : state) {
        world->animClock += 0.016f;  // the waves move
        flip = !flip;
        if (ground == Ground::OneTile) world->setTile(20, 12, flip ? game::TileType::Tilled : game::TileType::Grass);
        if (ground == Ground::Recoloured) world->snow.cover = flip ? 0.06f : 0.0f;
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            if (ground == Ground::TileByTile) {
                game::TileRange const r = game::visibleTiles(*world, kW, kH);
                drawTilesDirect(*world, canvas, paint, r.x0, r.y0, r.x1, r.y1);
            } else {
                drawWorld(*world, canvas, paint);
            }
        }
        SDL_RenderFlush(ren);  // the queued draw calls run here
        calls = gfx::drawCalls();
    }
    state.counters["draw_calls"] = calls;
    state.counters["objects"] = static_cast<double>(world->drawList.size());
}

void BM_WorldDrawStartView(benchmark::State& state) { runFrames(state, View::Start, Ground::Cached); }
BENCHMARK(BM_WorldDrawStartView)->Unit(benchmark::kMillisecond);

void BM_WorldDrawStartViewStillAir(benchmark::State& state) { runFrames(state, View::Start, Ground::Cached, 0.0f); }
BENCHMARK(BM_WorldDrawStartViewStillAir)->Unit(benchmark::kMillisecond);

void BM_WorldDrawVillageView(benchmark::State& state) { runFrames(state, View::Village, Ground::Cached); }
BENCHMARK(BM_WorldDrawVillageView)->Unit(benchmark::kMillisecond);

void BM_WorldDrawStartViewOneTileChanged(benchmark::State& state) { runFrames(state, View::Start, Ground::OneTile); }
BENCHMARK(BM_WorldDrawStartViewOneTileChanged)->Unit(benchmark::kMillisecond);

void BM_WorldDrawStartViewRecoloured(benchmark::State& state) { runFrames(state, View::Start, Ground::Recoloured); }
BENCHMARK(BM_WorldDrawStartViewRecoloured)->Unit(benchmark::kMillisecond);

void BM_WorldGroundTileByTile(benchmark::State& state) { runFrames(state, View::Start, Ground::TileByTile); }
BENCHMARK(BM_WorldGroundTileByTile)->Unit(benchmark::kMillisecond);

}  // namespace
