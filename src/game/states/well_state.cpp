// The well's panel. For now it only knows its well and dims the game below it
// until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class WellState : public ObjectScreen {
public:
    WellState(GameView& view, WorldObject* well) : ObjectScreen(view, "Well", true, well) {}
};

}  // namespace

std::unique_ptr<GameState> makeWellState(GameView& view, WorldObject* well) {
    return std::make_unique<WellState>(view, well);
}

}  // namespace game
