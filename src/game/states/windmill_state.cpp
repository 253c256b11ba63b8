// The windmill's panel. For now it only knows its mill and dims the game below
// it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class WindmillState : public ObjectScreen {
public:
    WindmillState(GameView& view, WorldObject* windmill) : ObjectScreen(view, "Windmill", true, windmill) {}
};

}  // namespace

std::unique_ptr<GameState> makeWindmillState(GameView& view, WorldObject* windmill) {
    return std::make_unique<WindmillState>(view, windmill);
}

}  // namespace game
