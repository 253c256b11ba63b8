// The animal buildings' panels at 1280 x 720 on the software renderer, each
// drawn over nothing: the cow barn with two cows, its troughs bought and
// milk waiting (the sheep pen and pig barn draw the same blocks), and the bee
// hive with two colonies and honey; the chicken coop with four hens and the
// horse stable with four horses and its paddock.
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "screen_frames.h"

namespace {

using Make = std::unique_ptr<game::GameState> (*)(game::GameView&, game::WorldObject*);

// The panel over one finished building of the kind in a bare world, stocked.
void drawPanelFrames(benchmark::State& state, game::ObjectType type, Make make,
                     std::function<void(game::WorldObject&)> const& stock) {
    benchsupport::drawScreenFrames(state, [&](game::GameView& view) -> std::unique_ptr<game::GameState> {
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        game::WorldObject* o = view.world->objects.add(type, 10, 10);
        if (!o) return nullptr;
        o->constructionDaysLeft = 0;
        stock(*o);
        return make(view, o);
    });
}

void BM_PenCowBarnFrame(benchmark::State& state) {
    drawPanelFrames(state, game::ObjectType::COW_BARN, game::makeCowBarnState, [](game::WorldObject& o) {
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
    drawPanelFrames(state, game::ObjectType::BEE_HIVE, game::makeBeeHiveState, [](game::WorldObject& o) {
        o.beeCount = 2;
        o.honeyStored = 7;
    });
}
BENCHMARK(BM_PenBeeHiveFrame)->Unit(benchmark::kMillisecond);

// The coop with a hen of every kind and eggs waiting.
void BM_PenChickenCoopFrame(benchmark::State& state) {
    drawPanelFrames(state, game::ObjectType::CHICKEN_COOP, game::makeChickenCoopState, [](game::WorldObject& o) {
        o.chickens.resize(4);
        o.chickens[1].chickenType = game::ItemType::CHICKEN_RED;
        o.chickens[2].chickenType = game::ItemType::CHICKEN_BLACK;
        o.chickens[3].chickenType = game::ItemType::CHICKEN_GOLDEN;
        o.chickens[0].level = 12;
        o.eggsStored = 9;
    });
}
BENCHMARK(BM_PenChickenCoopFrame)->Unit(benchmark::kMillisecond);

// The stable with four moving horses and its paddock bought.
void BM_PenHorseStableFrame(benchmark::State& state) {
    drawPanelFrames(state, game::ObjectType::HORSE_STABLE, game::makeHorseStableState, [](game::WorldObject& o) {
        o.horses.resize(4);
        for (int i = 0; i < 4; ++i) o.horses[static_cast<std::size_t>(i)].color = static_cast<game::HorseColor>(i);
        o.pen.troughs = true;
        o.pen.hay = 12;
        o.pen.water = 7;
    });
}
BENCHMARK(BM_PenHorseStableFrame)->Unit(benchmark::kMillisecond);

}  // namespace
