// The animal buildings' panels at 1280 x 720 on the software renderer, each
// drawn over nothing: the cow barn with two cows, its troughs bought and
// milk waiting (the sheep pen and pig barn draw the same blocks), and the bee
// hive with two colonies and honey.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "scratch_data_home.h"
#include "screen_frames.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

using Make = std::unique_ptr<game::GameState> (*)(game::GameView&, game::WorldObject*);

void drawFrames(benchmark::State& state, game::ObjectType type, Make make, void (*stock)(game::WorldObject&)) {
    SDL_Renderer* ren = benchsupport::rendererOrSkip(state);
    if (!ren) return;
    benchsupport::ScratchDataHome home;
    game::GameView view{home.dir, nullptr};
    view.onResize(static_cast<float>(kW), static_cast<float>(kH));
    view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
    game::WorldObject* o = view.world->addObject(type, 10, 10);
    if (!o) {
        state.SkipWithError("no building");
        return;
    }
    o->constructionDaysLeft = 0;
    stock(*o);
    std::unique_ptr<game::GameState> screen = make(view, o);
    benchsupport::drawScreenFrames(state, ren, *screen);
}

void BM_PenCowBarnFrame(benchmark::State& state) {
    drawFrames(state, game::ObjectType::COW_BARN, game::makeCowBarnState, [](game::WorldObject& o) {
        o.cows.resize(2);
        o.cows[1].level = 12;
        o.pen.troughs = true;
        o.pen.hay = 12;
        o.pen.water = 7;
        o.milkStored = 6;
    });
}
BENCHMARK(BM_PenCowBarnFrame)->Unit(benchmark::kMillisecond);

void BM_PenBeeHiveFrame(benchmark::State& state) {
    drawFrames(state, game::ObjectType::BEE_HIVE, game::makeBeeHiveState, [](game::WorldObject& o) {
        o.beeCount = 2;
        o.honeyStored = 7;
    });
}
BENCHMARK(BM_PenBeeHiveFrame)->Unit(benchmark::kMillisecond);

}  // namespace
