// The pig barn's panel. For now it only knows its barn and dims the game below
// it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class PigBarnState : public ObjectScreen {
public:
    PigBarnState(GameView& view, WorldObject* barn) : ObjectScreen(view, "PigBarn", true, barn) {}
};

}  // namespace

std::unique_ptr<GameState> makePigBarnState(GameView& view, WorldObject* barn) {
    return std::make_unique<PigBarnState>(view, barn);
}

}  // namespace game
