// The backpack. For now it only dims the game below it until
// Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class InventoryState : public DimmedScreen {
public:
    explicit InventoryState(GameView& view) : DimmedScreen(view, "Inventory", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeInventoryState(GameView& view) { return std::make_unique<InventoryState>(view); }

}  // namespace game
