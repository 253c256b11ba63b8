// The fuse game of the morris machine. For now it only dims the game below it
// until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class MorrisState : public DimmedScreen {
public:
    explicit MorrisState(GameView& view) : DimmedScreen(view, "Morris", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeMorrisState(GameView& view) { return std::make_unique<MorrisState>(view); }

}  // namespace game
