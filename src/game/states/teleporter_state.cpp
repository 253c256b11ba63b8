// The teleporter's panel. For now it only knows its teleporter and dims the
// game below it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class TeleporterState : public ObjectScreen {
public:
    TeleporterState(GameView& view, WorldObject* teleporter) : ObjectScreen(view, "Teleporter", true, teleporter) {}
};

}  // namespace

std::unique_ptr<GameState> makeTeleporterState(GameView& view, WorldObject* teleporter) {
    return std::make_unique<TeleporterState>(view, teleporter);
}

}  // namespace game
