// Opening a treasure chest from the hotbar. For now it only knows the slot of
// the chest and dims the game below it until Escape or Back closes it; the
// chest stays in the backpack.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class TreasureOpenState : public DimmedScreen {
public:
    TreasureOpenState(GameView& view, int hotbarSlot)
        : DimmedScreen(view, "TreasureOpen", true), hotbarSlot(hotbarSlot) {}

    int const hotbarSlot;  // 0..7 of the current hotbar row
};

}  // namespace

std::unique_ptr<GameState> makeTreasureOpenState(GameView& view, int hotbarSlot) {
    return std::make_unique<TreasureOpenState>(view, hotbarSlot);
}

bool treasureSlotOf(GameState const& screen, int* hotbarSlot) {
    auto const* treasure = dynamic_cast<TreasureOpenState const*>(&screen);
    if (!treasure) return false;
    *hotbarSlot = treasure->hotbarSlot;
    return true;
}

}  // namespace game
