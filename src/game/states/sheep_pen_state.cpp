// The sheep pen's panel. For now it only knows its pen and dims the game below
// it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class SheepPenState : public ObjectScreen {
public:
    SheepPenState(GameView& view, WorldObject* pen) : ObjectScreen(view, "SheepPen", true, pen) {}
};

}  // namespace

std::unique_ptr<GameState> makeSheepPenState(GameView& view, WorldObject* pen) {
    return std::make_unique<SheepPenState>(view, pen);
}

}  // namespace game
