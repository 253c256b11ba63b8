// The horse stable's panel. For now it only knows its stable and dims the game
// below it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class HorseStableState : public ObjectScreen {
public:
    HorseStableState(GameView& view, WorldObject* stable) : ObjectScreen(view, "HorseStable", true, stable) {}
};

}  // namespace

std::unique_ptr<GameState> makeHorseStableState(GameView& view, WorldObject* stable) {
    return std::make_unique<HorseStableState>(view, stable);
}

}  // namespace game
