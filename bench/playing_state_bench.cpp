// One frame of the play screen's update on a new game's generated 240 x 240
// world. Every step that joins the update is measured here with the rest;
// the goal for the whole frame's simulation is at most 1 ms.
#include <benchmark/benchmark.h>

#include "game/states/states.h"
#include "game/view/game_view.h"

namespace {

void BM_PlayingStateUpdate(benchmark::State& state) {
    game::GameView view;
    view.onResize(1280.0f, 720.0f);
    view.resetWorld();
    view.states.replaceAll(game::makePlayingState(view));
    game::GameState* play = view.states.top();
    for (auto _ : state) {
        play->update(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlayingStateUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
