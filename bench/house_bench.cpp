// The house menu and the house room at 1280 x 720 on the software renderer,
// drawn over nothing:
// - the menu with its two buttons;
// - the room furnished with one piece of each of the eight kinds and all
//   eight in the sidebar, the figure walking and the stove burning, one
//   update and one draw a frame;
// and the fit test of a piece against a full room.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/house_room.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/house_furniture.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/input.h"
#include "screen_frames.h"

namespace {

using game::HouseFurniture;
using game::ItemType;

std::vector<HouseFurniture> eightKinds() {
    return {{ItemType::FURNITURE_TABLE, 1, 1, 0},     {ItemType::FURNITURE_CHAIR, 6, 1, 0},
            {ItemType::FURNITURE_BED, 10, 1, 0},      {ItemType::FURNITURE_BOOKSHELF, 15, 1, 0},
            {ItemType::FURNITURE_RUG, 1, 8, 0},       {ItemType::FURNITURE_LAMP, 8, 9, 0},
            {ItemType::FURNITURE_WARDROBE, 12, 9, 1}, {ItemType::FURNITURE_STOVE, 17, 9, 0}};
}

game::WorldObject* furnishedHouse(game::GameView& view) {
    game::WorldObject* house =
        view.world->objects.add(game::ObjectType::HOUSE, view.player->tileX + 3, view.player->tileY);
    house->constructionDaysLeft = 0;
    house->furniture = eightKinds();
    for (ItemType t : HouseFurniture::furnitureTypes()) view.player->addItem(t, 3);
    return house;
}

void BM_HouseMenuFrame(benchmark::State& state) {
    benchsupport::drawScreenFrames(state, [](game::GameView& view) {
        return game::makeHouseMenuState(view, furnishedHouse(view));
    });
}
BENCHMARK(BM_HouseMenuFrame)->Unit(benchmark::kMillisecond);

void BM_HouseRoomFrame(benchmark::State& state) {
    benchsupport::drawScreenFrames(
        state, [](game::GameView& view) { return game::makeHouseInteriorState(view, furnishedHouse(view)); },
        [](game::GameState& room) {
            room.onEnter();
            // A walk to the far corner, long enough for every timed frame.
            room.onTouch(input::MotionEvent(input::kActionUp, 210.0f, 35.0f));
        },
        [](game::GameState& room) { room.update(1.0f / 6000.0f); });
}
BENCHMARK(BM_HouseRoomFrame)->Unit(benchmark::kMillisecond);

void BM_HousePieceFits(benchmark::State& state) {
    std::vector<HouseFurniture> pieces;
    for (int y = 0; y + 2 <= HouseFurniture::kRoomCells; y += 2)
        for (int x = 0; x + 2 <= HouseFurniture::kRoomCells; x += 2)
            if (x != 22 || y != 22) pieces.push_back({ItemType::FURNITURE_TABLE, x, y, 0});
    HouseFurniture const last{ItemType::FURNITURE_STOVE, 22, 22, 0};
    for (auto _ : state) benchmark::DoNotOptimize(game::pieceStandsFree(pieces, last, -1));
}
BENCHMARK(BM_HousePieceFits)->Unit(benchmark::kMicrosecond);

}  // namespace
