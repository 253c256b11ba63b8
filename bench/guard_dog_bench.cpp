// The guard dog on a new game's generated 240 x 240 world: one frame of the
// play screen's update while the dog chases a wolf out in the open, the wolf
// put on a new spot three tiles off every half second, so that each chase
// plan runs out and a new A* search follows (goal: the frame at most 1 ms);
// beside the same frame with the dog patrolling its ring and no quarry.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "out_in_the_open.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void dogOutInTheOpen(benchmark::State& state, bool wolf) {
    game::GameView view;
    game::PlayingState* play = benchsupport::playOutInTheOpen(view);
    game::World& world = *view.world;
    game::Player& p = *view.player;
    int const px = p.tileX, py = p.tileY;
    view.camera.centerOn(world, p.pixelX, p.pixelY, view.viewWidth, view.viewHeight);
    for (float* timer :
         {&world.wildlife.spawnTimer(game::CreatureKind::Wolf), &world.wildlife.spawnTimer(game::CreatureKind::Bear),
          &world.wildlife.spawnTimer(game::CreatureKind::Boar), &world.wildlife.spawnTimer(game::CreatureKind::Beaver),
          &world.wildlife.spawnTimer(game::CreatureKind::Deer)})
        *timer = 1.0e9f;
    world.wildlife.clear(game::CreatureKind::Wolf);
    world.wildlife.clear(game::CreatureKind::Bear);
    world.wildlife.clear(game::CreatureKind::Boar);
    world.wildlife.clear(game::CreatureKind::Beaver);
    world.wildlife.clear(game::CreatureKind::Deer);
    p.hasGuardDog = true;
    world.guardDogHomeX = px + 12;
    world.guardDogHomeY = py;
    play->update(kFrame);  // the dog is made

    std::int64_t frames = 0, plans = 0, alerts = 0, fights = 0;
    int lastGoal = -2;
    for (auto _ : state) {
        if (wolf && frames % 30 == 0) {
            state.PauseTiming();
            // Twenty tiles from the player, beyond its notice; within the
            // dog's ten, three tiles from the last spot.
            int const side = (frames / 30) % 2 == 0 ? 1 : -1;
            int x = px + 20, y = py + 3 * side;
            world.findNearbyFreeTile(x, y, 3, x, y);
            world.wildlife.clear(game::CreatureKind::Wolf);
            world.wildlife.add(
                std::make_unique<game::Creature>(game::CreatureKind::Wolf, x, y, world.surroundings(), 1));
            state.ResumeTiming();
        }
        play->update(kFrame);
        benchmark::ClobberMemory();
        if (view.states.top() != play) {
            ++fights;
            view.states.pop();
        }
        game::GuardDog const& dog = *world.guardDog;
        if (dog.pathGoalX * 1000 + dog.pathGoalY != lastGoal) ++plans;
        lastGoal = dog.pathGoalX * 1000 + dog.pathGoalY;
        alerts += dog.alert ? 1 : 0;
        p.health = 100;
        p.alive = true;
        ++frames;
    }
    state.counters["alert_share"] = benchmark::Counter(static_cast<double>(alerts), benchmark::Counter::kAvgIterations);
    state.counters["new_goals"] = static_cast<double>(plans);
    state.counters["fights"] = static_cast<double>(fights);
}

void BM_PlayingStateUpdateDogChasingAWolf(benchmark::State& state) { dogOutInTheOpen(state, true); }
BENCHMARK(BM_PlayingStateUpdateDogChasingAWolf)->Unit(benchmark::kMicrosecond);

void BM_PlayingStateUpdateDogPatrolling(benchmark::State& state) { dogOutInTheOpen(state, false); }
BENCHMARK(BM_PlayingStateUpdateDogPatrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
