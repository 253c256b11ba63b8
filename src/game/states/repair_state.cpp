// The repair panel of a broken building. For now it only knows its building and
// dims the game below it until Escape or Back closes it, without a sound as
// the panel will.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class RepairState : public ObjectScreen {
public:
    RepairState(GameView& view, WorldObject* building) : ObjectScreen(view, "Repair", false, building) {}
};

}  // namespace

std::unique_ptr<GameState> makeRepairState(GameView& view, WorldObject* building) {
    return std::make_unique<RepairState>(view, building);
}

}  // namespace game
