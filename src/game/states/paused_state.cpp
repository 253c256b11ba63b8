// The in-game menu over the play screen, which keeps running below it. For
// now it only dims the game until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class PausedState : public DimmedScreen {
public:
    explicit PausedState(GameView& view) : DimmedScreen(view, "Paused", false) {}
};

}  // namespace

std::unique_ptr<GameState> makePausedState(GameView& view) { return std::make_unique<PausedState>(view); }

}  // namespace game
