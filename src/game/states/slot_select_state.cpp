// The save slot screen: the three slots kept by hand and the automatic one,
// to load from (opened by the main menu) or to save into (F2 in play), with
// deleting by a second tap or a long press, and the lists of slot backups
// with their restore dialog. The slots, backups and restores are the save
// manager's; this screen shows them and forwards taps.
#include <memory>

#include "game/states/slot_select_screen.h"
#include "game/states/states.h"

namespace game {

using slot_select::SlotSelectState;

std::unique_ptr<GameState> makeSlotSelectState(GameView& view, bool saveMode) {
    return std::make_unique<SlotSelectState>(view, saveMode);
}

}  // namespace game
