// Moving items between the backpack and a chest. For now it only knows its
// chest and dims the game below it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class ChestState : public ObjectScreen {
public:
    ChestState(GameView& view, WorldObject* chest) : ObjectScreen(view, "Chest", true, chest) {}
};

}  // namespace

std::unique_ptr<GameState> makeChestState(GameView& view, WorldObject* chest) {
    return std::make_unique<ChestState>(view, chest);
}

}  // namespace game
