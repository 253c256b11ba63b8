// The parts of the save manager that read and write a running game.
#include "game/game_view.h"
#include "game/save_manager.h"

namespace game {

bool SaveManager::load(GameView&, int slot, float*) {
    // Slot contents are read by the save format; until a slot can hold a game
    // there is nothing to load.
    if (!hasSave(slot)) return false;
    return false;
}

bool SaveManager::autoSave(GameView& view, float) {
    // Nothing is written for a dead player, and nothing yet for a live one:
    // the save format decides what a slot holds.
    (void)view;
    return false;
}

}  // namespace game
