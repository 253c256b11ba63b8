// The chicken coop's panel. For now it only knows its coop and dims the game
// below it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class ChickenCoopState : public ObjectScreen {
public:
    ChickenCoopState(GameView& view, WorldObject* coop) : ObjectScreen(view, "ChickenCoop", true, coop) {}
};

}  // namespace

std::unique_ptr<GameState> makeChickenCoopState(GameView& view, WorldObject* coop) {
    return std::make_unique<ChickenCoopState>(view, coop);
}

}  // namespace game
