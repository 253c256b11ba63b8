// The panel of a finished house. For now it only knows its house and dims the
// game below it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class HouseMenuState : public ObjectScreen {
public:
    HouseMenuState(GameView& view, WorldObject* house) : ObjectScreen(view, "HouseMenu", true, house) {}
};

}  // namespace

std::unique_ptr<GameState> makeHouseMenuState(GameView& view, WorldObject* house) {
    return std::make_unique<HouseMenuState>(view, house);
}

}  // namespace game
