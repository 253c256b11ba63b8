// The cow barn's panel. For now it only knows its barn and dims the game below
// it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class CowBarnState : public ObjectScreen {
public:
    CowBarnState(GameView& view, WorldObject* barn) : ObjectScreen(view, "CowBarn", true, barn) {}
};

}  // namespace

std::unique_ptr<GameState> makeCowBarnState(GameView& view, WorldObject* barn) {
    return std::make_unique<CowBarnState>(view, barn);
}

}  // namespace game
