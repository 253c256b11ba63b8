// A visit to one of the three mines. For now it only knows which mine it is
// and dims the game below it until Escape or Back closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class MineState : public DimmedScreen {
public:
    MineState(GameView& view, int mineKind) : DimmedScreen(view, "Mine", true), mineKind(mineKind) {}

    int const mineKind;  // 0 copper, 1 silver, 2 gold
};

}  // namespace

std::unique_ptr<GameState> makeMineState(GameView& view, int mineKind) {
    return std::make_unique<MineState>(view, mineKind);
}

bool mineOf(GameState const& screen, int* mineKind) {
    auto const* mine = dynamic_cast<MineState const*>(&screen);
    if (!mine) return false;
    *mineKind = mine->mineKind;
    return true;
}

}  // namespace game
