// The slot machine. For now it only dims the game below it until Escape or Back
// closes it.
#include <memory>

#include "game/states/dimmed_screen.h"
#include "game/states/states.h"

namespace game {

namespace {

class SlotMachineState : public DimmedScreen {
public:
    explicit SlotMachineState(GameView& view) : DimmedScreen(view, "SlotMachine", true) {}
};

}  // namespace

std::unique_ptr<GameState> makeSlotMachineState(GameView& view) { return std::make_unique<SlotMachineState>(view); }

}  // namespace game
