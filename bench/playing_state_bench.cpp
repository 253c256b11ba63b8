// One frame of the play screen's update on a new game's generated 240 x 240
// world, with the player on the move: walking by the keys, and dragging
// toward a spot across the lake so that the route around it is planned and
// followed. Every step that joins the update is measured here with the
// rest; the goal for the whole frame's simulation is at most 1 ms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Game {
    game::GameView view;
    game::PlayingState* play = nullptr;

    Game() {
        view.onResize(1280.0f, 720.0f);
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<game::PlayingState*>(view.states.top());
    }
    void placePlayer(int x, int y) {
        game::Player& p = *view.player;
        p.tileX = x;
        p.tileY = y;
        p.pixelX = static_cast<float>(x * view.tileSize);
        p.pixelY = static_cast<float>(y * view.tileSize);
    }
};

// The keys held in one direction; when the player is stopped by something
// the next direction clockwise is taken, so the walk goes on.
void BM_PlayingStateUpdateWalking(benchmark::State& state) {
    Game g;
    constexpr float kTurns[4][2] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}};
    int turn = 0;
    std::int64_t moved = 0;
    g.view.joystick.axisX = 1.0f;
    for (auto _ : state) {
        float const x = g.view.player->pixelX, y = g.view.player->pixelY;
        g.play->update(kFrame);
        benchmark::ClobberMemory();
        if (g.view.player->pixelX == x && g.view.player->pixelY == y) {
            turn = (turn + 1) % 4;
            g.view.joystick.axisX = kTurns[turn][0];
            g.view.joystick.axisY = kTurns[turn][1];
        } else {
            ++moved;
        }
    }
    state.counters["moved"] = benchmark::Counter(static_cast<double>(moved), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayingStateUpdateWalking)->Unit(benchmark::kMicrosecond);

// The finger held over a spot east of the lake while the player starts on
// its west shore; once the player stands still it is put back at the start.
void BM_PlayingStateUpdateDragging(benchmark::State& state) {
    Game g;
    game::World& world = *g.view.world;
    int const row = world.height / 2 - 20;  // where the lake is some 33 tiles across
    int west = world.width / 2, east = world.width / 2;
    while (west > 0 && world.ground.tileAt(west - 1, row) == game::TileType::Water) --west;
    while (east < world.width - 1 && world.ground.tileAt(east + 1, row) == game::TileType::Water) ++east;
    int sx = west - 2, sy = row, tx = east + 3, ty = row;
    world.findNearbyFreeTile(west - 2, row, 3, sx, sy);
    world.findNearbyFreeTile(east + 3, row, 3, tx, ty);
    float const t = static_cast<float>(world.tileSize);
    float const goalX = (static_cast<float>(tx) + 0.5f) * t;
    float const goalY = (static_cast<float>(ty) + 0.5f) * t;
    g.placePlayer(sx, sy);
    g.play->pressActive = true;
    g.play->dragging = true;
    int still = 0;
    std::int64_t restarts = 0;
    std::int64_t routed = 0;  // frames that ended with a planned route
    for (auto _ : state) {
        g.play->pointerX = goalX - g.view.camera.x;
        g.play->pointerY = goalY - g.view.camera.y;
        g.play->update(kFrame);
        benchmark::ClobberMemory();
        if (!g.play->dragPath.empty()) ++routed;
        still = g.view.player->walking ? 0 : still + 1;
        if (still > 30) {
            g.placePlayer(sx, sy);
            g.play->dragPath.clear();
            still = 0;
            ++restarts;
        }
    }
    state.counters["restarts"] = static_cast<double>(restarts);
    state.counters["routed"] = benchmark::Counter(static_cast<double>(routed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayingStateUpdateDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
