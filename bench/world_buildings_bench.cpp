// One frame of the world's draw pass on the software renderer at 1280x720
// over a view holding 60 crafting stations, huts, chests and wells (five of
// each of the twelve kinds) on bare grass: all stations working, all idle,
// and the same grass without them. The clocks move every frame, as in play.
#include <memory>
#include <vector>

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

constexpr game::ObjectType kKinds[] = {
    game::ObjectType::WORKBENCH,  game::ObjectType::TEXTILE_BENCH, game::ObjectType::CARPENTER,
    game::ObjectType::JEWELRY_BENCH, game::ObjectType::ALCHEMY_BENCH, game::ObjectType::FURNACE,
    game::ObjectType::CAMPFIRE,   game::ObjectType::ROASTERY,      game::ObjectType::BLACKSMITH,
    game::ObjectType::HUT,        game::ObjectType::CHEST,         game::ObjectType::WELL,
};

enum class Stations { Busy, Idle, None };

void runFrames(benchmark::State& state, Stations stations) {
    game::WorldSight sight;
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    auto world = std::make_unique<game::World>(30, 18, kTile, game::World::BareGround{});
    world->weather.wind.strength = 0.0f;
    world->weather.wind.gust = 0.0f;
    // Twelve columns two tiles apart and five rows three apart, each row
    // with every kind once: all 60 lie inside the 28 x 16 tiles of the view.
    std::vector<game::WorldObject*> objects;
    if (stations != Stations::None)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 12; ++col)
                objects.push_back(world->objects.add(kKinds[(col + row) % 12], 1 + 2 * col, 2 + 3 * row));
    for (game::WorldObject* o : objects) o->stationBusy = stations == Stations::Busy && o->craftManager;
    sight.camera.x = 0.0f;
    sight.camera.y = 0.0f;

    gfx::Paint paint;
    int calls = 0;
    for (auto _ : state) {
        for (game::WorldObject* o : objects) o->animClock += 0.016f;
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            drawWorld(*world, sight, canvas, paint);
        }
        SDL_RenderFlush(ren);  // the queued draw calls run here
        calls = gfx::drawCalls();
    }
    state.counters["draw_calls"] = calls;
    state.counters["objects"] = static_cast<double>(game::lastDrawList().size());
}

void BM_WorldDrawSixtyStationsBusy(benchmark::State& state) { runFrames(state, Stations::Busy); }
BENCHMARK(BM_WorldDrawSixtyStationsBusy)->Unit(benchmark::kMillisecond);

void BM_WorldDrawSixtyStationsIdle(benchmark::State& state) { runFrames(state, Stations::Idle); }
BENCHMARK(BM_WorldDrawSixtyStationsIdle)->Unit(benchmark::kMillisecond);

void BM_WorldDrawBareGroundOnly(benchmark::State& state) { runFrames(state, Stations::None); }
BENCHMARK(BM_WorldDrawBareGroundOnly)->Unit(benchmark::kMillisecond);

}  // namespace
