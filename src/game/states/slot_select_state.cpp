// The save slot list, opened from the main menu (to load) and from the play
// screen (to save); so far it can only be opened and closed.
#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

// Dims the screen below it until Escape or Back closes it again.
class SlotSelectState : public DimmedScreen {
public:
    SlotSelectState(GameView& view, bool saveMode) : DimmedScreen(view, "SlotSelect", false), saveMode_(saveMode) {}

private:
    bool saveMode_;  // save into a slot kept by hand instead of loading one
};

}  // namespace

std::unique_ptr<GameState> makeSlotSelectState(GameView& view, bool saveMode) {
    return std::make_unique<SlotSelectState>(view, saveMode);
}

}  // namespace game
