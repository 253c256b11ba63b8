// The large creatures on a new game's generated 240 x 240 world: one frame
// of the play screen's update with every kind at its cap (24 creatures) all
// roused and closing in on the player out in the open (goal: the frame at
// most 1 ms); a spawn tile search whose 60 tries all fail (at most 0.2 ms);
// and the world's draw pass of the start view (tile 45, software renderer
// at 1280x720) with the 24 creatures in view (at most 3 ms), beside the same
// view without them.
#include <cmath>
#include <cstdint>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "out_in_the_open.h"
#include "bench_renderer.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/world_draw.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "safe_everywhere.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTile = 45;

// The caps: 6 wolves, 4 bears, 4 boars, 4 beavers, 6 deer, placed round
// (cx, cy) at `ring` tiles on free tiles, in that order.
void fillCaps(game::World& w, int cx, int cy, int ring, int level = 1) {
    w.wildlife.clear(game::CreatureKind::Wolf);
    w.wildlife.clear(game::CreatureKind::Bear);
    w.wildlife.clear(game::CreatureKind::Boar);
    w.wildlife.clear(game::CreatureKind::Beaver);
    w.wildlife.clear(game::CreatureKind::Deer);
    int n = 0;
    auto spot = [&](int& x, int& y) {
        float const a = static_cast<float>(n++) * 2.0f * 3.14159265f / 24.0f;
        x = cx + static_cast<int>(std::lround(ring * std::cos(a)));
        y = cy + static_cast<int>(std::lround(ring * std::sin(a)));
        w.findNearbyFreeTile(x, y, 3, x, y);
    };
    auto add = [&](game::CreatureKind kind, int count) {
        for (int i = 0; i < count; ++i) {
            int x = 0, y = 0;
            spot(x, y);
            game::Creature& c =
                w.wildlife.add(std::make_unique<game::Creature>(kind, x, y, w.surroundings(), level + (i % 2)));
            c.facingRight = i % 3 == 0;
            c.hitFlash = i == 1 ? 0.2f : 0.0f;
        }
    };
    add(game::CreatureKind::Wolf, 6);
    add(game::CreatureKind::Bear, 4);
    add(game::CreatureKind::Boar, 4);
    add(game::CreatureKind::Beaver, 4);
    add(game::CreatureKind::Deer, 6);
}

int roused(game::World const& w) {
    int n = 0;
    for (auto const& c : w.wildlife.all()) n += c->aggressive ? 1 : 0;
    return n;
}

// Every half second the pack is put back on a ring 4 tiles out, within
// every kind's reach and short of its bite, so that it is always on its way
// in: wolves, bears, boars and beavers chase, deer flee.
void playOutInTheOpen(benchmark::State& state, bool creatures) {
    game::GameView view;
    game::PlayingState* play = benchsupport::playOutInTheOpen(view);
    game::World& world = *view.world;
    game::Player& p = *view.player;
    int const px = p.tileX, py = p.tileY;
    view.camera.centerOn(world, p.pixelX, p.pixelY, view.viewWidth, view.viewHeight);
    if (!creatures)
        for (float* timer : {&world.wildlife.spawnTimer(game::CreatureKind::Wolf),
                             &world.wildlife.spawnTimer(game::CreatureKind::Bear),
                             &world.wildlife.spawnTimer(game::CreatureKind::Boar),
                             &world.wildlife.spawnTimer(game::CreatureKind::Beaver),
                             &world.wildlife.spawnTimer(game::CreatureKind::Deer)})
            *timer = 1.0e9f;
    std::int64_t frames = 0, chasing = 0, bites = 0, fights = 0;
    for (auto _ : state) {
        if (creatures && frames % 30 == 0) {
            state.PauseTiming();
            fillCaps(world, px, py, 4);
            state.ResumeTiming();
        }
        int const before = p.health;
        play->update(kFrame);
        benchmark::ClobberMemory();
        // One that came within reach opened a fight: the pack is taken up
        // again as if the player had fled.
        if (view.states.top() != play) {
            ++fights;
            view.states.pop();
        }
        if (p.health < before) ++bites;
        p.health = 100;
        p.alive = true;
        ++frames;
        chasing += roused(world);
    }
    state.counters["roused_of_24"] =
        benchmark::Counter(static_cast<double>(chasing), benchmark::Counter::kAvgIterations);
    state.counters["bite_frames"] = static_cast<double>(bites);
    state.counters["fights"] = static_cast<double>(fights);
}

void BM_PlayingStateUpdateCreaturesChasing(benchmark::State& state) { playOutInTheOpen(state, true); }
BENCHMARK(BM_PlayingStateUpdateCreaturesChasing)->Unit(benchmark::kMicrosecond);

// The same frame with no creature about and none to come.
void BM_PlayingStateUpdateNoCreatures(benchmark::State& state) { playOutInTheOpen(state, false); }
BENCHMARK(BM_PlayingStateUpdateNoCreatures)->Unit(benchmark::kMicrosecond);

// Every tile made part of the safe zone (a field in every 5 x 5 block): a
// try on one of the few tilled tiles fails at the ground test, every other
// passes the distance, ground and walk tests and fails only at the last.
void BM_CreatureSpawnSearchAllTriesFail(benchmark::State& state) {
    game::World world(240, 240, kTile);
    makeEverythingSafe(world);
    world.ground.ensureWalkCache();
    float const cx = 120.0f * kTile, cy = 120.0f * kTile;
    int found = 0;
    for (auto _ : state) {
        int x = 0, y = 0;
        found += game::findCreatureSpawnTile(world.surroundings(), world.rng, cx, cy, x, y) ? 1 : 0;
        benchmark::DoNotOptimize(x);
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_CreatureSpawnSearchAllTriesFail)->Unit(benchmark::kMicrosecond);

void drawStartView(benchmark::State& state, bool creatures) {
    game::WorldSight sight;
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    constexpr int kW = benchsupport::kWidth;
    constexpr int kH = benchsupport::kHeight;
    game::World world(240, 240, kTile);
    float const tile = static_cast<float>(kTile);
    sight.camera.centerOn(world, 13.0f * tile, 8.0f * tile, kW, kH);  // the new player's tile
    world.weather.wind.strength = 0.4f;
    if (creatures) fillCaps(world, 13, 8, 5);
    gfx::Paint paint;
    int calls = 0;
    for (auto _ : state) {
        sight.waveClock += 0.016f;
        gfx::beginFrame();
        SDL_SetRenderDrawColor(ren, 0x14, 0x28, 0x14, 255);
        SDL_RenderClear(ren);
        {
            gfx::Canvas canvas(ren, kW, kH);
            game::drawWorld(world, sight, canvas, paint);
        }
        SDL_RenderFlush(ren);
        calls = gfx::drawCalls();
    }
    state.counters["draw_calls"] = calls;
}

void BM_WorldDrawStartViewWith24Creatures(benchmark::State& state) { drawStartView(state, true); }
BENCHMARK(BM_WorldDrawStartViewWith24Creatures)->Unit(benchmark::kMillisecond);

void BM_WorldDrawStartViewNoCreatures(benchmark::State& state) { drawStartView(state, false); }
BENCHMARK(BM_WorldDrawStartViewNoCreatures)->Unit(benchmark::kMillisecond);

}  // namespace
