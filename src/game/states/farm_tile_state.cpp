// The screen of one farm tile, opened by a press on a field, a fruit tree or
// a sprinkler in farm mode. For now it only remembers its tile and dims the
// game below it until Escape or Back closes it; the actions it offers come
// with the farming screens.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class FarmTileState : public DimmedScreen {
public:
    FarmTileState(GameView& view, int x, int y) : DimmedScreen(view, "FarmTile", true), tileX(x), tileY(y) {}

    int const tileX;
    int const tileY;
};

}  // namespace

std::unique_ptr<GameState> makeFarmTileState(GameView& view, int x, int y) {
    return std::make_unique<FarmTileState>(view, x, y);
}

bool farmTileOf(GameState const& screen, int* x, int* y) {
    auto const* farm = dynamic_cast<FarmTileState const*>(&screen);
    if (!farm) return false;
    *x = farm->tileX;
    *y = farm->tileY;
    return true;
}

}  // namespace game
