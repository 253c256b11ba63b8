// The farm tile screen and the well panel on a new game's generated
// 240 x 240 world, with the work each does before it draws, in every frame:
// - the grass list of a bare tile beside the player, who holds five of each
//   sprinkler and sapling (till, five sprinkler rows, four sapling rows,
//   close): the well test, the free tile and the tree's area, every label;
// - the well panel's count of the sprinklers its well reaches, with eight
//   sprinklers round it (four in reach), over the whole object list;
// and, for scale, each screen drawn at 1280 x 720 on the software renderer
// (the translucent dim is most of that).
#include <cstddef>
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "game/items/item_type.h"
#include "game/states/farm_tile_state.h"
#include "game/states/states.h"
#include "game/tile_planting.h"
#include "game/view/game_view.h"
#include "game/well_rules.h"
#include "game/world/world.h"
#include "scratch_data_home.h"
#include "screen_frames.h"

namespace {

// Beside the player of a new game: a bare grass tile where a tree would fit,
// with a well six steps from it and eight sprinklers round the well, four of
// them six steps off and four twenty; the player holds five of each
// sprinkler and sapling.
struct FarmSpot {
    int x = -1;
    int y = -1;
    game::WorldObject* well = nullptr;
};

FarmSpot prepareFarm(game::GameView& view) {
    FarmSpot spot;
    if (!view.world || !view.player) return spot;
    game::World& world = *view.world;
    game::Player& player = *view.player;
    for (game::PlacedKind const& k : game::kSprinklers) player.addItem(k.item, 5);
    for (game::PlacedKind const& k : game::kSaplings) player.addItem(k.item, 5);
    for (int r = 1; r < 40 && spot.x < 0; ++r) {
        for (int dx = -r; dx <= r && spot.x < 0; ++dx) {
            int const x = player.tileX + dx;
            int const y = player.tileY + r;
            if (world.ground.tileAt(x, y) == game::TileType::Grass && game::treeFits(world, x, y) &&
                !world.objects.isTooCloseToBuilding(x, y)) {
                spot.x = x;
                spot.y = y;
            }
        }
    }
    if (spot.x < 0) return spot;
    spot.well = world.objects.add(game::ObjectType::WELL, spot.x + 4, spot.y + 2);
    int const around[8][2] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {5, 5}, {-5, 5}, {5, -5}, {-5, -5}};
    for (auto const& d : around)
        world.objects.add(game::ObjectType::COPPER_SPRINKLER, spot.well->x() + 2 * d[0], spot.well->y() + 2 * d[1]);
    return spot;
}

// A new game's view at 1280 x 720 with the farm spot prepared.
struct FarmScene {
    benchsupport::ScratchDataHome home;
    game::GameView view{home.dir, nullptr};
    FarmSpot spot;

    FarmScene() {
        view.onResize(static_cast<float>(benchsupport::kWidth), static_cast<float>(benchsupport::kHeight));
        spot = prepareFarm(view);
    }
};

void BM_FarmTileGrassRows(benchmark::State& state) {
    FarmScene scene;
    if (!scene.spot.well) {
        state.SkipWithError("no grass tile");
        return;
    }
    std::unique_ptr<game::GameState> screen = game::makeFarmTileState(scene.view, scene.spot.x, scene.spot.y);
    auto& farm = dynamic_cast<game::FarmTileScreen&>(*screen);
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = farm.rebuildRows();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["objects"] = static_cast<double>(scene.view.world->objects.all().size());
}
BENCHMARK(BM_FarmTileGrassRows)->Unit(benchmark::kMicrosecond);

void BM_WellPanelCount(benchmark::State& state) {
    FarmScene scene;
    if (!scene.spot.well) {
        state.SkipWithError("no grass tile");
        return;
    }
    int reached = 0;
    for (auto _ : state) {
        reached = game::wellSprinklers(*scene.view.world, *scene.spot.well).reached;
        benchmark::DoNotOptimize(reached);
    }
    state.counters["sprinklers"] = reached;
}
BENCHMARK(BM_WellPanelCount)->Unit(benchmark::kMicrosecond);

void BM_FarmTileGrassFrame(benchmark::State& state) {
    benchsupport::drawScreenFrames(state, [](game::GameView& view) -> std::unique_ptr<game::GameState> {
        FarmSpot const spot = prepareFarm(view);
        return game::makeFarmTileState(view, spot.x, spot.y);
    });
}
BENCHMARK(BM_FarmTileGrassFrame)->Unit(benchmark::kMillisecond);

void BM_WellPanelFrame(benchmark::State& state) {
    benchsupport::drawScreenFrames(state, [](game::GameView& view) {
        return game::makeWellState(view, prepareFarm(view).well);
    });
}
BENCHMARK(BM_WellPanelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
