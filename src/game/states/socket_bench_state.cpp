// The socket bench: the player's gear in a list, the chosen piece in detail,
// gems from the bag set into its empty sockets through a picker, and
// disenchanting a piece: a confirmation, the die roll and the result popup.
// The bench is kept by id.
#include <memory>

#include "game/states/socket_bench_screen.h"
#include "game/states/states.h"

namespace game {

using socket_bench::SocketBenchState;

std::unique_ptr<GameState> makeSocketBenchState(GameView& view, WorldObject* bench) {
    return std::make_unique<SocketBenchState>(view, bench);
}

}  // namespace game
