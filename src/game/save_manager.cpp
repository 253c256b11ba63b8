#include "game/save_manager.h"

#include "game/game_model.h"

namespace game {

SaveManager::SaveManager(std::string const& dataDir) : store_(platform::openSaves(dataDir)) {}

bool SaveManager::hasSave(int slot) const { return store_.getBool("s" + std::to_string(slot) + "_exists", false); }

int SaveManager::mostRecentSlot() const {
    int result = -1;
    int best = -1;
    for (int slot = 0; slot <= kAutoSlot; ++slot) {
        if (!hasSave(slot)) continue;
        int stamp = store_.getInt("s" + std::to_string(slot) + "_timestamp", 0);
        if (stamp >= best) {
            result = slot;
            best = stamp;
        }
    }
    return result;
}

bool SaveManager::load(GameModel&, int slot, float*) {
    // Slot contents are read by the save format; until a slot can hold a game
    // there is nothing to load.
    if (!hasSave(slot)) return false;
    return false;
}

bool SaveManager::autoSave(GameModel&, float) {
    // Nothing is written for a dead player, and nothing yet for a live one:
    // the save format decides what a slot holds.
    return false;
}

}  // namespace game
