// Crafting at a station or by hand: a panel of its own with the station's
// title and skill line, the strip of its parallel job slots, the recipes the
// player knows there with what each needs and holds, and the dialog that
// picks how many pieces to start. Jobs run in the station's own queue (the
// view's for crafting by hand); the play screen advances them whether this
// screen is open or not, so every frame reads the queues and holdings anew.
#include <memory>

#include "game/states/crafting_screen.h"
#include "game/states/states.h"

namespace game {

using crafting::CraftingState;

std::unique_ptr<GameState> makeCraftingState(GameView& view, CraftingStation station, CraftManager* manager,
                                             WorldObject* stationObject) {
    return std::make_unique<CraftingState>(view, station, manager, stationObject);
}

}  // namespace game
