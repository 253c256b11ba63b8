// Crafting at a station or by hand. For now it holds what its opener hands
// over and only dims the game below it until Escape or Back closes it.
#include <cstdint>
#include <memory>

#include "game/items/crafting_recipe.h"
#include "game/states/dimmed_screen.h"
#include "game/states/states.h"
#include "game/world/world_object.h"

namespace game {

namespace {

class CraftingState : public DimmedScreen {
public:
    CraftingState(GameView& view, CraftingStation station, CraftManager* manager, WorldObject* stationObject)
        : DimmedScreen(view, "Crafting", true),
          station(station),
          manager(manager),
          stationId(stationObject ? stationObject->id() : 0) {}

    CraftingStation station;
    // Null: the view's own manager. A station's manager lives in its object,
    // so it is only good while stationId still finds that object.
    CraftManager* manager;
    std::uint64_t stationId;  // 0 for crafting by hand
};

}  // namespace

std::unique_ptr<GameState> makeCraftingState(GameView& view, CraftingStation station, CraftManager* manager,
                                             WorldObject* stationObject) {
    return std::make_unique<CraftingState>(view, station, manager, stationObject);
}

bool craftingOf(GameState const& screen, CraftingStation* station, CraftManager** manager, std::uint64_t* stationId) {
    auto const* crafting = dynamic_cast<CraftingState const*>(&screen);
    if (!crafting) return false;
    *station = crafting->station;
    *manager = crafting->manager;
    *stationId = crafting->stationId;
    return true;
}

}  // namespace game
