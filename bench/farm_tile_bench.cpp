// The farm tile screen and the well panel on a new game's generated
// 240 x 240 world, with the work each does before it draws, in every frame:
// - the grass list of a bare tile beside the player, who holds five of each
//   sprinkler and sapling (till, five sprinkler rows, four sapling rows,
//   close): the well test, the free tile and the tree's area, every label;
// - the well panel's count of the sprinklers its well reaches, with eight
//   sprinklers round it (four in reach), over the whole object list;
// and, for scale, each screen drawn at 1280 x 720 on the software renderer
// (the translucent dim is most of that).
#include <cstdint>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/items/item_type.h"
#include "game/states/states.h"
#include "game/tile_planting.h"
#include "game/view/game_view.h"
#include "game/well_rules.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "scratch_data_home.h"

namespace {

constexpr int kW = benchsupport::kWidth;
constexpr int kH = benchsupport::kHeight;

// A new game with its generated world, the player holding the sprinklers and
// saplings, a bare grass tile near the player where a tree would fit, a well
// six steps from it and eight sprinklers round the well, four of them six
// steps off and four twenty.
struct FarmScene {
    benchsupport::ScratchDataHome home;
    game::GameView view{home.dir, nullptr};
    int tileX = -1;
    int tileY = -1;
    game::WorldObject* well = nullptr;

    FarmScene() {
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        if (!view.world || !view.player) return;
        game::World& world = *view.world;
        game::Player& player = *view.player;
        for (game::PlacedKind const& k : game::kSprinklers) player.addItem(k.item, 5);
        for (game::PlacedKind const& k : game::kSaplings) player.addItem(k.item, 5);
        for (int r = 1; r < 40 && tileX < 0; ++r) {
            for (int dx = -r; dx <= r && tileX < 0; ++dx) {
                int const x = player.tileX + dx;
                int const y = player.tileY + r;
                if (world.tileAt(x, y) == game::TileType::Grass && game::treeFits(world, x, y) &&
                    !world.isTooCloseToBuilding(x, y)) {
                    tileX = x;
                    tileY = y;
                }
            }
        }
        if (tileX < 0) return;
        well = world.addObject(game::ObjectType::WELL, tileX + 4, tileY + 2);
        int const around[8][2] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {5, 5}, {-5, 5}, {5, -5}, {-5, -5}};
        for (auto const& d : around)
            world.addObject(game::ObjectType::COPPER_SPRINKLER, well->x() + 2 * d[0], well->y() + 2 * d[1]);
    }
    bool ready() const { return well != nullptr; }
};

void drawFrames(benchmark::State& state, game::GameState& screen) {
    SDL_Renderer* ren = benchsupport::renderer();
    if (!ren) {
        state.SkipWithError("no renderer");
        return;
    }
    gfx::Paint paint;
    auto frame = [&] {
        gfx::beginFrame();
        {
            gfx::Canvas canvas(ren, kW, kH);
            screen.draw(canvas, paint);
        }
        SDL_RenderFlush(ren);
    };
    frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = gfx::drawCalls();
}

void BM_FarmTileGrassRows(benchmark::State& state) {
    FarmScene scene;
    if (!scene.ready()) {
        state.SkipWithError("no grass tile");
        return;
    }
    std::unique_ptr<game::GameState> screen = game::makeFarmTileState(scene.view, scene.tileX, scene.tileY);
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = game::rebuildFarmTileRows(*screen);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["objects"] = static_cast<double>(scene.view.world->objects().size());
}
BENCHMARK(BM_FarmTileGrassRows)->Unit(benchmark::kMicrosecond);

void BM_WellPanelCount(benchmark::State& state) {
    FarmScene scene;
    if (!scene.ready()) {
        state.SkipWithError("no grass tile");
        return;
    }
    int reached = 0;
    for (auto _ : state) {
        reached = game::wellSprinklers(*scene.view.world, *scene.well).reached;
        benchmark::DoNotOptimize(reached);
    }
    state.counters["sprinklers"] = reached;
}
BENCHMARK(BM_WellPanelCount)->Unit(benchmark::kMicrosecond);

void BM_FarmTileGrassFrame(benchmark::State& state) {
    FarmScene scene;
    if (!scene.ready()) {
        state.SkipWithError("no grass tile");
        return;
    }
    std::unique_ptr<game::GameState> screen = game::makeFarmTileState(scene.view, scene.tileX, scene.tileY);
    drawFrames(state, *screen);
}
BENCHMARK(BM_FarmTileGrassFrame)->Unit(benchmark::kMillisecond);

void BM_WellPanelFrame(benchmark::State& state) {
    FarmScene scene;
    if (!scene.ready()) {
        state.SkipWithError("no grass tile");
        return;
    }
    std::unique_ptr<game::GameState> screen = game::makeWellState(scene.view, scene.well);
    drawFrames(state, *screen);
}
BENCHMARK(BM_WellPanelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
