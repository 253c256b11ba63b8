// The bee hive's panel. For now it only knows its hive and dims the game below
// it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class BeeHiveState : public ObjectScreen {
public:
    BeeHiveState(GameView& view, WorldObject* hive) : ObjectScreen(view, "BeeHive", true, hive) {}
};

}  // namespace

std::unique_ptr<GameState> makeBeeHiveState(GameView& view, WorldObject* hive) {
    return std::make_unique<BeeHiveState>(view, hive);
}

}  // namespace game
