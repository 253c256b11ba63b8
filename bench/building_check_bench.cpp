// The placement check the placement mode runs on every move of the ghost:
// a cow barn (3 x 3 with its 5 x 5 pen strip) on the generated 240 x 240
// world, on a spot where every rule runs to its end, and beside a player
// fenced into a corner, where the flood fill runs dry after 19 tiles.
#include <benchmark/benchmark.h>

#include "game/building_rules.h"
#include "game/world/world.h"

namespace {

game::World& generatedWorld() {
    static game::World world(240, 240, 48);
    return world;
}

struct Spot {
    int x = -1, y = -1;               // the barn's anchor
    int playerX = -1, playerY = -1;
};

// The first anchor from the farm corner where the barn fits with the player
// two tiles left of it.
Spot fittingSpot(game::World& w) {
    for (int y = 10; y < 220; ++y)
        for (int x = 10; x < 220; ++x) {
            if (!w.ground.isWalkable(x - 2, y, false, false)) continue;
            if (game::checkCanPlace(w, game::ObjectType::COW_BARN, nullptr, x, y, x - 2, y).ok) return {x, y, x - 2, y};
        }
    return {};
}

void BM_CheckCanPlaceBarnFits(benchmark::State& state) {
    game::World& w = generatedWorld();
    Spot const s = fittingSpot(w);
    if (s.x < 0) {
        state.SkipWithError("no spot for a barn");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(game::checkCanPlace(w, game::ObjectType::COW_BARN, nullptr, s.x, s.y, s.playerX, s.playerY));
    state.counters["x"] = s.x;
    state.counters["y"] = s.y;
}
BENCHMARK(BM_CheckCanPlaceBarnFits)->Unit(benchmark::kMicrosecond);

// The same spot with the player walled into 19 tiles by water: the fill
// searches them all before it refuses.
void BM_CheckCanPlaceBarnWouldTrap(benchmark::State& state) {
    game::World w(240, 240, 48);
    Spot const s = fittingSpot(w);
    if (s.x < 0) {
        state.SkipWithError("no spot for a barn");
        return;
    }
    // A pocket of 5 x 4 grass tiles less one, the player in its corner next
    // to the barn, water all round it.
    int const px = s.playerX;
    int const py = s.playerY;
    for (int y = py - 6; y <= py + 2; ++y)
        for (int x = px - 6; x <= px + 1; ++x) w.ground.setTile(x, y, game::TileType::Water);
    for (int y = py - 3; y <= py; ++y)
        for (int x = px - 4; x <= px; ++x) w.ground.setTile(x, y, game::TileType::Grass);
    w.ground.setTile(px - 4, py - 3, game::TileType::Water);
    game::PlacementCheck const first = game::checkCanPlace(w, game::ObjectType::COW_BARN, nullptr, s.x, s.y, px, py);
    if (first.ok) {
        state.SkipWithError("the pocket did not close");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(game::checkCanPlace(w, game::ObjectType::COW_BARN, nullptr, s.x, s.y, px, py));
}
BENCHMARK(BM_CheckCanPlaceBarnWouldTrap)->Unit(benchmark::kMicrosecond);

}  // namespace
