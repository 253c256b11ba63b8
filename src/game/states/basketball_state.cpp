// The basketball machine. For now it only dims the game below it until Escape
// or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class BasketballState : public DimmedScreen {
public:
    explicit BasketballState(GameView& view) : DimmedScreen(view, "Basketball", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeBasketballState(GameView& view) { return std::make_unique<BasketballState>(view); }

}  // namespace game
