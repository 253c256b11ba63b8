// The socket bench, where gems go into gear. For now it only knows its bench
// and dims the game below it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class SocketBenchState : public ObjectScreen {
public:
    SocketBenchState(GameView& view, WorldObject* bench) : ObjectScreen(view, "SocketBench", true, bench) {}
};

}  // namespace

std::unique_ptr<GameState> makeSocketBenchState(GameView& view, WorldObject* bench) {
    return std::make_unique<SocketBenchState>(view, bench);
}

}  // namespace game
