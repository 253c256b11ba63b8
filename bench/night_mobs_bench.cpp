// Night on a new game's generated 240 x 240 world, day 14: one frame of the
// play screen's update with three night mobs (two zombies and a skeleton)
// closing in on the player out in the open and 20 charged tesla coils
// further off; no building stands within the zombies' 14 tiles, so each of
// them searches all objects for one every frame (goal: the frame at most
// 1 ms), beside the same frame with neither mobs nor coils. And a skeleton
// spawn among 40 lanterns whose 60 tries all fail (at most 1 ms).
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "out_in_the_open.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "safe_everywhere.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Puts the three mobs back 6 to 8 tiles round the player at (px, py).
void placeMobs(game::World& w, int px, int py) {
    w.nightMobs.clear(game::NightMobKind::Skeleton);
    w.nightMobs.clear(game::NightMobKind::Zombie);
    int const spots[3][2] = {{px + 7, py - 3}, {px - 6, py + 4}, {px + 2, py + 8}};
    int x = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        w.findNearbyFreeTile(spots[i][0], spots[i][1], 3, x, y);
        if (i < 2)
            w.nightMobs.add(std::make_unique<game::Zombie>(x, y, w.surroundings()));
        else
            w.nightMobs.add(std::make_unique<game::Skeleton>(x, y, w.surroundings()));
    }
}

void nightInTheOpen(benchmark::State& state, bool mobs) {
    game::GameView view;
    game::PlayingState* play = benchsupport::playOutInTheOpen(view);
    game::World& world = *view.world;
    game::Player& p = *view.player;
    int const px = p.tileX, py = p.tileY;
    view.hud.day = 14;
    view.darknessEnabled = true;
    view.pendingTimeOfDay = 0.9f * view.dayLength;
    play->update(0.0f);  // entered, by night
    // The large creatures and the night's own spawns keep away.
    for (float* timer :
         {&world.wildlife.spawnTimer(game::CreatureKind::Wolf), &world.wildlife.spawnTimer(game::CreatureKind::Bear),
          &world.wildlife.spawnTimer(game::CreatureKind::Boar), &world.wildlife.spawnTimer(game::CreatureKind::Beaver),
          &world.wildlife.spawnTimer(game::CreatureKind::Deer),
          &world.nightMobs.spawnTimer(game::NightMobKind::Skeleton),
          &world.nightMobs.spawnTimer(game::NightMobKind::Zombie)})
        *timer = 1.0e9f;
    world.nightMobs.armed(game::NightMobKind::Skeleton) = world.nightMobs.armed(game::NightMobKind::Zombie) = true;
    if (mobs) {
        // Two rows of ten coils 30 tiles east of the player, charged.
        for (int i = 0; i < 20; ++i) {
            int x = 0, y = 0;
            world.findNearbyFreeTile(px + 30 + 2 * (i % 10), py - 2 + 4 * (i / 10), 2, x, y);
            if (game::WorldObject* coil = world.objects.add(game::ObjectType::TESLA_COIL_2, x, y))
                coil->teslaCharge = 1.0f;
        }
    }
    std::int64_t frames = 0, searching = 0, bites = 0;
    for (auto _ : state) {
        if (mobs && frames % 30 == 0) {
            state.PauseTiming();
            placeMobs(world, px, py);
            state.ResumeTiming();
        }
        int const before = p.health;
        play->update(kFrame);
        benchmark::ClobberMemory();
        if (p.health < before) ++bites;
        p.health = 100;
        p.alive = true;
        ++frames;
        for (auto const& z : world.nightMobs.of(game::NightMobKind::Zombie)) searching += z->target ? 0 : 1;
    }
    state.counters["zombies_searching"] =
        benchmark::Counter(static_cast<double>(searching), benchmark::Counter::kAvgIterations);
    state.counters["bite_frames"] = static_cast<double>(bites);
    state.counters["objects"] = static_cast<double>(world.objects.all().size());
}

void BM_PlayingStateUpdateNightMobsAndCoils(benchmark::State& state) { nightInTheOpen(state, true); }
BENCHMARK(BM_PlayingStateUpdateNightMobsAndCoils)->Unit(benchmark::kMicrosecond);

void BM_PlayingStateUpdateNightNoMobs(benchmark::State& state) { nightInTheOpen(state, false); }
BENCHMARK(BM_PlayingStateUpdateNightNoMobs)->Unit(benchmark::kMicrosecond);

// Every tile of the map made part of the safe zone, and 40 gold lanterns
// along the edges: each try passes the distance and ground tests, is looked
// up among the lanterns and fails at the safe zone at the latest.
void BM_SkeletonSpawnAmongFortyLanternsAllTriesFail(benchmark::State& state) {
    game::World world(240, 240, 45);
    for (int i = 0; i < 40; ++i) {
        int const along = 10 + 22 * (i % 10);
        int x = 0, y = 0;
        switch (i / 10) {
        case 0: world.findNearbyFreeTile(along, 7, 3, x, y); break;
        case 1: world.findNearbyFreeTile(along, 232, 3, x, y); break;
        case 2: world.findNearbyFreeTile(7, along, 3, x, y); break;
        default: world.findNearbyFreeTile(232, along, 3, x, y); break;
        }
        world.objects.add(game::ObjectType::LANTERN_GOLD, x, y);
    }
    makeEverythingSafe(world);
    world.ground.ensureWalkCache();
    float const cx = 120.0f * 45.0f, cy = 120.0f * 45.0f;
    for (auto _ : state) {
        world.nightMobs.spawn(game::NightMobKind::Skeleton, world.surroundings(), world.rng, cx, cy);
        benchmark::DoNotOptimize(world.nightMobs.count(game::NightMobKind::Skeleton));
    }
    state.counters["spawned"] = static_cast<double>(world.nightMobs.count(game::NightMobKind::Skeleton));
    state.counters["objects"] = static_cast<double>(world.objects.all().size());
}
BENCHMARK(BM_SkeletonSpawnAmongFortyLanternsAllTriesFail)->Unit(benchmark::kMicrosecond);

}  // namespace
