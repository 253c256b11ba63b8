// The pairs game of the arcade machine. For now it only dims the game below it
// until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class ArcadeState : public DimmedScreen {
public:
    explicit ArcadeState(GameView& view) : DimmedScreen(view, "Arcade", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeArcadeState(GameView& view) { return std::make_unique<ArcadeState>(view); }

}  // namespace game
