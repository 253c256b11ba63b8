// One frame of the world's draw pass on the software renderer at 1280x720:
// the start view of a new 240 x 240 game and a view of the village on the
// lake (tile 45); the start view again in a frame after one tile changed
// (one ground picture redrawn) and after every ground colour changed (all
// redrawn, as at a step of the snow or the season's tint); and the ground
// drawn tile by tile for comparison. The wind blows at 0.4, so crowns,
// bushes and stalks are drawn turned; the start view once more in still
// air shows what that costs. Also a view full of enclosure pieces: 300 fence
// and wall pieces of every kind and 10 tesla coils, two striking, and the
// same pieces alone.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/view/world_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;
constexpr int kTile = 45;

enum class View { Start, Village };
enum class Ground { Cached, OneTile, Recoloured, TileByTile };

std::unique_ptr<game::World> newWorld(View view, float wind, game::WorldSight& sight) {
    auto world = std::make_unique<game::World>(240, 240, kTile);
    float const tile = static_cast<float>(kTile);
    if (view == View::Start)
        sight.camera.centerOn(*world, 13.0f * tile, 8.0f * tile, kW, kH);  // the new player's tile
    else
        sight.camera.centerOn(*world, 124.0f * tile, 122.0f * tile, kW, kH);
    world->weather.wind.strength = wind;
    return world;
}

void runFrames(benchmark::State& state, View view, Ground ground, float wind = 0.4f) {
    game::WorldSight sight;
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    std::unique_ptr<game::World> world = newWorld(view, wind, sight);
    gfx::Paint paint;
    int calls = 0;
    bool flip = false;
    for (auto _ : state) {
        sight.waveClock += 0.016f;  // the waves move
        flip = !flip;
        if (ground == Ground::OneTile) world->ground.setTile(20, 12, flip ? game::TileType::Tilled : game::TileType::Grass);
        if (ground == Ground::Recoloured) world->weather.snow.cover = flip ? 0.06f : 0.0f;
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            if (ground == Ground::TileByTile) {
                game::TileRange const r = game::visibleTiles(*world, sight.camera, kW, kH);
                drawTilesDirect(*world, sight, canvas, paint, r.x0, r.y0, r.x1, r.y1);
            } else {
                drawWorld(*world, sight, canvas, paint);
            }
        }
        SDL_RenderFlush(ren);  // the queued draw calls run here
        calls = gfx::drawCalls();
    }
    state.counters["draw_calls"] = calls;
    state.counters["objects"] = static_cast<double>(game::lastDrawList().size());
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

// 300 pieces over the rows of the view, every kind and variant in turn,
// gates open and shut, and (with coils) 10 charged coils between them, two
// striking.
std::unique_ptr<game::World> enclosureWorld(bool coils) {
    using OT = game::ObjectType;
    auto world = std::make_unique<game::World>(40, 24, kTile, game::World::BareGround{});
    OT const kinds[] = {OT::FENCE,     OT::FENCE_CORNER,     OT::GATE,       OT::WALL_IRON,        OT::WALL_IRON_CORNER,
                        OT::WALL_BRICK, OT::WALL_BRICK_CORNER, OT::WALL_GATE};
    int placed = 0;
    for (int y = 1; y < 16 && placed < 300; ++y) {
        for (int x = 1; x < 28 && placed < 300; ++x) {
            if ((x + 3 * y) % 13 == 0) continue;  // room for the coils
            OT const kind = kinds[placed % 8];
            auto o = std::make_unique<game::WorldObject>(kind, x, y);
            o->fenceDir = (placed / 8) % 4;
            game::WorldObject* piece = world->objects.add(std::move(o));
            if ((kind == OT::GATE || kind == OT::WALL_GATE) && (placed / 8) % 2 == 1) world->objects.setGateOpen(*piece, true);
            ++placed;
        }
    }
    OT const tiers[] = {OT::TESLA_COIL, OT::TESLA_COIL_2, OT::TESLA_COIL_3};
    for (int i = 0; i < (coils ? 10 : 0); ++i) {
        int const y = 1 + i;
        int x = 1;
        while ((x + 3 * y) % 13 != 0) ++x;
        auto coil = std::make_unique<game::WorldObject>(tiers[i % 3], x + 13 * (i % 2), y);
        coil->teslaCharge = 0.1f * static_cast<float>(i);
        if (i < 2) {
            coil->teslaFlash = 0.8f;
            coil->boltDx = 3.5f * kTile;
            coil->boltDy = 2.0f * kTile;
        }
        world->objects.add(std::move(coil));
    }
    return world;
}

void runEnclosure(benchmark::State& state, bool coils) {
    game::WorldSight sight;
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    std::unique_ptr<game::World> world = enclosureWorld(coils);
    gfx::Paint paint;
    int calls = 0;
    for (auto _ : state) {
        for (auto const& o : world->objects.all()) o->animClock += 0.016f;  // the sparks turn
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            drawWorld(*world, sight, canvas, paint);
        }
        SDL_RenderFlush(ren);
        calls = gfx::drawCalls();
    }
    state.counters["draw_calls"] = calls;
    state.counters["objects"] = static_cast<double>(game::lastDrawList().size());
}

void BM_WorldDrawFencesWallsAndCoils(benchmark::State& state) { runEnclosure(state, true); }
BENCHMARK(BM_WorldDrawFencesWallsAndCoils)->Unit(benchmark::kMillisecond);

void BM_WorldDrawFencesAndWalls(benchmark::State& state) { runEnclosure(state, false); }
BENCHMARK(BM_WorldDrawFencesAndWalls)->Unit(benchmark::kMillisecond);

}  // namespace
